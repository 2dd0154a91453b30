/*
 * Drives the player's room, at home and at a friend's. Init wires the taps, the open and close
 * handlers and the hooks, and what follows is driven by them. ReadRoom copies the current own
 * room's name, slots and items into room_, and Refresh draws the page from room_, custom_,
 * visiting_ and chest_. State is therefore stored before it is drawn. Announce comes after
 * Refresh, because it reports what is then on show and needs the chest_ that ShowChest has just
 * read.
 */
#include "content/screens/player_room_screen.h"

#include <algorithm>

#include "content/screens/player_room_names.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "game/database/item_queries.h"
#include "game/database/social_queries.h"
#include "game/logic/logic.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/scene_entry.h"
#include "game/logic/rewards/rewards.h"
#include "game/logic/services/seasons.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kRoom = "int_player_room";
// Refresh shows and hides rooms by walking this list, and Init sets their scales and taps from it,
// so a room's name has to stand here to be handled at all.
constexpr std::string_view kRooms[] = {"pr1", "pr3", "pr4", "pr5", "pr13", "pr16"};
// The slots that the layout gives every room; a room's record says which of them it has.
constexpr std::string_view kSlotPlaces[] = {"table", "shelf", "window"};
// A slot's change button hangs above its curio; an empty slot's rests where the curio's foot would stand.
constexpr double kChangeAboveCurio = -70;
constexpr double kChangeOnEmptyPlace = 14;
constexpr std::string_view kSpringScene = "ho_springparlour";
constexpr std::string_view kSpringGate = "obj_pr4_ho_eventspring_gate";
constexpr std::string_view kPetBowl = "btn_pr1_slot_petbowl_unlock";
constexpr Seconds kChestOpenTime = 0.5;

struct SeasonalPlace {
  std::string_view object;
  std::string_view season;
};
// The object names must carry their room as "obj_<room>_", because ShowSeason matches that prefix
// to tell whether a place belongs to the room on show.
constexpr SeasonalPlace kSeasonalPlaces[] = {{"obj_pr3_slot_firtree_gate", "christmas"},
                                             {"obj_pr4_ho_eventspring_gate", "spring"},
                                             {"obj_pr5_slot_gift_gate", "christmas"},
                                             {"obj_pr13_slot_gift_gate", "christmas"},
                                             {"obj_pr16_slot_gift_gate", "christmas"}};

// The tap, the drawing and the lessons' event all take the chest's name from here, so they agree:
// "pr1" gives "obj_pr1_chest".
std::string ChestOf(std::string_view room) { return Concat("obj_", room, "_chest"); }

}  // namespace

