/*
 * Animates a zoom zone by moving the parts of its layout through the poses stored as their
 * children. Init records how each such part looks at rest, before anything has moved, and Attach
 * restores that at each visit. Use and Complete pick a group by its name and pass it to Play,
 * which moves its parts and calls `done` when the time is up.
 */
#include "content/zones/zoom_zone.h"

#include "base/text.h"
#include "content/rooms/ambience.h"
#include "engine/sound.h"
#include "game/runtime/event_bus.h"

namespace curio::content {
namespace {

constexpr Seconds kUseTime = 1.3;
constexpr Seconds kOpeningTime = 1.6;
constexpr double kRewardSpacing = 116;

std::vector<Object> PosesOf(const Object& part) {
  std::vector<Object> poses = part.Children();
  std::erase_if(poses, [](const Object& child) { return !child.name().starts_with("pose_"); });
  return poses;
}

// `read` is the getter that belongs to `channel`. The track starts at the part's present value and
// gives each pose an equal share of the time: two poses in 1.3 s are reached at 0.65 and 1.3. A
// part without poses is left alone.
template <class Read>
void MoveThroughPoses(const Object& part, Channel channel, Read read, Seconds time) {
  const std::vector<Object> poses = PosesOf(part);
  Keys keys = {{0, (part.*read)()}};
  for (const Object& pose : poses) {
    keys.emplace_back(keys.back().time + time / static_cast<double>(poses.size()), Ease::kInOut, (pose.*read)());
  }
  if (!poses.empty()) part.Animate(channel, keys);
}

// Only the group's direct children move. `done` hangs on the group's own track, so it is called
// even if no part has a pose.
void Play(const Object& group, Seconds time, Action done) {
  for (const Object& part : group.Children()) {
    MoveThroughPoses(part, Channel::kPosition, &Object::position, time);
    MoveThroughPoses(part, Channel::kScale, &Object::scale, time);
    MoveThroughPoses(part, Channel::kAngle, &Object::angle, time);
    MoveThroughPoses(part, Channel::kAlpha, &Object::alpha, time);
  }
  // The group's own track changes nothing and only times the end.
  group.AnimateTo(Channel::kAlpha, group.alpha(), time, Ease::kLinear, std::move(done));
}

}  // namespace

void ZoomZone::Init() {
  // Emptied first, so that another Init does not record the parts twice.
  parts_.clear();
  RememberParts(Part("obj"));
  bus().AddSubscriber("logic:reward_drop", [this] { SpreadRewards(); });
  bus().AddSubscriber("zz_close", [this] { StopAmbience(Part("obj")); });
}

void ZoomZone::RememberParts(const Object& parent) {
  for (const Object& child : parent.Children()) {
    // The search goes through the whole tree, so parts nested in other parts are restored as well.
    if (!PosesOf(child).empty()) parts_.push_back({child, child.properties()});
    RememberParts(child);
  }
}

// Items that were used without completing the zone have not been taken, so each visit finds it shut.
void ZoomZone::Attach() {
  // Animations are stopped first, since a track still running would overwrite the restored
  // properties.
  for (const RestingPart& part : parts_) part.object.StopAnimations().SetProperties(part.properties);
  Part("spr", "_back").AttachTo("obj_int_dialog_zz_mid_scene");
  StartAmbience(Part("obj").AttachTo("obj_int_dialog_zz_mid_scene"));
}

void ZoomZone::Use(std::string_view item, Action done) {
  sound().PlayEffect("assets/content/audio/aud_subjectfly");
  Play(Part("anm", Concat("_use_", item)), kUseTime, std::move(done));
}

void ZoomZone::Complete(Action done) {
  sound().PlayEffect("assets/content/audio/aud_ho_win");
  Play(Part("obj", "_opening"), kOpeningTime, std::move(done));
}

// The reward logic puts them all on one spot.
void ZoomZone::SpreadRewards() const {
  const std::vector<Object> rewards = Part("obj", "_reward").Children();
  // Centres the row on zero: three rewards stand at -116, 0 and 116, two at -58 and 58.
  double x = kRewardSpacing * (1 - static_cast<double>(rewards.size())) / 2;
  for (const Object& reward : rewards) {
    reward.SetX(x);
    x += kRewardSpacing;
  }
}

Object ZoomZone::Part(std::string_view prefix, std::string_view suffix) const {
  return Find(Concat(prefix, '_', name(), suffix));
}

}  // namespace curio::content
