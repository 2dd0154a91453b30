#pragma once

#include <memory>
#include <vector>

#include "engine/scene/stage/node.h"

namespace curio::stage {

struct Track {
  Node* node = nullptr;  // null once stopped
  Channel channel = Channel::kX;
  Keys keys;
  TrackOptions options;
  Seconds elapsed = 0;
  bool finished = false;  // the end action has yet to run

  Seconds length() const { return keys.empty() ? 0 : keys.back().time; }
};

// Runs the key-frame tracks. It knows only the animated nodes, so the idle ones cost it nothing.
class Animator {
 public:
  void Start(Node& node, Channel channel, Keys keys, TrackOptions options);
  void Stop(Node& node, Channel channel);
  void StopAll(Node& node);

  void Advance(Seconds elapsed);
  // In the order of their starts. One that an earlier action has stopped or replaced does not run.
  void RunEndActions();

 private:
  std::vector<std::unique_ptr<Track>> tracks_;
};

KeyValue PresentValue(Node& node, Channel channel);
Track*& TrackOf(Node& node, Channel channel);

}  // namespace curio::stage
