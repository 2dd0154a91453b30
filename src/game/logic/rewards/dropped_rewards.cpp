#include "game/logic/rewards/dropped_rewards.h"

#include <utility>

#include "base/random.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/popups.h"
#include "game/ports/scenes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio {
namespace {

constexpr std::string_view kHub = "hub_int_reward";
constexpr double kSpriteZ = 1488;
constexpr std::string_view kCatcherSuffix = "_catcher";

constexpr Seconds kFallTime = 0.7;
constexpr Seconds kApexTime = 0.4;
constexpr double kApexHeight = 200;
constexpr double kStartScale = 0.2;

// A reward hops at these multiples of its own period, of one to two seconds, and then collects itself.
constexpr int kHopPeriods[] = {1, 4, 8};
constexpr int kPeriodsUntilCollected = 12;

struct HopPose {
  Seconds time;
  double drop;
  double squash;
};
constexpr HopPose kHop[] = {{0, 0, 0},      {0.2, 5, 0.05},   {0.6, -40, -0.05},
                            {1.0, 5, 0.05}, {1.2, -5, -0.05}, {1.4, 0, 0}};

Keys HopKeys(Seconds period, double rest, double HopPose::*part, double sign) {
  Keys keys = {{0, rest}};
  for (const int start : kHopPeriods) {
    for (const HopPose& pose : kHop) keys.push_back({start * period + pose.time, rest + sign * (pose.*part)});
  }
  keys.push_back({kPeriodsUntilCollected * period, rest});
  return keys;
}

PopupItem AsPopup(const RewardData& reward) { return {reward.name, reward.count, Value(reward.id).AsText()}; }

}  // namespace

void DroppedRewards::RewardAdd(const RewardData& reward, std::string_view place) {
  taps().Wire(MakeSprite({reward, /*on_map=*/false}, place),
              {.anim_type = TapAnimation::kPlain, .cursor = CursorType::kGet});
}

void DroppedRewards::RewardDrop(const RewardData& reward, Vec2 start, Vec2 landing_point) {
  sound().PlayEffect("assets/content/audio/aud_subjectfly");
  const Object sprite = MakeSprite({reward, /*on_map=*/true}, kHub).SetPosition(start).SetInput(false);
  taps().Wire(sprite, {.anim_type = TapAnimation::kPlain, .cursor = CursorType::kDefault, .tap_on_enter = true});
  RewardDropAnim(sprite, landing_point);
}

void DroppedRewards::AutoLoot() {
  // First, so that no arrival can follow a quiet report of the same reward.
  flights_.StopAll();
  swipe_.Clear();
  for (const Entry& entry : std::exchange(rewards_dropped_, {})) Collect(entry, /*quiet=*/true);

  const Object dummy = Find("obj_logic_moved_dummy").Detach();
  if (scene().input().dragged() == dummy) scene().input().CancelDrag();

  for (const Object& stray : Find(kHub).Children()) {
    // A handler of the reports above may have dropped new rewards.
    if (unreported_.contains(stray.name())) continue;
    trace().Write("[AutoLoot] deleting " + stray.name());
    stray.Delete();
  }
}

Object DroppedRewards::MakeSprite(const Entry& entry, std::string_view parent) {
  const Object sprite = scene().Create(Kind::kSprite, entry.reward.SpriteName());
  taps().SetTapTrigger(sprite, [this, entry] { Collect(entry, /*quiet=*/false); });
  rewards_dropped_.push_back(entry);
  unreported_.insert(sprite.name());
  return sprite.SetResource(entry.reward.res).SetZ(kSpriteZ).AttachTo(parent);
}

void DroppedRewards::RewardDropAnim(const Object& sprite, Vec2 landing_point) {
  const Vec2 start = sprite.position();
  sprite.Animate(Channel::kAlpha, {{0, 0.0}, {kApexTime, Ease::kInOut, 1.0}});
  sprite.AnimateTo(Channel::kX, landing_point.x, kFallTime, Ease::kInOut);
  sprite.Animate(Channel::kScale,
                 {{0, kStartScale}, {0.2, kStartScale}, {kFallTime, Ease::kInOut, cmn().GetInterfaceScale()}});
  sprite.Animate(
      Channel::kY,
      {{0, start.y}, {kApexTime, Ease::kInOut, start.y - kApexHeight}, {kFallTime, Ease::kInOut, landing_point.y}},
      [this, sprite] { RewardJumpAnim(sprite); });

  swipe_.Add(sprite.name(), landing_point);
  sound().PlayEffect("assets/content/audio/aud_dropdelishes");
  bus().CallEventHandler("logic:reward_drop_anim");
}