void PlayerRoomScreen::Init() {
  opened_ = false;
  custom_ = false;
  shop_slot_.clear();
  room_ = {};
  chest_.clear();
  visiting_ = visit_asked_ = {};
  Find(kFriendsPanel).SetShown(false);
  // Counts the button as unseen, so that its first showing fires the lessons' event.
  rooms_button_ = false;
  from_scene_ = false;
  rooms_panel_.Init({std::begin(kRooms), std::end(kRooms)}, [this](const std::string& room) { GoToRoom(room); });

  // The rooms stretch to a phone's screen; what stands in them keeps its proportions.
  const Vec2 scale = cmn().screen().CorrectInterfaceScale();
  // The objects of every room are scaled here, because a later change of room only shows and hides
  // them.
  for (const std::string_view room : kRooms) {
    for (const std::string_view slot : kSlotPlaces) Find(SlotPart("obj", room, slot)).SetScale(scale);
  }
  for (const SeasonalPlace& place : kSeasonalPlaces) Find(place.object).SetScale(scale);
  for (const std::string_view room : kRooms) Find(Concat("obj_", room, "_chest_look")).SetScale(scale);
  for (const char* object :
       {"obj_int_prm_bot", "obj_int_prm_slotshop", "btn_pr1_slot_petbowl_unlock", "obj_int_prm_panelfriends"}) {
    Find(object).SetScale(scale);
  }

  Int<OverlayOperations>().EventChangeScreen(name());
  // On closing, opened_ is cleared before SetCustom(false), which then closes the shop but stops
  // short of the click sound, the redraw and Announce. Clearing rooms_button_ lets the next
  // opening announce the rooms button again.
  Find(kRoom).SetHandler(Trigger::kOpened, [this] { Open(); }).SetHandler(Trigger::kClosed, [this] {
    opened_ = false;
    rooms_button_ = false;
    rooms_panel_.Hide();
    SetCustom(false);
    HideFriends();
    visiting_ = visit_asked_ = {};
    bus().CallInstantEventHandler("int_plr:cls_int_player_room");
    screens().PlayerRoomCloseEnd();
  });

  // Over the open list of rooms the first tap only puts the list away.
  taps().SetTapTrigger("btn_int_prm_bot_mid_customization", [this] {
    if (rooms_panel_.shown()) return rooms_panel_.Hide();
    SetCustom(true);
  });
  // The parlour's spring flowers lead into its scene, at home and at a friend's.
  taps().SetTapTrigger(kSpringGate, [this] {
    sound().PlayEffect("assets/content/audio/aud_click");
    std::optional<std::string> host;
    // The friend's id goes along as text only on a visit; at home the host stays unset.
    if (Visiting()) host = std::to_string(visiting_.Int64());
    // Must be set before the scene is entered. The closed handler leaves it alone, and the next
    // Open takes it and resets it.
    from_scene_ = true;
    logic().scene_entry().GotoHoPlayerRoom(kSpringScene, "", host);
  });
  // The button works as a toggle. The friends' panel is put away first so that the two lists are
  // not open together.
  taps().SetTapTrigger("btn_int_prm_bot_lft_rooms", [this] {
    if (rooms_panel_.shown()) return rooms_panel_.Hide();
    HideFriends();
    rooms_panel_.Show(room_.name);
  });
  taps().SetTapTrigger("btn_int_prm_bot_mid_done", [this] { SetCustom(false); });
  // The handler keeps its own copy of the slot's name but no room, because OpenShop works on
  // room_, the room whose buttons are on show.
  for (const std::string_view room : kRooms) {
    for (const std::string_view slot : kSlotPlaces) {
      taps().SetTapTrigger(SlotPart("btn", room, slot, "changeitem"),
                           [this, slot = std::string(slot)] { OpenShop(slot); });
    }
  }
  // The tap only plays a sound and shakes the bowl, from 0 to 0.2, over to -0.2 and back to 0 at
  // 0.3; it changes no state.
  taps().SetTapTrigger(kPetBowl, [this] {
    sound().PlayEffect("assets/content/audio/aud_no_buy");
    Find(kPetBowl).Animate(Channel::kAngle, {{0, 0.0}, {0.1, 0.2}, {0.2, -0.2}, {0.3, 0.0}});
  });
  ConnectShop();
  ConnectFriends();
  for (const std::string_view room : kRooms) taps().SetTapTrigger(ChestOf(room), [this] { OpenChest(); });
  PublishHooks();
}

// Lets other modules ask about the screen through functions that read its members at the time of
// the call. They hold this, so the screen has to outlive them. Most answers also require opened_,
// but GetCurrentPR gives the room last read even while the screen is closed.
void PlayerRoomScreen::PublishHooks() {
  ScreenHooks& hooks = Int<ScreenHooks>();
  hooks.Is_PR_Opened = [this] { return opened_; };
  hooks.IsCustomPROpened = [this] { return opened_ && custom_; };
  hooks.GetCurrentPR = [this] { return room_.name; };
  hooks.PR_IsVisitFriend = [this] { return opened_ && Visiting(); };
  hooks.GetPRPanelBotShowRgt = [this] { return opened_ && !custom_; };
  hooks.PanelRoomsOpened = [this] { return opened_ && rooms_panel_.shown(); };
  hooks.PanelRoomsHide = [this] { rooms_panel_.Hide(); };
  hooks.PanelRoomsShowRoom = [this](const std::string& room) { rooms_panel_.TurnTo(room); };
}

// Each tap takes away one layer, the first that is open in this order. The shop is tested before
// the customisation because SetCustom(false) closes the shop too, and the reverse order would drop
// both layers in one tap.
void PlayerRoomScreen::ExitTap() {
  if (rooms_panel_.shown()) return rooms_panel_.Hide();
  if (Find(kShop).visible()) return CloseShop();
  if (custom_) return SetCustom(false);
  if (Find(kFriendsPanel).visible()) return HideFriends();
  screens().PlayerRoomClose();
}

void PlayerRoomScreen::Open() {
  opened_ = true;
  custom_ = false;
  // The visit has to end before Refresh, since the chest, the buttons and the title are chosen by
  // Visiting().
  visiting_ = visit_asked_ = {};
  HideFriends();
  ReadRoom();
  Refresh();
  screens().ScreenOpenBeg("player_room");
  bus().CallInstantEventHandler("int_plr:opn_int_player_room");
  Announce();
  // What the scene won springs out of the flowers that led into it.
  if (!std::exchange(from_scene_, false)) return;
  // The position has to be set before the queue runs, or the rewards would start from an older
  // place.
  logic().map_objects().SetLastSlotPos(Find(kSpringGate).ScreenPosition(), /*on_screen=*/true);
  logic().rewards().ExecuteRewardQueue();
}

