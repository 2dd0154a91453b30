/*
 * Moves time forward for the nodes that play a clip, a timer or particles. Seek, SetPlaying and
 * StartTimer put a playing node on a list, and Advance steps the listed nodes that run and drops
 * those that are no longer busy. An end reached in Advance is only marked; RunEndActions calls the
 * actions later, when no node is being stepped, so that they may start, stop or delete nodes.
 */
#include "engine/scene/stage/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/stage/stage.h"

namespace curio::stage {
namespace {

// Dialogs wait for the end of clips that the pack may not have.
constexpr Seconds kUnknownClipLength = 0.5;

void FinishAt(Node& node, Seconds length) {
  if (node.playhead.elapsed + kTimeTolerance < length) return;
  node.props.playing = false;
  node.playhead.finished = true;
  node.playhead.end_due = true;
}

// Particles outlive their emission: after a stop, the node stays listed until the last sprite is
// gone.
bool IsBusy(const Node& node) { return node.props.playing || (node.emitter && !node.emitter->sprites().empty()); }

}  // namespace

void Playback::Seek(Node& node, int frame) {
  Playhead& head = node.playhead;
  node.props.frame = frame;
  head.elapsed = 0;
  head.finished = false;
  head.end_due = false;
  head.clip_known = false;
  if (frame > 0 && !head.is_timer) {
    const std::optional<ClipInfo>& clip = ClipOf(node);
    // Frame 5 of a clip with 10 frames and 2 s starts at 2 * 5 / 10 = 1 s.
    if (clip && clip->frames > 0) head.elapsed = clip->length * frame / clip->frames;
  }
  if (node.props.playing) List(node);
}

// Either call withdraws an end that is due. Playing resumes where the node stopped, unless it had
// finished; then it starts over.
void Playback::SetPlaying(Node& node, bool playing) {
  node.props.playing = playing;
  node.playhead.end_due = false;
  if (!playing) return;
  if (node.playhead.finished) Seek(node, 0);
  List(node);
}

void Playback::StartTimer(Node& node, Seconds time) {
  // A timer shorter than a tick would otherwise pile up a debt that its next long run had to pay.
  const bool carries = &node == ending_ && node.playhead.is_timer;
  // A timer restarted by its own end action keeps the time it ran over: 1 s in ticks of 0.3 s ends
  // at 1.2 s, so the next run starts at 0.2 s. This must be read before the new time is stored and
  // Seek clears the elapsed time.
  const Seconds overshoot = carries ? std::clamp(node.playhead.elapsed - node.props.time, 0.0, last_step_) : 0;
  node.playhead.is_timer = true;
  node.props.time = time;
  node.props.playing = true;
  Seek(node, node.props.frame);
  node.playhead.elapsed = overshoot;
}

void Playback::List(Node& node) {
  if (!std::exchange(node.playhead.listed, true)) nodes_.push_back(&node);
}

void Playback::Forget(Node& node) {
  if (ending_ == &node) ending_ = nullptr;
  // Leaves a null instead of erasing, because an end action may delete nodes while RunEndActions
  // goes through the list by index.
  if (node.playhead.listed) *std::find(nodes_.begin(), nodes_.end(), &node) = nullptr;
}

void Playback::Advance(Seconds elapsed) {
  last_step_ = elapsed;
  for (Node*& node : nodes_) {
    if (node && !IsBusy(*node)) std::exchange(node, nullptr)->playhead.listed = false;
    // A node under an inactive ancestor stays listed, with its time standing still.
    if (!node || !node->Runs()) continue;
    if (node->kind == Kind::kParticles) {
      AdvanceParticles(*node, elapsed);
      continue;
    }
    node->playhead.elapsed += elapsed;
    if (node->playhead.is_timer) {
      FinishAt(*node, node->props.time);
    } else {
      AdvanceClip(*node);
    }
  }
  std::erase(nodes_, nullptr);
}

const std::optional<ClipInfo>& Playback::ClipOf(Node& node) const {
  Playhead& head = node.playhead;
  if (!std::exchange(head.clip_known, true)) head.clip = metrics_.Clip(node.props.resource, node.props.clip);
  return head.clip;
}

void Playback::AdvanceClip(Node& node) const {
  ObjectProperties& props = node.props;
  Seconds& elapsed = node.playhead.elapsed;
  const std::optional<ClipInfo>& clip = ClipOf(node);
  const Seconds length = clip ? clip->length : kUnknownClipLength;
  // A clip that loops by itself still ends once if an end action waits for it; the object's own
  // loop flag takes precedence over that.
  if (props.loop || (clip && clip->loops && !props.end_action)) {
    if (length > 0) elapsed = std::fmod(elapsed, length);
  } else {
    FinishAt(node, length);
  }
  if (clip && length > 0) {
    // At the very end of a clip that does not loop, the division gives the frame count itself, so
    // the last frame is the limit.
    props.frame = std::min(static_cast<int>((elapsed + kTimeTolerance) / length * clip->frames), clip->frames - 1);
  }
}

void Playback::AdvanceParticles(Node& node, Seconds elapsed) {
  if (!node.emitter) node.emitter = std::make_unique<Emitter>(node.props.resource);
  const Transform to_screen = node.name->stage->appearance.ToScreen(node);
  // A burst answers false at once, which clears the playing flag while its sprites keep the node
  // busy.
  node.props.playing = node.emitter->Advance(elapsed, node.props.playing, to_screen, random_);
}

void Playback::RunEndActions() {
  // By index, because the actions start and delete others.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node* node = nodes_[i];
    // The flag is cleared first, so that an end runs once even if the action starts the node
    // again.
    if (!node || !std::exchange(node->playhead.end_due, false)) continue;
    ending_ = node;
    node->props.end_action();
    ending_ = nullptr;
  }
}

}  // namespace curio::stage
