/*
 * Draws each map object in its state and wires its gate. ShowSavedState applies the saved state at
 * once through the Set methods while a room is being built; state and skin messages go through
 * MapObjectStateChanged to the Update methods, which add effects and popups and put most changes
 * on the room's event bus by Defer. A Slot carries the room, name, main name and type, and from
 * the main name come the looks "act_..." and "rep_..." and the gate. Repair buttons are left to
 * repairs(), and the Open methods decide what a tap does.
 */
#include "game/logic/map/object_states.h"

#include "base/random.h"
#include "engine/device.h"
#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/time_events.h"
#include "game/database/map_queries.h"
#include "game/loaders/content_loaders.h"
#include "game/logic/map/gate_effects.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/map/repairs.h"
#include "game/logic/map/scene_cooldowns.h"
#include "game/logic/map/scene_entry.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/skins.h"
#include "game/ports/boxes.h"
#include "game/ports/devtools.h"
#include "game/ports/hud.h"
#include "game/ports/overlays.h"
#include "game/ports/quests.h"
#include "game/ports/scenes.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/runtime/names.h"
#include "game/ui/taps.h"

namespace curio {
namespace {

using enum MapObjectState;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kMorphingSound = "assets/content/audio/aud_pers_morphing";
constexpr Seconds kCharacterChangeTime = 1;
// An opened way keeps its broken look while the unlock effect plays over it.
constexpr Seconds kBrokenLookHold = 1;
// A time from the start of the animation, not a length: the look holds for 1 second and fades
// during the next 0.5.
constexpr Seconds kBrokenLookGone = 1.5;

GateEffects& EffectsOf(Context& context) { return context.LevelService<GateEffects>(); }

// "square_bld_mill_2" is a stage of "square_bld_mill".
std::optional<std::string> WithoutStage(const std::string& main_name) {
  // Searches from the end for an underscore followed by a digit and cuts there. For
  // "square_bld_mill_2" it matches at once and keeps the first 15 characters. Stopping at 2 keeps
  // `end - 2` from going below zero.
  for (std::size_t end = main_name.size(); end > 1; --end) {
    if (main_name[end - 2] == '_' && kDigits.find(main_name[end - 1]) != kDigits.npos)
      return main_name.substr(0, end - 2);
  }
  return std::nullopt;
}

bool HasDigit(std::string_view name) { return name.find_first_of(kDigits) != name.npos; }

}  // namespace

void ObjectStates::Init() {
  SubscribeToMessage("Event_Logic_MapObjectStateChanged", &ObjectStates::OnStateChanged);
  SubscribeToMessage("Event_Logic_ZzSkinChanged", &ObjectStates::OnSkinChanged);
  SubscribeToMessage("Event_Logic_HoSkinChanged", &ObjectStates::OnSkinChanged);
}

void ObjectStates::OnStateChanged(const Value& params) {
  MapObjectStateChanged(params["name"].Text(), ParseMapObjectState(params["state"].TextView()));
}

// A new skin is handled as if the object had just become owned; UpdateSkinnedState tells the two
// apart by the repair button.
void ObjectStates::OnSkinChanged(const Value& params) { MapObjectStateChanged(params["name"].Text(), kOwned); }

void ObjectStates::ShowSavedState(std::string_view room, std::string_view object) {
  const std::optional<MapObjectStatus> saved = database().map().GetMapObjectInfo(object);
  if (!saved) return;
  // The main name is built from the room being prepared, so the looks and gate found are those of
  // this room.
  const Slot slot{std::string(room), saved->name, MainName(room, object), saved->type};
  if (slot.type == "room") SetRoomState(slot, saved->state);
  if (slot.type == "build") SetBuildState(slot, saved->state);
  if (slot.type == "ho") SetHOState(slot, saved->state);
  if (slot.type == "zz") SetZZState(slot, saved->state);
  if (slot.type == "mtg") SetMTGState(slot, saved->state);
  if (slot.type == "char") SetCharState(slot, saved->state);
  if (slot.type == "decor") SetDecorState(slot, saved->state);
}

void ObjectStates::MapObjectStateChanged(std::string_view object, State state) {
  const std::optional<MapObjectInfo> info = logic().map_objects().GetMapObjectInfo(object);
  if (!info) return;
  // An object without a parent is looked for in this room, and goes on only if its active look
  // exists there.
  const std::string room = info->parent.empty() ? "rm_intersection" : info->parent;
  // Nothing is lost for a room that is not built yet: its first preparation reads the saved state.
  if (!logic().map_rooms().IsLoaded(room)) return;
  const Slot slot{room, info->name, MainName(room, object), info->type};
  // An object that no room links, such as the raven, need not be drawn anywhere.
  if (info->parent.empty() && !ActiveLook(slot).Exists()) return;

  if (slot.type == "room") UpdateRoomState(slot, state);
  if (slot.type == "build") UpdateBuildState(slot, state);
  if (slot.type == "ho") UpdateHOState(slot, state);
  if (slot.type == "zz") UpdateZZState(slot, state);
  if (slot.type == "mtg") UpdateMTGState(slot, state);
  // The character fades in or out just when its room is on screen; elsewhere the new state is set
  // at once.
  if (slot.type == "char") room == scene().rooms().current() ? UpdateCharState(slot, state) : SetCharState(slot, state);
  if (slot.type == "decor") SetDecorState(slot, state);
}

void ObjectStates::SetRoomState(const Slot& slot, State state) {
  // Neither look is touched here, so an available room shows just its repair button added.
  if (state == kAvailable) return logic().repairs().ButtonRepairAdd(slot.room, slot.name, slot.type);
  if (state != kOwned) return ShowLocked(slot);
  ShowRepaired(slot);
  OpenRoomGate(slot);
}

void ObjectStates::UpdateRoomState(const Slot& slot, State state) {
  if (state == kAvailable) return OfferRepair(slot);
  if (state != kOwned) return ShowLocked(slot);
  Defer("moo:", slot, [this, slot] {
    logic().repairs().ButtonRepairRemove(slot.room, slot.name);
    ActiveLook(slot).AttachTo(slot.room);
    const Object broken = BrokenLook(slot);
    // The repaired look is already attached, so it shows through as the broken one fades. Alpha
    // returns to 1 after the detach because the same object would otherwise be invisible when next
    // attached.
    broken.Animate(Channel::kAlpha, {{0, 1}, {kBrokenLookHold, 1}, {kBrokenLookGone, 0.0}},
                   [broken] { broken.Detach().SetAlpha(1); });
    OpenRoomGate(slot);
    EffectsOf(context()).CreateUnlockEffect(slot.main, slot.room, "rm");
  });
  // The popup stands outside the deferred change, so it is asked for even if that change has to
  // wait on the bus.
  PopupMessage(slot.name);
}

void ObjectStates::SetBuildState(const Slot& slot, State state) {
  if (state == kUnavailable) ShowBroken(slot);
  if (state == kAvailable) logic().repairs().ButtonRepairAdd(slot.room, slot.name, slot.type);
  if (state != kOwned) return;
  ShowRepaired(slot);
  // ShowRepaired detaches the broken look of this stage; the one that the stages share has a name
  // without the number.
  DetachRepMainObj(slot);
  OpenBuildingGate(slot);
}

void ObjectStates::UpdateBuildState(const Slot& slot, State state) {
  if (state == kUnavailable) ShowBroken(slot);
  if (state == kAvailable) OfferRepair(slot);
  if (state != kOwned) return;
  Defer("moo:", slot, [this, slot] {
    logic().repairs().ButtonRepairRemove(slot.room, slot.name);
    ActiveLook(slot).AttachTo(slot.room);
    DetachRepMainObj(slot);
    OpenBuildingGate(slot);
    EffectsOf(context()).CreateUnlockEffect(slot.main, slot.room, "bld");
    // For "square_bld_mill_2" this detaches "rep_square_bld_mill". The name is checked for a digit
    // because one in the main name may come from the room.
    if (const auto base = WithoutStage(slot.main); base && HasDigit(slot.name)) Find("rep_" + *base).Detach();
  });
  PopupMessage(slot.name);
}

void ObjectStates::SetHOState(const Slot& slot, State state) {
  SetSkinnedState(slot, state, [this, slot](const std::string& skin) { OpenSceneGate(slot, skin); });
}

void ObjectStates::UpdateHOState(const Slot& slot, State state) {
  UpdateSkinnedState(
      slot, state, [this, slot] { EffectsOf(context()).CreateUnlockEffect(slot.main, slot.room, "ho"); },
      [this, slot](const std::string& skin) { OpenSceneGate(slot, skin); });
}

void ObjectStates::SetZZState(const Slot& slot, State state) {
  SetSkinnedState(slot, state, [this, slot](const std::string& skin) { OpenZoneGate(slot, skin); });
}

void ObjectStates::UpdateZZState(const Slot& slot, State state) {
  // The effect sits in the opener, which runs for a purchase and for a skin change alike, so a
  // zone shows it in both cases, under the skinned name.
  UpdateSkinnedState(slot, state, {}, [this, slot](const std::string& skin) {
    OpenZoneGate(slot, skin);
    EffectsOf(context()).CreateUnlockEffect(slot.main + skin, slot.room, "zz");
  });
}

void ObjectStates::SetSkinnedState(const Slot& slot, State state, const Opener& open) {
  if (state == kAvailable) {
    logic().repairs().ButtonRepairAdd(slot.room, slot.name, slot.type);
    // An available scene or zone already wears its active look, with the repair button over it;
    // what is still missing is the open gate.
    return ShowRepaired(slot);
  }
  if (state != kOwned) return ShowLocked(slot);
  DetachRepMainObj(slot);
  BrokenLook(slot).Detach();
  const std::string skin = logic().skins().GetSkinSlot(slot.name);
  ActiveLook(slot, skin).AttachTo(slot.room);
  open(skin);
  // Name and skin are joined without a separator: skin "1" of "zz_cromlech" gives
  // "moskin:zz_cromlech1".
  bus().CallEventHandler(Concat("moskin:", slot.name, skin));
}

void ObjectStates::UpdateSkinnedState(const Slot& slot, State state, const Action& bought, const Opener& open) {
  if (state == kAvailable) {
    return Defer("moa:", slot, [this, slot] {
      ActiveLook(slot).AttachTo(slot.room);
      OfferRepair(slot);
    });
  }
  if (state != kOwned) return ShowLocked(slot);
  Defer("moo:", slot, [this, slot, bought, open] {
    // The skin is read when the deferred change runs, so it is the one in force at that moment.
    const std::string skin = logic().skins().GetSkinSlot(slot.name);
    // A repair button with no skin set means that the object has just been bought. Its active look
    // was attached when it became available, so just the button goes. Without a button, or with a
    // skin, the looks are exchanged.
    if (skin.empty() && logic().repairs().HasButton(slot.room, slot.name)) {
      logic().repairs().ButtonRepairRemove(slot.room, slot.name);
      bought();
    } else {
      for (const char* look : {"rep_", "act_"}) {
        // For "castlegate_zz_cromlech" this takes off the "rep_" and "act_" looks, both under the
        // plain name and with "1" at the end, so that no earlier look stays under the new one.
        for (const char* old_skin : {"", "1"}) Find(Concat(look, slot.main, old_skin)).Detach();
      }
      ActiveLook(slot, skin).AttachTo(slot.room);
      bus().CallEventHandler(Concat("moskin:", slot.name, skin));
    }
    // The opener comes last in both cases, because the gate's name and its tap depend on the skin.
    open(skin);
  });
  PopupMessage(slot.name + logic().skins().GetSkinSlot(slot.name));
}

void ObjectStates::SetMTGState(const Slot& slot, State state) {
  // A set that is unavailable shows neither look; the broken one appears when it becomes
  // available.
  if (state == kUnavailable) {
    BrokenLook(slot).Detach();
    ActiveLook(slot).Detach();
  }
  if (state == kAvailable) ShowBroken(slot);
  if (state != kOwned) return;
  ShowRepaired(slot);
  OpenSetGate(slot);
}

void ObjectStates::UpdateMTGState(const Slot& slot, State state) {
  if (state == kAvailable) BrokenLook(slot).AttachTo(slot.room);
  if (state != kOwned) return;
  Defer("moo:", slot, [this, slot] {
    ActiveLook(slot).AttachTo(slot.room);
    OpenSetGate(slot);
  });
}

void ObjectStates::SetCharState(const Slot& slot, State state) {
  // Without a known state nothing is changed; otherwise the code below would show the character as
  // present.
  if (!state) return;
  if (state == kUnavailable) return ShowBroken(slot);
  ShowRepaired(slot);
  // A fade-in from UpdateCharState may have been cut short, which would leave the character half
  // transparent.
  if (state == kAvailable) ActiveLook(slot).Stop(Channel::kAlpha).SetAlpha(1);
  OpenCharacterGate(slot);
}

void ObjectStates::UpdateCharState(const Slot& slot, State state) {
  if (state == kOwned) SetCharState(slot, state);
  if (state == kAvailable) {
    Defer("moa:", slot, [this, slot] {
      ActiveLook(slot).Animate(Channel::kAlpha, {{0, 0.0}, {kCharacterChangeTime, 1}}).AttachTo(slot.room);
      OpenCharacterGate(slot);
      EffectsOf(context()).CreateUnlockEffect(slot.main, slot.room, "chr");
      sound().PlayEffect(kMorphingSound);
    });
  }
  if (state == kUnavailable) {
    Defer("mou:", slot, [this, slot] {
      // The look for absence is attached first, and the active one leaves after the 1 second that
      // the change takes, so the place is not empty in between.
      BrokenLook(slot).AttachTo(slot.room);
      logic().Timer_Sleep(kCharacterChangeTime, [this, slot] {
        // The next quest may have called the character back meanwhile.
        if (database().map().GetMapObjectState(slot.name) == kUnavailable) ActiveLook(slot).Detach();
      });
      sound().PlayEffect(kMorphingSound);
      EffectsOf(context()).CreateVanishingEffect(slot.main, slot.room, "chr");
    });
  }
}

void ObjectStates::SetDecorState(const Slot& slot, State state) {
  // Decor has no broken look and no gate: it is either in the room or not. Other states leave it
  // as it is.
  if (state == kUnavailable) ActiveLook(slot).Detach();
  if (state == kAvailable) ActiveLook(slot).AttachTo(slot.room);
}

void ObjectStates::OpenRoomGate(const Slot& slot) {
  // The tap outlives the slot passed in, so the room's name is copied into it.
  OpenGate(slot.main, [this, room = slot.name] { logic().map_rooms().GotoRm(room); });
  BacklightRoomGate(slot.main);
}

void ObjectStates::OpenBuildingGate(const Slot& slot) {
  OpenGate(slot.main, [this, building = slot.name] { GotoBld(building); });
}

void ObjectStates::OpenSceneGate(const Slot& slot, const std::string& skin) {
  Find(Concat("pfx_", slot.main, skin, "_gate")).SetActive(true).SetVisible(true);
  OpenGate(slot.main + skin, [this, name = slot.name, skin] { logic().scene_entry().GotoHo(name, skin); });
  // OpenGate switches the gate on whether or not the scene is cooling down, so the cooldown state
  // is passed on after it. The timer is found by the name without the skin.
  logic().scene_cooldowns().HoCooldownStateChanged(slot.room, slot.name,
                                                   time_events().Exists(CooldownEventOf(slot.name)));
}

void ObjectStates::OpenZoneGate(const Slot& slot, const std::string& skin) {
  OpenGate(slot.main + skin, [this, zone = slot.name, skin] { GotoZz(zone, skin); });
}

void ObjectStates::OpenSetGate(const Slot& slot) {
  OpenGate(slot.main, [this, text = "str_see_guide_" + slot.name] {
    Int<QuestOperations>().GuideShow(text, [this] { Int<QuestOperations>().GuideHide(); });
  });
}

// A tap that a quest has given the character stays.
void ObjectStates::OpenCharacterGate(const Slot& slot) {
  // The tap has to be read before OpenGate, which replaces the gate's trigger. A tap set by an
  // earlier call is found and kept in the same way.
  const Action quest_tap = taps().GetTapTrigger(GateName(slot.main));
  OpenGate(
      slot.main, quest_tap ? quest_tap : [this, character = slot.name] { CharNoQuests(character); });
}

void ObjectStates::OpenGate(std::string_view main_name, Action tap) {
  const Object gate = Find(GateName(main_name));
  // The trigger is stored under the gate before Wire connects it, and the gate's input is switched
  // on in the same step.
  taps().SetTapTrigger(gate, std::move(tap));
  taps().Wire(gate.SetInput(true));
}

// A finger cannot hover, so on a phone the ways out of a room glow by themselves, each at its own pace.
void ObjectStates::BacklightRoomGate(std::string_view main_name) {
  if (!device().IsMobile()) return;
  // The hover handlers are cleared and the gate is wired without hover, so that nothing but the
  // loop below drives the glow.
  const Object gate = Find(GateName(main_name)).SetHandler(Trigger::kEnter, {}).SetHandler(Trigger::kLeave, {});
  taps().Wire(gate, {.anim_type = TapAnimation::kPlain, .hover = false});
  // A draw of 5 gives d = 2: the glow rises for 1 second, holds until 2, is gone at 3 and stays
  // dark until 3.6, when the loop starts over.
  const Seconds d = 1.5 + decoration().Int(1, 9) / 10.0;
  Find(Concat("spr_", main_name, "_gate_focus"))
      .Loop(Channel::kAlpha, {{0, 0.0}, {d / 2, 1}, {d, 1}, {1.5 * d, 0.0}, {1.8 * d, 0.0}});
}

Object ObjectStates::ActiveLook(const Slot& slot, std::string_view skin) const {
  // With no skin this is the plain look; a skin is appended to the name, as in
  // "act_castlegate_zz_cromlech1".
  return Find(Concat("act_", slot.main, skin));
}

void ObjectStates::ShowBroken(const Slot& slot) {
  // ShowBroken and ShowRepaired each detach one look and attach the other, so the two do not lie
  // over each other. Both handle the look without a skin.
  ActiveLook(slot).Detach();
  BrokenLook(slot).AttachTo(slot.room);
}

void ObjectStates::ShowRepaired(const Slot& slot) {
  BrokenLook(slot).Detach();
  ActiveLook(slot).AttachTo(slot.room);
}

void ObjectStates::ShowLocked(const Slot& slot) {
  ShowBroken(slot);
  auto* cheater = modules().Find<CheaterPort>("cheater");
  // The unlock cheat is added just on a developer's device where the "cheater" module is present.
  if (cheater && device().IsDeveloper()) cheater->AddCheatUnlockMapObj(slot.main, slot.name);
}

// The button comes last: its event walks the bus's queue, in which the object's next change may be waiting.
void ObjectStates::OfferRepair(const Slot& slot) {
  // The gate takes no taps while the repair is on offer; OpenGate switches its input on again when
  // the object is owned.
  Find(GateName(slot.main)).SetInput(false);
  logic().repairs().ButtonRepairAdd(slot.room, slot.name, slot.type);
}

void ObjectStates::DetachRepMainObj(const Slot& slot) {
  // Cuts at the last digit: "square_bld_mill2" gives "rep_square_bld_mill". The main name ends
  // with the object's name, so the digit found in the name is sure to be found there too.
  if (HasDigit(slot.name)) Find("rep_" + slot.main.substr(0, slot.main.find_last_of(kDigits))).Detach();
}

void ObjectStates::Defer(std::string_view event_prefix, const Slot& slot, const Action& change) {
  // The prefix keeps changes of one object apart: "moo:" for owned, "moa:" for available and
  // "mou:" for unavailable.
  const std::string event = Concat(event_prefix, slot.name);
  // The handler is tied to the object's room, and it has to be subscribed before the event is
  // called, or the call would not find it.
  bus().AddSubscriber(slot.room, event, change);
  bus().CallEventHandler(event);
}

void ObjectStates::PopupMessage(std::string_view object) {
  const std::string title = strings().Get(Concat("str_", object));
  Int<OverlayOperations>().SystemMessageCompositeShow(strings().Get("str_system_message_slot_owned_part1"),
                                                      strings().Get("str_system_message_slot_owned_part2", {title}));
}

void ObjectStates::GotoZz(std::string_view zone, std::string_view skin) {
  const std::string skinned = Concat(zone, skin);
  // The zone is loaded before its dialog is shown. Loader and dialog take the skinned name, while
  // the click and the reward position go by the plain one.
  modules().Find<ZzLoader>("zzs")->Load(skinned);
  logic().map_objects().MapObjectClicked(zone);
  logic().map_objects().SetLastSlotPos(zone);
  Int<SceneOperations>().DialogZzShow(skinned);
}

void ObjectStates::GotoBld(std::string_view building) {
  logic().map_objects().MapObjectClicked(building);
  // Rewards that come next drop from this building's gate.
  logic().map_objects().SetLastSlotPos(building);
  Int<HudOperations>().BuildShow(GetObjectName(building));
}

// The answer is not used: if the core agrees, the state event changes the character's look.
void ObjectStates::TryOwnChar(std::string_view character) { logic().map_objects().TryOwnMapObject(character); }

void ObjectStates::CharNoQuests(std::string_view character) {
  logic().map_objects().MapObjectClicked(character);
  TryOwnChar(character);
  const bool content_end = IsContentEnd(character);
  // This character stays silent on a tap, except where the story ends, when the dialog is shown
  // for him as well.
  if (!content_end && character == "chr_uncle") return;
  const CommonDialogParams params{.character = content_end ? "mistress_update" : GetObjectName(character)};
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "noquests", params, {}, {}, /*queue=*/true);
}

// Whether this is the character with whom the story stops for now, and the player has come that far.
bool ObjectStates::IsContentEnd(std::string_view character) {
  const Value end = documents().Run(DbQuery::Find("quests_content_end")).result;
  Quests& quests = logic().quests();
  // All three must hold: the right character, the last quest completed and the following one not
  // available. Once that following quest can be had, the character goes back to the ordinary
  // answer.
  return end["char_object"].TextView() == character && quests.IsQuestCompleted(end["quest_completed"].Text()) &&
         quests.GetQuestState(end["quest_notavailable"].Text()) == QuestState::kNotAvailable;
}

}  // namespace curio