// Stays silent while the screen is closed or customised. The home button is reported only on a
// visit, and the chest only at home, where it can be opened.
void PlayerRoomScreen::Announce() {
  if (!opened_ || custom_) return;
  bus().CallInstantEventHandler("int_plr:btn_friend_show");
  if (Visiting()) bus().CallInstantEventHandler("int_plr:btn_home_show");
  if (!chest_.empty() && !Visiting()) {
    bus().CallInstantEventHandler("int_plr:show_chest", Record{{"name", ChestOf(room_.name)}});
  }
}

// Works in two steps: the player's record marked as current gives the name and the items, then the
// room's own record, found by that name, gives the slots. Without a current name the room is
// "pr1". It replaces what room_ held, so a friend's room would be lost.
void PlayerRoomScreen::ReadRoom() {
  const Value own = documents().Run(DbQuery::Find("player/rooms_own:current").Like(true)).result;
  const std::string name = own["name"].TextView().empty() ? "pr1" : own["name"].Text();
  const Value rules = documents().Run(DbQuery::Find("player_room:name").Like(name)).result;
  // The slots start out empty here, so that repeated reads don't pile up duplicates.
  room_ = {name, {}, own["items"]};
  for (const Value& slot : rules["slots"].Items()) room_.slots.push_back(slot.Text());
}

void PlayerRoomScreen::Refresh() {
  for (const std::string_view room : kRooms) Find(Concat("obj_", room)).SetShown(room == room_.name);
  ShowSlots();
  ShowSeason();
  ShowChest();
  ShowButtons();
  if (room_.name == "pr4") bus().CallInstantEventHandler("int_plr:open_pr4");
}

// Touches only the room on show. A slot place that room_.slots doesn't list is hidden and skipped:
// with "table" and "window" listed, "shelf" disappears. An empty slot hides its curio and lowers
// the change button from -70 to 14.
void PlayerRoomScreen::ShowSlots() {
  const ItemQueries& items = database().items();
  for (const std::string_view slot : kSlotPlaces) {
    const bool used = std::ranges::find(room_.slots, slot) != room_.slots.end();
    Find(SlotPart("obj", room_.name, slot)).SetShown(used);
    if (!used) continue;
    const std::string item = room_.items[slot].Text();
    Find(SlotPart("spr", room_.name, slot, "item"))
        .SetShown(!item.empty())
        .SetResource(item.empty() ? "" : items.GetItemRes(item).value_or(""));
    Find(SlotPart("btn", room_.name, slot, "changeitem"))
        .SetY(item.empty() ? kChangeOnEmptyPlace : kChangeAboveCurio)
        .SetShown(custom_);
  }
  Find(kPetBowl).SetShown(custom_ && room_.name == "pr1");
}

// Sets the seasonal places of all rooms, but fires a tip only for the room on show. The underscore
// that closes the compared prefix matters: without it "obj_pr1" would also match
// "obj_pr13_slot_gift_gate".
void PlayerRoomScreen::ShowSeason() {
  const std::string season = logic().seasons().GetCurrentEvent().value_or("");
  for (const SeasonalPlace& place : kSeasonalPlaces) {
    Find(place.object).SetShown(place.season == season);
    // A Christmas slot of the room on show calls for its tip, which differs in a friend's room.
    if (place.season != season || season != "christmas" || !place.object.starts_with(Concat("obj_", room_.name, "_")))
      continue;
    bus().CallInstantEventHandler(Visiting() ? "int_plr:see_friend_firtree" : "int_plr:see_player_firtree");
  }
}

// Tells three states apart: at home, customising and visiting. The rooms and customisation buttons
// belong to the first alone, so neither can be reached from a friend's room.
void PlayerRoomScreen::ShowButtons() {
  ShowRoomsButton(!custom_ && !Visiting());
  Find("btn_int_prm_bot_lft_home").SetShown(Visiting());
  Find("btn_int_prm_bot_mid_customization").SetShown(!custom_ && !Visiting());
  Find("btn_int_prm_bot_mid_done").SetShown(custom_);
  Find("obj_int_prm_bot_rgt").SetShown(!custom_);
  const Object title = Find("txt_int_prm_bot_title");
  if (Visiting()) {
    // A friend's name is shown as it is, neither looked up nor read as markup.
    const std::string name = database().social().GetFriendInfo(visiting_.Int64())["name"].Text();
    title.SetRawText(strings().Get("str_int_prm_friend_room", {name}));
  } else {
    // Raw mode may still be on from a friend's name, so it is switched off before a string's key
    // is set.
    title.SetRaw(false).SetText(custom_ ? "str_int_prm_custom_title" : Concat("str_int_prm_room_", room_.name));
  }
}

