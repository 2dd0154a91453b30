#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"

namespace curio {

enum class MissKind { kObject, kPicture, kString, kOperation, kMessage, kSetting };

struct Miss {
  MissKind kind;
  std::string detail;

  // "missing object: btn_ok"
  std::string Describe() const;
  bool operator==(const Miss&) const = default;
};

// The record of what was asked for and was not there. A miss harms no player, but it always means a misspelt name or
// forgotten content: developer runs log it and tests fail on it.
class Misses {
 public:
  // A repeat of a recorded miss is dropped.
  void Record(MissKind kind, std::string_view detail);
  void SetListener(Callback<void(const Miss&)> listener) { listener_ = std::move(listener); }

  const std::vector<Miss>& all() const { return misses_; }
  std::vector<Miss> Take();

 private:
  std::vector<Miss> misses_;
  Callback<void(const Miss&)> listener_;
};

}  // namespace curio
