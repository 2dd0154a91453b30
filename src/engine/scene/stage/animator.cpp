/*
 * Plays key-frame tracks onto nodes, one for each node and channel. Starting a track stops the one
 * in its slot and writes at once; Advance moves the tracks on, and RunEndActions later frees the
 * slots of the finished ones and calls their actions. Absolute tracks write the stored properties,
 * relative ones the offsets over them. The animator owns the tracks while the nodes hold bare
 * pointers, so a stopped track merely loses its node and is erased at the next Advance.
 */
#include "engine/scene/stage/animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/scene/stage/tree.h"

namespace curio::stage {
namespace {

// The numbers that a channel drives; the unused places are null.
using Fields = std::array<double*, 3>;

// Serves both the stored properties and the offsets over them.
Fields PlacementFields(auto& holder, Channel channel) {
  switch (channel) {
    case Channel::kX:
      return {&holder.position.x};
    case Channel::kY:
      return {&holder.position.y};
    case Channel::kPosition:
      return {&holder.position.x, &holder.position.y};
    case Channel::kScaleX:
      return {&holder.scale.x};
    case Channel::kScaleY:
      return {&holder.scale.y};
    case Channel::kScale:
      return {&holder.scale.x, &holder.scale.y};
    case Channel::kAlpha:
      return {&holder.alpha};
    case Channel::kAngle:
      return {&holder.angle};
    default:
      // With no fields the loops over them end at once, so a relative track on colour, z or crop
      // writes no value.
      return {};
  }
}

Fields StoredFields(ObjectProperties& props, Channel channel) {
  // Makes the crop on demand, so even reading a crop channel through PresentValue gives the node
  // one.
  const auto crop = [&props]() -> Rect& { return props.crop ? *props.crop : props.crop.emplace(); };
  switch (channel) {
    case Channel::kColor:
      return {&props.color.r, &props.color.g, &props.color.b};
    case Channel::kZ:
      return {&props.z};
    case Channel::kCropX:
      return {&crop().x};
    case Channel::kCropY:
      return {&crop().y};
    case Channel::kCropWidth:
      return {&crop().w};
    case Channel::kCropHeight:
      return {&crop().h};
    default:
      return PlacementFields(props, channel);
  }
}

bool IsScale(Channel channel) {
  return channel == Channel::kScaleX || channel == Channel::kScaleY || channel == Channel::kScale;
}

// The two-axis channel that overrules this one, or the channel itself.
Channel WiderChannel(Channel channel) {
  if (channel == Channel::kX || channel == Channel::kY) return Channel::kPosition;
  return IsScale(channel) ? Channel::kScale : channel;
}

KeyValue ValueAt(const Keys& keys, Seconds time) {
  // The keys must be in order of time and not empty. Below, previous.time <= time < next->time
  // holds, so the divisor is never zero, and of two keys at the same time the later one wins.
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  const Key& previous = *(next - 1);
  // The ease is that of the key being approached. From 10 at 0 s to 20 at 2 s, a linear ease gives
  // 12.5 at 0.5 s.
  const double along = Eased(next->ease, (time - previous.time) / (next->time - previous.time));
  KeyValue value = previous.value;
  for (std::size_t i = 0; i < value.parts.size(); ++i)
    value.parts[i] += (next->value.parts[i] - value.parts[i]) * along;
  return value;
}

KeyValue CurrentValue(const Track& track) {
  // The last key exactly, however far the tick has overshot it or, within the tolerance, fallen
  // short.
  if (track.finished) return track.keys.back().value;
  const Seconds time = track.elapsed - track.options.delay;
  if (time <= 0) return track.keys.front().value;
  // A loop of 2 s reads its keys at 1 s when 5 s have passed. The length is checked because fmod
  // by zero gives no number.
  return ValueAt(track.keys, track.options.loop && track.length() > 0 ? std::fmod(time, track.length()) : time);
}

void Assign(const Fields& fields, const KeyValue& value) {
  for (std::size_t i = 0; i < fields.size() && fields[i]; ++i) *fields[i] = value.parts[i];
}

void DropOffset(Node& node, Channel channel) {
  Assign(PlacementFields(node.offsets, channel), IsScale(channel) ? 1 : 0);
  // To the bit, so that the offsets that stand for them give the same sums.
  node.has_offsets = std::memcmp(&node.offsets, &kNoOffsets, sizeof kNoOffsets) != 0;
}

void KeepOffset(Node& node, Channel channel) {
  const Fields offsets = PlacementFields(node.offsets, channel);
  const Fields stored = PlacementFields(node.props, channel);
  for (std::size_t i = 0; i < offsets.size() && offsets[i]; ++i) {
    *stored[i] = IsScale(channel) ? *stored[i] * *offsets[i] : *stored[i] + *offsets[i];
  }
  DropOffset(node, channel);
}

void Write(const Track& track) {
  if (track.keys.empty()) return;
  Node& node = *track.node;
  if (track.options.relative) {
    Assign(PlacementFields(node.offsets, track.channel), CurrentValue(track));
    node.has_offsets = true;
    if (track.finished) KeepOffset(node, track.channel);
  } else {
    Assign(StoredFields(node.props, track.channel), CurrentValue(track));
  }
  if (track.channel == Channel::kZ) Restack(node);
  if (WiderChannel(track.channel) == Channel::kPosition) Moved(node);
  if (track.channel == Channel::kCropX || track.channel == Channel::kCropY) ArrangeCells(node);
}

}  // namespace

Track*& TrackOf(Node& node, Channel channel) { return node.tracks[static_cast<std::size_t>(channel)]; }

KeyValue PresentValue(Node& node, Channel channel) {
  const Fields fields = StoredFields(node.props, channel);
  KeyValue value = 0;
  for (std::size_t i = 0; i < fields.size() && fields[i]; ++i) value.parts[i] = *fields[i];
  return value;
}

void Animator::Start(Node& node, Channel channel, Keys keys, TrackOptions options) {
  Stop(node, channel);
  tracks_.push_back(std::make_unique<Track>(&node, channel, std::move(keys), std::move(options)));
  Track* track = TrackOf(node, channel) = tracks_.back().get();
  Write(*track);
  const Track* wider = TrackOf(node, WiderChannel(channel));
  // The new track has just written its own axis. A running two-axis track writes again over it, so
  // that it wins here as it does in Advance.
  if (wider && wider != track && !wider->finished) Write(*wider);
}

void Animator::Stop(Node& node, Channel channel) {
  Track* track = std::exchange(TrackOf(node, channel), nullptr);
  if (!track) return;
  // Unlike a track that runs to its end, a stopped relative one leaves nothing behind: the node
  // returns to its stored value.
  if (track->options.relative) DropOffset(node, channel);
  // The track itself stays in the list, because RunEndActions may be walking that list when an
  // action calls this.
  track->node = nullptr;
}

void Animator::StopAll(Node& node) {
  for (const Track* track : node.tracks) {
    if (track) Stop(node, track->channel);
  }
}

void Animator::Advance(Seconds elapsed) {
  std::erase_if(tracks_, [](const auto& track) { return !track->node; });
  // The two-axis tracks write last, and so win.
  for (const bool two_axes : {false, true}) {
    for (const std::unique_ptr<Track>& track : tracks_) {
      if (two_axes != (track->channel == Channel::kPosition || track->channel == Channel::kScale)) continue;
      // The time of a track stands still while its node does not run.
      if (!track->node->Runs()) continue;
      track->elapsed += elapsed;
      track->finished =
          !track->options.loop && track->elapsed + kTimeTolerance >= track->options.delay + track->length();
      Write(*track);
    }
  }
}

void Animator::RunEndActions() {
  // By index, because the actions start further tracks.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    // Refers to the track, not to its place in the vector, so it stays valid when an action's
    // Start makes the vector grow. Tracks started that way are not finished and are passed over.
    Track& track = *tracks_[i];
    if (!track.node || !track.finished) continue;
    // The slot is freed before the action runs, so the action can start a new track on the same
    // channel.
    TrackOf(*std::exchange(track.node, nullptr), track.channel) = nullptr;
    track.options.end();
  }
}

}  // namespace curio::stage
