#include "game/collections/seasonal_catchable.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/random.h"
#include "engine/scene/input.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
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

enum class Season { kHalloween, kChristmas, kSpring };

// The part of a cycle's animation function that comes before its variant, and the resource that the group's flight
// takes (empty for the template's own).
struct GroupLook {
  std::string prefix;
  std::string resource;
};

struct CatchableKind {
  Season season;
  std::string_view module;
  std::string_view kind;  // of the objects' names
  std::string_view quest;
  std::string_view tool;
  std::string_view catch_event;
  std::string_view catch_message;
  std::string_view local_key;
  std::string_view hub;
  int first_variant;
  int last_variant;
  Operation<void(const CatchablePlacement&)> CollectionOperations::*create;
  Operation<std::optional<std::string>()> CollectionOperations::*cheat_group;
  Operation<std::optional<std::string>()> CollectionOperations::*get_last;
  Operation<void(const std::string&)> CollectionOperations::*set_last;
  Operation<void()> CollectionOperations::*tap;
  CatchableCheatState CollectionOperations::*cheat;
};

namespace {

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

constexpr std::string_view kHalloweenAnims = "assets/content/int_dialog_albumghosts/anims/";
constexpr std::string_view kChristmasAnims = "assets/content/int_dialog_albumballs/anims/";

struct GroupsOf {
  std::string_view resource;
  std::initializer_list<std::string_view> groups;
};

const GroupsOf kHalloweenResources[] = {
    {"ghost", {"green", "blue", "red", "yellow", "hauntedhouses", "violet", "blackcats", "azure", "witches"}},
    {"ghost_19", {"autumnowls", "nightbat", "brightcompanions"}},
    {"ghosts_fly_hell/ghost_20", {"umbrella", "squirrel", "dog"}},
    {"ghosts_fly_hell/ghost_21", {"mask", "hat", "eccentricshoe"}},
    {"ghosts_fly_hell/ghost_22", {"skeleton", "shrineitem", "musicalinstrument"}},
    {"ghosts_fly_hell/ghost_23", {"exhibit", "scroll", "fruit"}},
    {"ghosts_fly_hell/ghost_24", {"broom", "tombstone", "voodoodoll"}},
    {"ghosts_fly_hell/ghost_25", {"scarecrow", "corndish", "halloweendog"}},
};

const GroupsOf kChristmasResources[] = {
    {"flight_ghosts_2", {"gold", "silver", "bronze"}},
    {"ghost", {"socks", "tree", "snowman", "elf", "dwarf", "pig"}},
    {"ghost_christmas_2020", {"christmaspenguins", "santasreindeerfawns", "christmasgingerbreads"}},
    {"ghost_christmas_2021", {"snowbirds", "merrymice", "christmastoys"}},
    {"ghost_christmas_2022", {"barglasses", "christmasfood", "candelabras"}},
    {"ghost_christmas_2023", {"icefigurine", "christmaself1", "snowflake1"}},
    {"ghost_christmas_2024", {"weddingitem", "luckycoin", "christmasfigurine"}},
    {"ghost_christmas_2025", {"iceweapon", "gloveandmitten", "carolitem"}},
};

constexpr std::pair<std::string_view, std::string_view> kSpringPrefixes[] = {
    {"cavaliers", "gentlemen_egg_"},
    {"ladies", "ladies_egg_"},
    {"creatures", "creatures_egg_"},
    {"mouses", "mice_egg_"},
    {"chics", "chics_egg_"},
    {"bunnies", "bunnies_egg_"},
    {"birds", "bird_"},
    {"sheeps", "sheep_"},
};

std::string ResourceOf(std::string_view folder, std::span<const GroupsOf> table, std::string_view group) {
  for (const GroupsOf& entry : table) {
    if (std::ranges::find(entry.groups, group) != entry.groups.end()) return Concat(folder, entry.resource);
  }
  return "";
}

// A group that the tables do not know flies under its own name, on the template's picture.
GroupLook LookOf(Season season, const std::string& group) {
  switch (season) {
    case Season::kHalloween:
      return {group + "_ghosts", ResourceOf(kHalloweenAnims, kHalloweenResources, group)};
    case Season::kChristmas: {
      const bool plain = group == "gold" || group == "silver" || group == "bronze";
      return {plain ? group : Concat("christmas_", group, "_"),
              ResourceOf(kChristmasAnims, kChristmasResources, group)};
    }
    case Season::kSpring:
      break;
  }
  for (const auto& [known, prefix] : kSpringPrefixes) {
    if (known == group) return {std::string(prefix), ""};
  }
  return {group + "_", ""};
}

constexpr char kAmuletAlwaysShown[] = "amulet_ghost_cooldown_cancel";

// The halloween pull into the trap.
constexpr Seconds kPullStarts = 1.0;
constexpr Seconds kPullEnds = 1.5;
constexpr Seconds kHalloweenFadeEnds = 2.0;
// The christmas wand and globe.
constexpr Seconds kGlobeBreaks = 1.65;
constexpr Seconds kChristmasEnds = 2.3;
// The spring carrot and bunny.
constexpr Seconds kEggFades = 3.5;
constexpr Vec2 kCarrotStart{512, 704};
constexpr double kCarrotTurn = 2.37;
constexpr double kCarrotSpeed = 768.0 / 2.0;  // units a second
constexpr double kCarrotEndScale = 0.4;

}  // namespace

