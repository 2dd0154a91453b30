/*
 * Collects dropped rewards when the pointer sweeps over their landing points on a mobile device.
 * Start sets a timer whose check schedules the next one, and a hit runs the sprite's tap action.
 * Entries stay listed, marked as collected, until RewardDelFromIOS removes them.
 */
#include "game/logic/rewards/reward_swipe.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ui/taps.h"

namespace curio {
namespace {

constexpr std::string_view kTimer = "tmr_logic_check_intersect";
constexpr Seconds kCheckPeriod = 0.03;
constexpr double kReach = 64;

}  // namespace

void RewardSwipe::Start() {
  if (!device().IsMobile()) return;
  const std::string& room = scene().rooms().current();
  if (!room.empty()) Find(kTimer).AttachTo(room);
  ScheduleCheck();
}

void RewardSwipe::Add(std::string sprite, Vec2 landing_point) {
  // The pointer stays where the last touch left it, and would collect the reward before the player has seen it.
  if (!device().IsPc() && IsUnderPointer(landing_point)) scene().input().PointerMove({0, 0});
  ios_rewards_.push_back({std::move(sprite), landing_point});
}

void RewardSwipe::MarkCollected(std::string_view sprite) {
  // Only ever sets the mark: an entry already collected stays so.
  for (Entry& entry : ios_rewards_) entry.collect |= entry.name == sprite;
}

void RewardSwipe::RewardDelFromIOS(std::string_view sprite) {
  std::erase_if(ios_rewards_, [sprite](const Entry& entry) { return entry.name == sprite; });
  if (ios_rewards_.empty()) Find(kTimer).Detach();
}

bool RewardSwipe::IsUnderPointer(Vec2 point) const {
  const Vec2 gap = scene().input().pointer() - point;
  // The reach is a square with open edges: a gap of (63, 63) counts, one of (64, 0) does not.
  return std::abs(gap.x) < kReach && std::abs(gap.y) < kReach;
}

void RewardSwipe::ScheduleCheck() {
  Find(kTimer).StartTimer(kCheckPeriod, [this] { CheckRewardIntersect(); });
}

void RewardSwipe::CheckRewardIntersect() {
  // Returning here schedules no further check, so the sweep rests until Start is called again.
  if (ios_rewards_.empty() || !IsRewardIntersect()) return;
  const auto swept = std::find_if(ios_rewards_.begin(), ios_rewards_.end(),
                                  [this](const Entry& entry) { return !entry.collect && IsUnderPointer(entry.pos); });
  if (swept != ios_rewards_.end()) {
    // Marked first, so that no later check picks it again. The tap action may erase the entry, so
    // swept is not used after it.
    swept->collect = true;
    taps().GetTapTrigger(swept->name)();
    // The finger that sweeps a reward up takes it, and not what lies under it.
    if (scene().input().pressed()) taps().DropPress();
  }
  ScheduleCheck();
}

}  // namespace curio
