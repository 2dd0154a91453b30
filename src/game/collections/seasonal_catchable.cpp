/*
 * Runs one kind of seasonal catchable, picked from kKinds by the module's name. Create clones it
 * into a room, and NextAnim lets it show and hide by turns. Tap asks for the kind's tool, books
 * the catch, reports it and hands over to Catch, which starts the season's play. The play's end, a
 * closed room or a shown window finishes the run in EndStep, whichever comes first. placed_ keeps
 * one group at most for a room, and last_pos_tap_ carries the point of the tap from Tap to
 * EndStep.
 */
#include "game/collections/seasonal_catchable.h"

#include <utility>
#include <vector>

#include "base/random.h"
#include "engine/scene/input.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/collections/catchable_kind.h"
#include "game/collections/catchable_looks.h"
#include "game/database/item_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/quests/quests.h"
#include "game/logic/rewards/rewards.h"
#include "game/models/amulet_model.h"
#include "game/ports/boxes.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/runtime/cmn/screen_geometry.h"

namespace curio::collections {
namespace {

// The rows are filled by position, so they must follow the field order of CatchableKind. The two
// numbers are the range from which NextAnim draws the variant of a clip, and the member pointers
// choose the slots that Publish fills.
constexpr CatchableKind kKinds[] = {
    {Season::kHalloween, "int_halloween_ghost", "halloween_ghost", "see_guide_ghost", "ghosttrap",
     "interface:ghost_catched", "GhostCatched", "last_tap_ghost_halloween", "hub_halloween_ghost", 0, 3,
     &CollectionOperations::CreateHalloweenGhost, &CollectionOperations::GetHalloweenCheatGroupe,
     &CollectionOperations::GetLastHalloweenGhost, &CollectionOperations::SetLastHalloweenGhost,
     &CollectionOperations::TapHalloweenGhost, &CollectionOperations::halloween_ghost_cheat},
    {Season::kChristmas, "int_christmas_globe", "christmas_globe", "see_guide_christmas_globe", "christmas_magicwand",
     "interface:christmas_globe_catched", "ChristmasGlobeCatched", "last_tap_christmas_globe", "hub_christmas_globe", 1,
     5, &CollectionOperations::CreateChristmasGlobe, &CollectionOperations::GetChristmasCheatGroupe,
     &CollectionOperations::GetLastChristmasGlobe, &CollectionOperations::SetLastChristmasGlobe,
     &CollectionOperations::TapChristmasGlobe, &CollectionOperations::christmas_ghost_cheat},
    {Season::kSpring, "int_spring_egg", "spring_egg", "see_guide_spring_eggs", "spring_carrot",
     "interface:spring_egg_catched", "SpringEggCatched", "last_tap_spring_egg", "hub_spring_egg", 1, 5,
     &CollectionOperations::CreateSpringEgg, &CollectionOperations::GetSpringCheatGroupe,
     &CollectionOperations::GetLastSpringEgg, &CollectionOperations::SetLastSpringEgg,
     &CollectionOperations::TapSpringEgg, &CollectionOperations::spring_ghost_cheat},
};

constexpr char kAmuletAlwaysShown[] = "amulet_ghost_cooldown_cancel";

}  // namespace

void SeasonalCatchable::Init() {
  kind_ = nullptr;
  for (const CatchableKind& kind : kKinds) {
    // A name outside the table leaves kind_ null. Nothing is published then, so no operation leads
    // to the methods that read kind_.
    if (kind.module == name()) kind_ = &kind;
  }
  placed_.clear();
  last_pos_tap_.reset();
  last_caught_.reset();
  if (kind_) Publish();
}

void SeasonalCatchable::Publish() {
  CollectionOperations& operations = Int<CollectionOperations>();
  operations.*kind_->create = [this](const CatchablePlacement& placement) { Create(placement); };
  operations.*kind_->cheat_group = [this] { return GetCheatGroupe(); };
  operations.*kind_->get_last = [this] { return GetLast(); };
  operations.*kind_->set_last = [this](const std::string& name) { SetLast(name); };
  operations.*kind_->tap = [this] { Tap(); };
}

// The objects of a placed catchable are found by this name with "obj_" or "anm_" before it, so the
// clone's suffix in Create has to keep the same order of room and group.
std::string SeasonalCatchable::NameOf(const std::string& room, const std::string& group) const {
  return Concat(kind_->kind, "_", room, "_", group);
}

CatchableCheatState& SeasonalCatchable::cheat() const { return Int<CollectionOperations>().*kind_->cheat; }

void SeasonalCatchable::Create(const CatchablePlacement& placement) {
  if (!logic().quests().IsQuestCompleted(kind_->quest)) return;
  const std::string name = NameOf(placement.room, placement.group);
  if (const auto placed = placed_.find(placement.room); placed != placed_.end()) {
    // The same group placed again keeps its object and only starts its cycle anew, hidden. Another
    // group replaces the old object.
    if (placed->second == placement.group) {
      NextAnim(Find("anm_" + name), placement.group, /*hidden=*/true);
      return;
    }
    Find(Concat("obj_", NameOf(placement.room, placed->second))).Delete();
    placed_.erase(placed);
  }

  const Object root = Find(Concat("obj_", kind_->kind)).Clone(Concat("_", placement.room, "_", placement.group));
  root.AttachTo(placement.room);
  // Cloning leaves the room and group after "_dummy"; the new name puts "_dummy" last. The dummy
  // takes the presses, and Tap finds the catchable by the current room, not by the sender.
  Find(Concat("obj_", kind_->kind, "_dummy_", placement.room, "_", placement.group))
      .Rename(Concat("obj_", name, "_dummy"))
      .SetInput(true)
      .SetHandler(Trigger::kPress, [this](const std::string& /*sender*/) { Tap(); });
  placed_[placement.room] = placement.group;
  // While the cheat is on, a new catchable shows at once instead of starting with a hidden turn.
  NextAnim(Find("anm_" + name), placement.group, /*hidden=*/!cheat().on);
}

void SeasonalCatchable::NextAnim(Object animation, const std::string& group, bool hidden) {
  const GroupLook look = LookOf(kind_->season, group);
  const std::string clip = Concat(look.prefix, decoration().Int(kind_->first_variant, kind_->last_variant));
  const AmuletModel* amulets = FindModel<AmuletModel>(modules());
  // The amulet overrides a hidden turn. The flag is flipped again after the clip, so once the
  // amulet runs out the next hidden turn takes effect.
  if (amulets && amulets->IsAmuletActive(kAmuletAlwaysShown)) hidden = false;
  if (!look.resource.empty()) animation.SetResource(look.resource);
  animation.SetVisible(!hidden).SetInput(!hidden).SetAlpha(hidden ? 0 : 1);
  // A hidden turn plays its clip too, at alpha 0, and the clip's length is the time spent away.
  // Each end starts the next turn with the flag reversed.
  animation.PlayClip(clip, [this, animation, group, hidden] { NextAnim(animation, group, !hidden); });
}

std::optional<std::string> SeasonalCatchable::GetCheatGroupe() const {
  const CatchableCheatState& state = cheat();
  if (!state.on) return std::nullopt;
  std::vector<std::string> ticked;
  bool complete = true;
  for (const auto& [group, enabled] : state.groups) {
    if (enabled) {
      ticked.push_back(group);
    } else {
      complete = false;
    }
  }
  // No group means that the cheat sets no limit: it is off, nothing is ticked, or everything is.
  // With two of three groups ticked, one of those two is picked at random.
  if (ticked.empty() || complete) return std::nullopt;
  return random().Pick(ticked);
}

std::optional<std::string> SeasonalCatchable::GetLast() const {
  // The value in memory comes first; after Init has cleared it, the one stored by SetLast answers.
  if (last_caught_) return last_caught_;
  const Value stored = database().settings().GetLocalOther(kind_->local_key);
  if (stored.IsNothing()) return std::nullopt;
  return stored.Text();
}

void SeasonalCatchable::SetLast(const std::string& name) {
  last_caught_ = name;
  database().settings().SetLocalOther(kind_->local_key, name);
}

void SeasonalCatchable::Tap() {
  logic().rewards().AutoLoot();
  const int tools = database().items().GetItemCount(kind_->tool);
  const std::string room = scene().rooms().current();
  const auto placed = placed_.find(room);
  if (placed == placed_.end()) return;
  const std::string group = placed->second;
  const std::string name = NameOf(room, group);
  // A point already set is kept. After a purchase Tap runs a second time, when the pointer is no
  // longer where the player hit the catchable.
  if (!last_pos_tap_) last_pos_tap_ = scene().input().pointer();
  const Object root = Find("obj_" + name);
  // Inactive while the dialog is open. A refusal makes it active again below, and after a catch
  // the season's play does so.
  root.SetActive(false);

  if (tools < 1) {
    const Callback<void(bool)> closed = [this, root](bool bought) {
      if (bought) {
        // The tap is repeated once the window has closed, and then finds the tool that was bought.
        bus().AddSubscriber(
            "interface:window_closed", [this] { Tap(); }, Once::kYes);
        return;
      }
      root.SetActive(true);
      last_pos_tap_.reset();
    };
    Int<BoxOperations>().DialogItemShow(ItemDialogMode::kBuy, std::string(kind_->tool), {}, closed);
    return;
  }

  // The catch is booked and stored before any play starts, so cutting the play short does not undo
  // it. SetLast comes before the event, so its handlers already get the new name from GetLast.
  const std::string caught = Qm<QmGhost>().Catch(room);
  SetLast(caught);
  const Value info = CatchInfo{group, caught}.ToValue();
  bus().CallInstantEventHandler(kind_->catch_event, info);
  MessageSend(kind_->catch_message, info);
  Catch(std::make_shared<CatchRun>(CatchRun{.room = room, .group = group, .name = name}), *last_pos_tap_);
}

// The run is shared by both handlers, the animations and the timer, so that each can tell whether
// another has already ended it. A closed room ends it without the drop of rewards, a shown window
// with it.
void SeasonalCatchable::Catch(const std::shared_ptr<CatchRun>& run, Vec2 tap) {
  run->room_closed = bus().AddSubscriber(
      "logic:room_closed",
      [this, run] {
        EndStep(run, /*with_drop=*/false);
        HideEffect();
      },
      Once::kYes);
  run->window_shown = bus().AddSubscriber(
      "interface:window_showe",
      [this, run] {
        EndStep(run, /*with_drop=*/true);
        HideEffect();
      },
      Once::kYes);
  switch (kind_->season) {
    case Season::kHalloween:
      AnimHalloween(run, tap);
      sound().PlayEffect("assets/content/player_room/interface/audio/aud_playerroom_click_butterfly");
      sound().PlayEffect("assets/content/audio/aud_catch_ghost");
      break;
    case Season::kChristmas:
      AnimChristmas(run, tap);
      sound().PlayEffect("assets/content/audio/aud_catch_christmas_globe");
      break;
    case Season::kSpring:
      AnimSpring(run, tap);
      sound().PlayEffect("assets/content/audio/aud_catch_spring_egg1");
      break;
  }
}

Vec2 SeasonalCatchable::InRoom(Vec2 screen) const {
  // Undoes the stretch of the screen: an x of 600 at a factor of 1.2 is 500 in the room.
  const Vec2 stretch = cmn().screen().Factors();
  return {screen.x / stretch.x, screen.y / stretch.y};
}

void SeasonalCatchable::EndStep(const std::shared_ptr<CatchRun>& run, bool with_drop) {
  // The first caller ends the run and later ones return here, so the rewards drop at most once.
  if (std::exchange(run->ended, true)) return;
  // Only spring gives up its handlers here. For the others they stay, and the next closed room or
  // shown window still puts the effects away through HideEffect.
  if (kind_->season == Season::kSpring) {
    bus().RemoveSubscriber("logic:room_closed", run->room_closed.lock());
    bus().RemoveSubscriber("interface:window_showe", run->window_shown.lock());
  }
  Find("obj_" + run->name).Delete();
  // The room may hold another group by now, and its entry must stay.
  if (const auto placed = placed_.find(run->room); placed != placed_.end() && placed->second == run->group)
    placed_.erase(placed);
  // The position is set before the rewards are carried out. The pointer stands in if no tap point
  // is left.
  logic().map_objects().SetLastSlotPos(last_pos_tap_.value_or(scene().input().pointer()), /*on_screen=*/true);
  if (with_drop) logic().rewards().ExecuteRewardQueueExternal();
  // Cleared so that the next Tap reads the pointer afresh.
  last_pos_tap_.reset();
}

}  // namespace curio::collections