void SeasonalCatchable::Init() {
  kind_ = nullptr;
  for (const CatchableKind& kind : kKinds) {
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

std::string SeasonalCatchable::NameOf(const std::string& room, const std::string& group) const {
  return Concat(kind_->kind, "_", room, "_", group);
}

CatchableCheatState& SeasonalCatchable::cheat() const { return Int<CollectionOperations>().*kind_->cheat; }

void SeasonalCatchable::Create(const CatchablePlacement& placement) {
  if (!logic().quests().IsQuestCompleted(kind_->quest)) return;
  const std::string name = NameOf(placement.room, placement.group);
  if (const auto placed = placed_.find(placement.room); placed != placed_.end()) {
    if (placed->second == placement.group) {
      NextAnim(Find("anm_" + name), placement.group, /*hidden=*/true);
      return;
    }
    Find(Concat("obj_", NameOf(placement.room, placed->second))).Delete();
    placed_.erase(placed);
  }

  const Object root = Find(Concat("obj_", kind_->kind)).Clone(Concat("_", placement.room, "_", placement.group));
  root.AttachTo(placement.room);
  Find(Concat("obj_", kind_->kind, "_dummy_", placement.room, "_", placement.group))
      .Rename(Concat("obj_", name, "_dummy"))
      .SetInput(true)
      .SetHandler(Trigger::kPress, [this](const std::string& /*sender*/) { Tap(); });
  placed_[placement.room] = placement.group;
  NextAnim(Find("anm_" + name), placement.group, /*hidden=*/!cheat().on);
}

void SeasonalCatchable::NextAnim(Object animation, const std::string& group, bool hidden) {
  const GroupLook look = LookOf(kind_->season, group);
  const std::string clip = Concat(look.prefix, random().Int(kind_->first_variant, kind_->last_variant));
  const AmuletModel* amulets = FindModel<AmuletModel>(modules());
  if (amulets && amulets->IsAmuletActive(kAmuletAlwaysShown)) hidden = false;
  if (!look.resource.empty()) animation.SetResource(look.resource);
  animation.SetVisible(!hidden).SetInput(!hidden).SetAlpha(hidden ? 0 : 1);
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
  if (ticked.empty() || complete) return std::nullopt;
  return random().Pick(ticked);
}

std::optional<std::string> SeasonalCatchable::GetLast() const {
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
  if (!last_pos_tap_) last_pos_tap_ = scene().input().pointer();
  const Object root = Find("obj_" + name);
  root.SetActive(false);

  if (tools < 1) {
    const Callback<void(bool)> closed = [this, root](bool bought) {
      if (bought) {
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

  const std::string caught = Qm<QmGhost>().Catch(room);
  SetLast(caught);
  const Value info = CatchInfo{group, caught}.ToValue();
  bus().CallInstantEventHandler(kind_->catch_event, info);
  MessageSend(kind_->catch_message, info);
  Catch(std::make_shared<CatchRun>(CatchRun{.room = room, .group = group, .name = name}), *last_pos_tap_);
}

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
  const Vec2 stretch = cmn().screen().Factors();
  return {screen.x / stretch.x, screen.y / stretch.y};
}

void SeasonalCatchable::AnimHalloween(const std::shared_ptr<CatchRun>& run, Vec2 tap) {
  const Vec2 at = InRoom(tap);
  const Object root = Find("obj_" + run->name);
  const Object animation = Find("anm_" + run->name);
  Find("pfx_halloween_ghost_caught")
      .AttachTo(run->room)
      .SetPosition(at)
      .SetActive(true)
      .SetVisible(true)
      .SetAlpha(1)
      .RestartParticles();
  animation.SetInput(false).SetActive(false);
  root.SetActive(true);
  const Object trap = Find("anm_halloween_ghost_trap").AttachTo(run->room).PlayClip("ghosttrap");
  const Vec2 target = trap.position();

  // The root moves to the tap, and its picture the other way, so that the ghost is pulled from where it was hit.
  animation.SetPosition(animation.position() - at + root.position());
  root.SetPosition(at);
  root.Animate(Channel::kPosition, {{0, at}, {kPullStarts, at}, {kPullEnds, target}});
  root.Animate(Channel::kScale, {{0, 1.0}, {kPullStarts, 1.0}, {kPullEnds, 0.0}});
  last_pos_tap_ = cmn().CorrectCoords(target);
  const double alpha = animation.alpha();
  root.Animate(Channel::kAlpha, {{0, alpha}, {kPullStarts, alpha}, {kHalloweenFadeEnds, 0.0}},
               [this, run] { EndStep(run, /*with_drop=*/true); });
}

void SeasonalCatchable::AnimChristmas(const std::shared_ptr<CatchRun>& run, Vec2 tap) {
  const Object root = Find("obj_" + run->name);
  const Object animation = Find("anm_" + run->name);
  animation.SetInput(false).SetPlaying(false);
  root.SetActive(true);
  const Object broken = Find("anm_christmas_globe_broken").SetPlaying(false).SetFrame(0).AttachTo(run->room);
  Find("anm_christmas_globe_trap").AttachTo(run->room).PlayClip("use_christmas_magicwand", [this] { HideEffect(); });
  const Vec2 at = InRoom(tap);
  logic().Timer_Sleep(kGlobeBreaks, [run, broken, at] {
    if (run->ended) return;
    broken.SetPosition(at).SetFrame(0).SetPlaying(true);
  });
  const double alpha = root.alpha();
  root.Animate(Channel::kAlpha, {{0, alpha}, {kChristmasEnds, alpha}}, [this, run] { EndStep(run, true); });
}

void SeasonalCatchable::AnimSpring(const std::shared_ptr<CatchRun>& run, Vec2 tap) {
  const Object root = Find("obj_" + run->name);
  const Object animation = Find("anm_" + run->name);
  animation.SetInput(false).SetPlaying(false);
  root.SetActive(true);
  const Vec2 target = InRoom(tap);
  root.Animate(Channel::kAlpha, {{0, animation.alpha()}, {kEggFades, 0.0}});

  const Object carrot =
      Find("spr_spring_egg_carrot").SetPosition(kCarrotStart).SetScale(1).SetAlpha(0).AttachTo(run->room);
  constexpr Seconds kShake = 0.5;
  carrot.Animate(Channel::kAngle, {{0, 0.0},
                                   {kShake / 3, -3.11},
                                   {0.25, -1.56},
                                   {0.5, -3.11},
                                   {0.75, -1.56},
                                   {1.0, -3.11},
                                   {1.25, -1.56},
                                   {1.5, -kCarrotTurn}});
  carrot.Animate(Channel::kAlpha, {{0, 0.0}, {0.25, 1.0}, {kShake, 1.0}}, [this, run, target] {
    Find("anm_spring_egg_easter_bunny")
        .SetPosition(target)
        .AttachTo(run->room)
        .PlayClip("easter_bunny_1", [this, run, target] { FlyCarrot(run, target); });
  });
}

void SeasonalCatchable::FlyCarrot(const std::shared_ptr<CatchRun>& run, Vec2 target) {
  const Object carrot = Find("spr_spring_egg_carrot");
  const Vec2 way = target - kCarrotStart;
  const Seconds time = std::hypot(way.x, way.y) / kCarrotSpeed;
  const double slope = way.x == 0 ? M_PI / 2 : std::atan(way.y / way.x);
  carrot.Animate(Channel::kAlpha, {{0, 1.0}, {time / 2, 1.0}, {time, 0.0}});
  carrot.Animate(Channel::kScale, {{0, 1.0}, {time, kCarrotEndScale}});
  carrot.Animate(Channel::kAngle, {{0, carrot.angle()}, {time, slope - kCarrotTurn}});
  carrot.Animate(Channel::kPosition, {{0, kCarrotStart}, {time, target}}, [this, run] {
    sound().PlayEffect("assets/content/audio/aud_catch_spring_egg2");
    Find("anm_spring_egg_easter_bunny").PlayClip("easter_bunny_2", [this, run] { EndStep(run, true); });
  });
}

void SeasonalCatchable::EndStep(const std::shared_ptr<CatchRun>& run, bool with_drop) {
  if (std::exchange(run->ended, true)) return;
  if (kind_->season == Season::kSpring) {
    bus().RemoveSubscriber("logic:room_closed", run->room_closed.lock());
    bus().RemoveSubscriber("interface:window_showe", run->window_shown.lock());
  }
  Find("obj_" + run->name).Delete();
  if (const auto placed = placed_.find(run->room); placed != placed_.end() && placed->second == run->group)
    placed_.erase(placed);
  logic().map_objects().SetLastSlotPos(last_pos_tap_.value_or(scene().input().pointer()), /*on_screen=*/true);
  if (with_drop) logic().rewards().ExecuteRewardQueueExternal();
  last_pos_tap_.reset();
}

void SeasonalCatchable::HideEffect() {
  const std::string hub(kind_->hub);
  switch (kind_->season) {
    case Season::kHalloween:
      Find("pfx_halloween_ghost_caught").SetActive(false).SetVisible(false).AttachTo(hub);
      Find("anm_halloween_ghost_trap").AttachTo(hub);
      break;
    case Season::kChristmas:
      Find("pfx_christmas_globe_caught").SetActive(false).SetVisible(false).AttachTo(hub);
      Find("anm_christmas_globe_trap").AttachTo(hub);
      Find("anm_christmas_globe_broken").AttachTo(hub).SetPlaying(false).SetFrame(0);
      break;
    case Season::kSpring: {
      const Object carrot = Find("spr_spring_egg_carrot");
      for (const Channel channel : {Channel::kPosition, Channel::kScale, Channel::kAngle, Channel::kAlpha})
        carrot.Stop(channel);
      carrot.AttachTo(hub);
      Find("anm_spring_egg_easter_bunny").AttachTo(hub).SetPlaying(false).SetFrame(0);
      break;
    }
  }
}

}  // namespace curio::collections