// At home the chest is read anew on each call; on a visit chest_ keeps its value, because room_
// then names the friend's room.
void PlayerRoomScreen::ShowChest() {
  // The core may have put one there while the room was on show.
  if (!Visiting()) {
    chest_ = documents().Run(DbQuery::Find("player/rooms_own:name").Like(room_.name)).result["chest"].Text();
  }
  // OpenChest leaves the chest faded to alpha 0, so the alpha is restored here, or the next chest
  // in that room would be invisible.
  for (const std::string_view room : kRooms) {
    Find(ChestOf(room))
        .SetShown(room == room_.name && !chest_.empty() && !custom_ && !Visiting())
        .SetScale(1)
        .SetAlpha(1);
  }
  if (chest_.empty()) return;
  // A chest whose record gives no picture gets the wooden one.
  const Value picture = documents().Run(DbQuery::Find("chests:name").Like(chest_).Select("res.0")).result;
  Find(Concat("spr_", room_.name, "_chest")).SetResource(picture.Text("items_chests/wooden"));
}

void PlayerRoomScreen::OpenChest() {
  if (chest_.empty() || Visiting() || custom_) return;
  const Object chest = Find(ChestOf(room_.name));
  bus().CallInstantEventHandler("int_plr:click_chest");
  // What it holds springs out of it.
  logic().map_objects().SetLastSlotPos(Find(Concat("obj_", room_.name, "_chest_look")).ScreenPosition(),
                                       /*on_screen=*/true);
  // When the core refuses, the chest stays in place and can be tapped again.
  if (!MessageSend("Request_Room_OpenChest")["result"].Flag()) return;
  // Cleared at once, so a second tap during the fade stops at the first check instead of sending
  // another request.
  chest_.clear();
  sound().PlayEffect("assets/content/audio/aud_coinfall");
  chest.SetInput(false);
  // The chest fades out over 0.5 seconds and is hidden at the end. The callback holds the object
  // itself, so it hides the right chest even if the room has changed meanwhile.
  chest.Animate(Channel::kAlpha, {{0, 1.0}, {kChestOpenTime, Ease::kIn, 0.0}}, [chest] { chest.SetShown(false); });
  // The look swells to 1.2 at 0.2 seconds, then shrinks to 0.8 as the fade ends.
  Find(Concat("obj_", room_.name, "_chest_look"))
      .Animate(Channel::kScale, {{0, 1.0}, {kChestOpenTime * 0.4, 1.2}, {kChestOpenTime, 0.8}});
  logic().rewards().ExecuteRewardQueue();
}

// The lessons hear of the button each time it comes into view.
void PlayerRoomScreen::ShowRoomsButton(bool shown) {
  Find("btn_int_prm_bot_lft_rooms").SetShown(shown);
  // Compares with the state stored by the previous call, so two redraws in a row fire the event
  // once, while leaving the customisation fires it again.
  if (shown && !rooms_button_) bus().CallInstantEventHandler("int_plr:show_change_room_btn");
  rooms_button_ = shown;
}

// The core has to switch the current room first, because ReadRoom reads whichever one is marked
// current. If it refuses, the page stays as it was.
void PlayerRoomScreen::GoToRoom(const std::string& room) {
  if (!MessageSend("Request_Room_SetRoom", Record{{"room", room}})["result"].Flag()) return;
  ReadRoom();
  Refresh();
  Announce();
}

void PlayerRoomScreen::SetCustom(bool custom) {
  // Leaving a customisation that isn't on only makes sure that the shop is closed, without a sound
  // or events.
  if (custom_ == custom && !custom) return CloseShop();
  custom_ = custom;
  CloseShop();
  if (custom) rooms_panel_.Hide();
  if (!opened_) return;
  if (custom) HideFriends();
  sound().PlayEffect("assets/content/audio/aud_click");
  // Only these three parts depend on custom_. A full Refresh would also fire the seasonal tip
  // again.
  ShowSlots();
  ShowChest();
  ShowButtons();
  if (custom) return bus().CallInstantEventHandler("int_plr:opn_custom_player_room");
  Announce();
}

}  // namespace curio::content
