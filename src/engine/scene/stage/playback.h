#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "engine/scene/metrics.h"
#include "engine/scene/stage/node.h"

namespace curio::stage {

// Runs what an object's `playing` flag stands for: its clip, its timer or its particles.
class Playback {
 public:
  // Particles draw on numbers of their own, so that the frame rate cannot change the game's.
  Playback(const Metrics& metrics, std::uint64_t seed) : metrics_(metrics), random_(seed) {}

  // Goes to a frame of the clip, or to the start of the timer or the particles, and drops an end that is due. Called
  // whenever the clip changes.
  void Seek(Node& node, int frame);
  // The node shows another resource.
  static void ResourceChanged(Node& node) { node.playhead.clip_known = false; }
  void SetPlaying(Node& node, bool playing);
  void StartTimer(Node& node, Seconds time);
  // The node is about to be destroyed.
  void Forget(Node& node);

  void Advance(Seconds elapsed);
  void RunEndActions();

 private:
  void List(Node& node);
  const std::optional<ClipInfo>& ClipOf(Node& node) const;
  void AdvanceClip(Node& node) const;
  void AdvanceParticles(Node& node, Seconds elapsed);

  const Metrics& metrics_;
  Random random_;
  std::vector<Node*> nodes_;  // null where one was deleted
  Seconds last_step_ = 0;
  const Node* ending_ = nullptr;  // whose end action is running
};

}  // namespace curio::stage
