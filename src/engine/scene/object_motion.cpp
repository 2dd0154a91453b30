// The members of `Object` for animations, clips, timers and particles.

#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/stage/edit.h"

namespace curio {

using stage::Node;
using stage::Stage;

namespace {

// Starts, stops and measures what moves or runs on an object: tracks, clips, timers and particles.
// Starts of tracks all end in AnimateWith, which hands the keys to the stage's animator. Clips and
// timers share one end action, and one playing flag serves them and the particles. Starting a clip
// fills in all its properties before Seek, so that playback finds the new clip. ReachBounds
// changes nothing; it works out from the running tracks how far the object's box will still go.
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
  // The handle given is returned, not the IfPresent one, so later changes in the chain still count
  // as misses.
  return object;
}

}  // namespace

Object Object::AnimateTo(Channel channel, KeyValue to, Seconds time, Ease ease, Action end) const {
  // With alpha at 0.4, a move to 1 in 2 seconds gets the keys 0.4 at 0 and 1 at 2. For a missing
  // object `to` merely fills the place, and the miss is recorded further on.
  const KeyValue from = Exists() ? PresentValue(*node(), channel) : to;
  return Animate(channel, {{0, from}, {time, ease, to}}, std::move(end));
}

Object Object::Animate(Channel channel, Keys keys, Action end) const {
  return AnimateWith(channel, std::move(keys), {.end = std::move(end)});
}

Object Object::Loop(Channel channel, Keys keys) const { return AnimateWith(channel, std::move(keys), {.loop = true}); }

Object Object::AnimateWith(Channel channel, Keys keys, TrackOptions options) const {
  // A fixed name, so that a miss reads the same whichever member began the start.
  return Edit("Animate", [&](Node& node, Stage& stage) {
    stage.animator.Start(node, channel, std::move(keys), std::move(options));
  });
}

Object Object::Stop(Channel channel) const {
  // Goes round Edit, which would record a miss for a missing object.
  if (Exists()) name_->stage->animator.Stop(*node(), channel);
  return *this;
}

Object Object::StopAnimations() const {
  if (Exists()) name_->stage->animator.StopAll(*node());
  return *this;
}

bool Object::IsAnimating(Channel channel) const { return Exists() && TrackOf(*node(), channel); }