void DroppedRewards::RewardJumpAnim(const Object& sprite) {
  if (!sprite.Exists()) return;
  bus().CallEventHandler("logic:reward_jump", sprite.name());
  // A handler may have collected the reward: it flies, or is gone.
  if (!sprite.Exists() || rewards_flying_.contains(sprite.name())) return;

  sprite.SetInput(true);
  const Seconds period = decoration().Int(100, 200) / 100.0;
  const Vec2 scale = sprite.scale();
  sprite.Animate(Channel::kY, HopKeys(period, sprite.y(), &HopPose::drop, 1));
  sprite.Animate(Channel::kScaleX, HopKeys(period, scale.x, &HopPose::squash, 1));
  // Read only now, since a tutorial takes a reward over in its handler of the event above.
  sprite.Animate(Channel::kScaleY, HopKeys(period, scale.y, &HopPose::squash, -1), taps().GetTapTrigger(sprite));
}

void DroppedRewards::Collect(const Entry& entry, bool quiet) {
  const RewardData& reward = entry.reward;
  const std::string sprite = reward.SpriteName();
  if (!IsOnScreen(reward)) return;
  // A tutorial that collects a reward itself deletes the sprite, and reports it.
  if (!Find(sprite).Exists()) {
    unreported_.erase(sprite);
    swipe_.RewardDelFromIOS(sprite);
    return;
  }
  bus().CallEventHandler("logic:reward_tap", sprite);
  if (entry.on_map && reward.name == "keyring") logic().quests().TryCompleteQuest("tap_mtg_2", /*silent=*/true);
  // Either of those may have opened a window, which collects everything.
  if (!IsOnScreen(reward)) return;

  if (rewards_flying_.insert(sprite).second) {
    logic().popups().PopupShow(sprite, AsPopup(reward));
  } else {
    taps().SetTapTrigger(sprite, [] {});
    if (!quiet) return;
  }
  swipe_.MarkCollected(sprite);

  if (quiet || (entry.on_map && scene().rooms().current() == "int_player_room")) {
    Find(sprite).Delete();
    Report(reward);
  } else {
    if (entry.on_map) CatchPress(Find(sprite));
    Fly(entry);
  }
}

void DroppedRewards::Fly(const Entry& entry) {
  const Object sprite = Find(entry.reward.SpriteName());
  const Vec2 position = sprite.ScreenPosition();
  // Above the display that it flies to, and out of a dialog that is about to close.
  sprite.StopAnimations().SetInput(false).SetAlpha(1).AttachTo("hub_int_reward_flight").SetPosition(position);
  sprite.SetScale(cmn().GetInterfaceScale());
  flights_.RewardFlyBegin(sprite.name(), flights_.GetRewardFlyTarget(entry.reward),
                          [this, reward = entry.reward] { Report(reward); });
  if (!entry.on_map) Int<SceneOperations>().DialogZzHide();
}

// On a computer the pointer's entry collects a reward, and so comes before the press that the player aims at it. The
// reward flies off at once; a stand-in at its place takes that press, so that it does not reach what lay under the
// reward. It goes with the release, with the pointer, or with the reward's arrival.
void DroppedRewards::CatchPress(const Object& sprite) {
  const std::optional<Rect> bounds = sprite.ScreenBounds();
  if (device().IsMobile() || !bounds || !bounds->Contains(scene().input().pointer())) return;
  const Object hub = Find(kHub);
  const Vec2 corner = hub.FromScreen({bounds->x, bounds->y});
  const Vec2 far_corner = hub.FromScreen({bounds->Right(), bounds->Bottom()});
  const std::string name = Concat(sprite.name(), kCatcherSuffix);
  const Object catcher = scene().Create(Kind::kPlain, name, {.z = kSpriteZ}, kHub);
  const Handler gone = [this, name](const std::string&) { Find(name).Delete(); };
  catcher.SetInputRect({corner.x, corner.y, far_corner.x - corner.x, far_corner.y - corner.y})
      .SetHandler(Trigger::kPress, [](const std::string&) {})
      .SetHandler(Trigger::kRelease, gone)
      .SetHandler(Trigger::kLeave, gone);
}

void DroppedRewards::Report(const RewardData& reward) {
  const std::string sprite = reward.SpriteName();
  Find(Concat(sprite, kCatcherSuffix)).Delete();
  if (unreported_.erase(sprite) == 0) return;
  rewards_flying_.erase(sprite);
  swipe_.RewardDelFromIOS(sprite);
  MessageSend("Event_Logic_RewardAddComplete", Record{{"name", reward.name}, {"id", reward.id}});
  bus().CallEventHandler("logic:reward_collected", sprite);
}

}  // namespace curio
