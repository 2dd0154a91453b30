// The members of `Object` for animations, clips, timers and particles.

#include <algorithm>
#include <utility>

#include "engine/scene/stage/edit.h"

namespace curio {

using stage::Node;
using stage::Stage;

namespace {

void StartClip(Node& node, Stage& stage, std::string_view clip, bool loop, Action end) {
  node.props.clip = std::string(clip);
  node.props.loop = loop;
  node.props.end_action = std::move(end);
  node.props.playing = true;
  stage.playback.Seek(node, 0);
}

// Stopping what is missing is no miss.
Object StopPlaying(Object object) {
  object.IfPresent().SetPlaying(false);
  return object;
}

}  // namespace

Object Object::AnimateTo(Channel channel, KeyValue to, Seconds time, Ease ease, Action end) const {
  const KeyValue from = Exists() ? PresentValue(*node(), channel) : to;
  return Animate(channel, {{0, from}, {time, ease, to}}, std::move(end));
}

Object Object::Animate(Channel channel, Keys keys, Action end) const {
  return AnimateWith(channel, std::move(keys), {.end = std::move(end)});
}

Object Object::Loop(Channel channel, Keys keys) const { return AnimateWith(channel, std::move(keys), {.loop = true}); }

Object Object::AnimateWith(Channel channel, Keys keys, TrackOptions options) const {
  return Edit("Animate", [&](Node& node, Stage& stage) {
    stage.animator.Start(node, channel, std::move(keys), std::move(options));
  });
}

Object Object::Stop(Channel channel) const {
  if (Exists()) name_->stage->animator.Stop(*node(), channel);
  return *this;
}

Object Object::StopAnimations() const {
  if (Exists()) name_->stage->animator.StopAll(*node());
  return *this;
}

bool Object::IsAnimating(Channel channel) const { return Exists() && TrackOf(*node(), channel); }

Object Object::PlayClip(std::string_view clip, Action end) const {
  return Edit(__func__, [&](Node& node, Stage& stage) { StartClip(node, stage, clip, false, std::move(end)); });
}

Object Object::LoopClip(std::string_view clip) const {
  return Edit(__func__, [&](Node& node, Stage& stage) { StartClip(node, stage, clip, true, {}); });
}

Object Object::SetClip(std::string_view clip) const {
  return Edit(__func__, [&](Node& node, Stage& stage) {
    if (node.props.clip == clip) return;
    node.props.clip = std::string(clip);
    stage.playback.Seek(node, 0);
  });
}

Object Object::SetFrame(int frame) const {
  return Edit(__func__, [&](Node& node, Stage& stage) { stage.playback.Seek(node, frame); });
}

Object Object::SetPlaying(bool playing) const {
  return Edit(__func__, [&](Node& node, Stage& stage) { stage.playback.SetPlaying(node, playing); });
}

Object Object::SetEndAction(Action end) const {
  return Edit(__func__, [&](Node& node) { node.props.end_action = std::move(end); });
}

Object Object::SetAnimationTag(std::string_view point) const {
  return Edit(__func__, [&](Node& node) { node.props.animation_tag = point; });
}

Object Object::StartTimer(Seconds time, Action end) const {
  return Edit(__func__, [&](Node& node, Stage& stage) {
    node.props.end_action = std::move(end);
    stage.playback.StartTimer(node, time);
  });
}

Object Object::StartTimer(Seconds time) const { return StartTimer(time, properties().end_action); }

Object Object::StopTimer() const { return StopPlaying(*this); }

Seconds Object::TimeLeft() const { return Exists() ? std::max(node()->props.time - node()->playhead.elapsed, 0.0) : 0; }

Object Object::StartParticles() const { return SetPlaying(true); }
Object Object::RestartParticles() const { return StopParticlesAtOnce().StartParticles(); }
Object Object::StopParticles() const { return StopPlaying(*this); }

Object Object::StopParticlesAtOnce() const {
  if (Exists()) node()->emitter.reset();
  return StopParticles();
}

}  // namespace curio
