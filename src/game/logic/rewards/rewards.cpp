/*
 * Brings granted rewards from the database onto the room. Ids wait in reward_queue_ until
 * ExecuteRewardQueue reads each saved record, picks a landing point and hands the reward to
 * DroppedRewards, which tracks what is on the screen. A drop is set off by the release of the
 * window queue, by an outside caller, or by AddNewReward for the one source that has no window to
 * close. A reward meant for an open zoom zone skips the queue and goes straight to its object
 * there.
 */
#include "game/logic/rewards/rewards.h"

#include <utility>

#include "base/text.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/reward_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/rewards/drop_pattern.h"
#include "game/logic/rewards/dropped_rewards.h"
#include "game/logic/services/skins.h"
#include "game/ports/collections.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

// A seasonal reward looks like the catchable that was caught last.
struct SeasonalLook {
  std::string_view item;
  // A pointer to the member, so the table stays constexpr and an operation is called only for the
  // reward that matches its row.
  Operation<std::optional<std::string>()> CollectionOperations::*last_caught;
  std::string_view folder;
};
constexpr SeasonalLook kSeasonalLooks[] = {
    {"ghosthalloween", &CollectionOperations::GetLastHalloweenGhost, "assets/content/items_cmn/ghosts/"},
    {"ghostchristmas", &CollectionOperations::GetLastChristmasGlobe, "assets/content/items_cmn/globe/"},
    {"ghostspring", &CollectionOperations::GetLastSpringEgg, "assets/content/items_cmn/eggs/"},
};

}  // namespace

// Call it before LoadRewards: it empties the queue, so ids loaded earlier would be lost.
void Rewards::Init() {
  reward_queue_.clear();
  bus().AddSubscriber("interface:window_queue_released", [this] { ExecuteRewardQueue(); });
  bus().AddSubscriber("logic:reward_collected", [this] { CheckGetAllRewards(); });
  SubscribeToMessage("Event_Logic_NewReward", &Rewards::OnNewReward);
}

void Rewards::LoadRewards() {
  for (const int id : database().rewards().GetRewards()) AddRewardToQueue(id);
}

bool Rewards::IsRewards() { return !database().rewards().GetRewards().empty(); }

bool Rewards::IsRewardDropped() { return !dropped().IsEmpty(); }

void Rewards::ExecuteRewardQueue() {
  DropPattern pattern(decoration(), cmn().GetScreenSize(), cmn().GetInterfaceScale());
  // Taken out first, since the handlers of a drop may queue more rewards or ask for another drop.
  for (const int id : std::exchange(reward_queue_, {})) {
    // The queue holds ids alone, so the record is read now; one that has left the database since
    // then gives null and is skipped.
    const std::optional<RewardData> reward = GetRewardData(id);
    // One that was granted during the boot is queued twice: by its event, and from the save.
    if (!reward || dropped().IsOnScreen(*reward)) continue;
    const Vec2 start = logic().map_objects().GetLastSlotPos();
    dropped().RewardDrop(*reward, start, pattern.LandingPoint(start, pattern.GetRewardDropPatternPos()));
    bus().CallEventHandler("logic:reward_drop", reward->ToValue());
  }
  // The checks end by themselves when no reward is left, so each drop has to start them again.
  dropped().swipe().Start();
}

void Rewards::AutoLoot() { dropped().AutoLoot(); }

void Rewards::SetEnableRewardIntersect(bool on) { dropped().swipe().SetEnableRewardIntersect(on); }

void Rewards::FillAutoSlots(std::string_view room) {
  const Value answer = MessageSend("Request_Logic_TryFillAutoSlots", Record{{"room_name", room}});
  if (!answer["result"].Flag()) return;
  // These rewards are not looked up in the saved list and bypass the queue; fields other than the
  // name and picture keep their defaults.
  for (const Value& yield : answer["reward"].Items())
    dropped().RewardAdd({.name = yield["item_name"].Text(), .res = yield["item_res"].Text()},
                        scene().rooms().current());
}

void Rewards::MorphFly(std::string_view object, std::string_view target, Action done) {
  dropped().flights().RewardFlyBegin(std::string(object), std::string(target), std::move(done));
}

DroppedRewards& Rewards::dropped() const { return context().LevelService<DroppedRewards>(); }

std::optional<RewardData> Rewards::GetRewardData(int id) {
  const std::optional<RewardInfo> saved = database().rewards().GetRewardInfo(id);
  if (!saved) return std::nullopt;
  RewardData reward{saved->id, saved->name, saved->count, saved->res, saved->type};
  for (const SeasonalLook& look : kSeasonalLooks) {
    if (reward.name != look.item) continue;
    const std::optional<std::string> caught = (Int<CollectionOperations>().*look.last_caught)();
    // With "egg_3" caught last, "ghostspring" gets "assets/content/items_cmn/eggs/egg_3"; with
    // nothing caught it gets "assets/content/items/ghostspring".
    reward.res = caught ? Concat(look.folder, *caught) : Concat("assets/content/items/", look.item);
  }
  return reward;
}

void Rewards::AddRewardToQueue(int id) {
  if (!PlaceInOpenZone(id)) reward_queue_.push_back(id);
}

void Rewards::AddNewReward(int id) {
  const std::optional<RewardSource> source = database().rewards().GetRewardTo(id);
  AddRewardToQueue(id);
  // No window closes after an advertisement, so nothing else would drop its reward.
  if (!source || source->name != "playhaven" || GetObjectPrefix(scene().rooms().current()) != "rm") return;
  // A guide on the screen puts the drop off until it hides. The window queue is tested only then,
  // as its state may have changed meanwhile.
  if (Int<QuestOperations>().IsGuideShow()) {
    bus().AddSubscriber(
        "int_guide:hide", [this] { DropAtOnceIfQuiet(); }, Once::kYes);
  } else {
    DropAtOnceIfQuiet();
  }
}

// True means that the reward is already shown in the zone and must not be queued, or it would drop
// a second time.
bool Rewards::PlaceInOpenZone(int id) {
  if (window_queue().GetCurrentWindowName() != "int_dialog_zz") return false;
  const std::optional<RewardSource> source = database().rewards().GetRewardTo(id);
  const std::optional<RewardData> reward = GetRewardData(id);
  if (!source || source->type != "zz" || !reward) return false;

  // The zone's object carries the skin in its name: source "zz_lamp" in skin "2" gives
  // "obj_zz_lamp2_reward", and without a skin "obj_zz_lamp_reward".
  dropped().RewardAdd(*reward, Concat("obj_", source->name, logic().skins().GetSkinSlot(source->name), "_reward"));
  bus().CallEventHandler("logic:reward_drop", reward->ToValue());
  return true;
}

// When a window still holds the queue, the ids simply stay in reward_queue_ and the release event
// drops them later.
void Rewards::DropAtOnceIfQuiet() {
  if (window_queue().IsWindowQueueReleased()) ExecuteRewardQueue();
}

// Asks the database, so a saved reward that is still queued holds the event back too.
void Rewards::CheckGetAllRewards() {
  if (!IsRewards()) bus().CallInstantEventHandler("logic:all_reward_collected");
}

}  // namespace curio