std::optional<Rect> Object::ReachBounds() const {
  // The area is in the object's own units, before its own position, scale and angle.
  const std::optional<Rect> area = Exists() ? name_->stage->appearance.Area(*node()) : std::nullopt;
  if (!area) return std::nullopt;
  Node& node = *this->node();
  const stage::Appearance& appearance = name_->stage->appearance;
  const stage::Offsets& offsets = node.LaidOffsets();
  // How far each axis's position goes from where it stands now, and how far its whole scale goes.
  std::array<Vec2, 2> moved{};  // lowest, highest
  // The scale as drawn is the stored one times the factor laid over it. Scales are kept as whole
  // values and moves as distances from here, so both ranges begin at the present pose and always
  // contain it.
  const Vec2 scale{node.props.scale.x * offsets.scale.x, node.props.scale.y * offsets.scale.y};
  std::array<Vec2, 2> scaled{scale, scale};
  const auto widen = [](std::array<Vec2, 2>& range, int axis, double value) {
    double& low = axis == 0 ? range[0].x : range[0].y;
    double& high = axis == 0 ? range[1].x : range[1].y;
    low = std::min(low, value);
    high = std::max(high, value);
  };
  for (const Channel channel :
       {Channel::kX, Channel::kY, Channel::kPosition, Channel::kScaleX, Channel::kScaleY, Channel::kScale}) {
    const stage::Track* track = stage::TrackOf(node, channel);
    if (!track || track->finished || track->keys.empty()) continue;
    const bool scaling = channel == Channel::kScaleX || channel == Channel::kScaleY || channel == Channel::kScale;
    const bool both = channel == Channel::kPosition || channel == Channel::kScale;
    const int first_axis = channel == Channel::kY || channel == Channel::kScaleY ? 1 : 0;
    // Negative while the track waits out its delay: 0.2 elapsed of a delay of 0.5 gives -0.3, and
    // every key from 0 on still lies ahead.
    const Seconds now = track->elapsed - track->options.delay;
    for (const Key& key : track->keys) {
      // Keys already passed no longer matter unless the track loops and comes round to them again.
      if (!track->options.loop && key.time < now) continue;
      for (int axis = first_axis; axis <= (both ? 1 : first_axis); ++axis) {
        // A channel for one axis holds its value in part 0, even when that axis is y.
        const double value = key.value.parts[both ? axis : 0];
        const double stored = axis == 0 ? (scaling ? node.props.scale.x : node.props.position.x)
                                        : (scaling ? node.props.scale.y : node.props.position.y);
        const double offset = axis == 0 ? (scaling ? offsets.scale.x : offsets.position.x)
                                        : (scaling ? offsets.scale.y : offsets.position.y);
        if (scaling) {
          // A relative key is a factor on the stored scale; an absolute one takes the stored
          // scale's place under the laid factor. With 2 stored and a factor of 1.5, a key of 3
          // gives 6 if relative and 4.5 if absolute.
          widen(scaled, axis, track->options.relative ? stored * value : value * offset);
        } else {
          // What counts is the way still to go. A relative key of 30 with 10 already laid on
          // leaves 20; an absolute key of 130 with 100 stored leaves 30.
          widen(moved, axis, track->options.relative ? value - offset : value - stored);
        }
      }
    }
  }
  const Transform here = appearance.ToParent(node);
  // The parents are taken as they stand now.
  const Transform outer = node.parent ? appearance.ToScreen(*node.parent) : Transform{};
  std::optional<Rect> reach;
  // The box's edges go furthest at the ends of each range.
  for (const Vec2 move : {moved[0], moved[1], Vec2{moved[0].x, moved[1].y}, Vec2{moved[1].x, moved[0].y}}) {
    for (const Vec2 size : {scaled[0], scaled[1], Vec2{scaled[0].x, scaled[1].y}, Vec2{scaled[1].x, scaled[0].y}}) {
      Rect box = (outer * Transform::Of({here.tx + move.x, here.ty + move.y}, size, node.props.angle + offsets.angle))
                     .Bounds(*area);
      if (reach) {
        const double x = std::min(reach->x, box.x);
        const double y = std::min(reach->y, box.y);
        // Joins by edges, not by sizes: spans of 0 to 10 and 5 to 20 give x 0 and width 20.
        box = {x, y, std::max(reach->Right(), box.Right()) - x, std::max(reach->Bottom(), box.Bottom()) - y};
      }
      reach = box;
    }
  }
  return reach;
}

Object Object::PlayClip(std::string_view clip, Action end) const {
  return Edit(__func__, [&](Node& node, Stage& stage) { StartClip(node, stage, clip, false, std::move(end)); });
}

Object Object::LoopClip(std::string_view clip) const {
  // The empty action clears the end action of an earlier clip or timer.
  return Edit(__func__, [&](Node& node, Stage& stage) { StartClip(node, stage, clip, true, {}); });
}

Object Object::SetClip(std::string_view clip) const {
  return Edit(__func__, [&](Node& node, Stage& stage) {
    // Setting the same clip again must not send it back to its first frame.
    if (node.props.clip == clip) return;
    node.props.clip = std::string(clip);
    // Playing, looping and the end action stay as they were, unlike in PlayClip.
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

// The present end action is copied into the argument before the edit writes to that same field.
Object Object::StartTimer(Seconds time) const { return StartTimer(time, properties().end_action); }

Object Object::StopTimer() const { return StopPlaying(*this); }

// Never below zero: a length of 5 with 6 elapsed answers 0.
Seconds Object::TimeLeft() const { return Exists() ? std::max(node()->props.time - node()->playhead.elapsed, 0.0) : 0; }

Object Object::StartParticles() const { return SetPlaying(true); }
Object Object::RestartParticles() const { return StopParticlesAtOnce().StartParticles(); }
Object Object::StopParticles() const { return StopPlaying(*this); }

Object Object::StopParticlesAtOnce() const {
  // Dropping the emitter takes the particles in the air with it; StopParticles alone only ends
  // playing.
  if (Exists()) node()->emitter.reset();
  return StopParticles();
}

}  // namespace curio
