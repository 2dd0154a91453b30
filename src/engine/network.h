#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/value.h"

namespace curio {

enum class HeartbeatFlag {
  kBackground = 0,  // Nothing waits for the answer.
  kUrgent = 1,      // Asked for by the player.
  kLetter = 666,    // A letter to another player.
};

struct HeartbeatRequest {
  std::string section;
  Value record;
  HeartbeatFlag flag = HeartbeatFlag::kBackground;
};

// The layer's only line to the server: records that ride on the next heartbeat, which the game core sends and answers
// with "Event_HeartBeat".
class Network {
 public:
  void AddToHeartbeat(std::string section, Value record, HeartbeatFlag flag) {
    pending_.push_back({std::move(section), std::move(record), flag});
  }

  const std::vector<HeartbeatRequest>& pending() const { return pending_; }
  std::vector<HeartbeatRequest> TakePending() { return std::exchange(pending_, {}); }

  // The authenticated user; 0 before there is one.
  std::int64_t user_id() const { return user_id_; }
  void SetUserId(std::int64_t id) { user_id_ = id; }

 private:
  std::vector<HeartbeatRequest> pending_;
  std::int64_t user_id_ = 0;
};

}  // namespace curio
