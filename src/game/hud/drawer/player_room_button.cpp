/*
 * Runs the door to the player's room from locked, through purchasable, to open. The completed
 * unlock quest is the lasting record of an open door; unlocked_ is a copy that Update refreshes.
 * Tap either opens the room, explains what is lacking or starts the unlocking animation. The end
 * of that animation completes the quest, redraws the door and sends the requests that set the room
 * up.
 */
#include "game/hud/drawer/player_room_button.h"

#include "engine/sound.h"
#include "game/database/collectible_queries.h"
#include "game/database/item_queries.h"
#include "game/logic/map/navigation.h"
#include "game/logic/quests/quests.h"
#include "game/ports/boxes.h"
#include "game/runtime/event_bus.h"
#include "game/ui/dialogs.h"
#include "game/ui/screens.h"

namespace curio::hud {
namespace {

constexpr std::string_view kClosedDoor = "spr_int_button_playerroom_close";
constexpr std::string_view kUnlocking = "anm_int_button_playerroom_open";
constexpr std::string_view kUnlockQuest = "unlocked_player_room";
constexpr std::string_view kKey = "room_key";
constexpr std::string_view kKeyGiver = "chr_trina";
constexpr std::string_view kFirstSlot = "table";

}  // namespace

void PlayerRoomButton::Init() {
  InitButton([this] { Tap(); });
  const Value room = database().collectibles().GetPRoomInfo("pr1");
  first_room_ = room["name"].Text();
  // The price is a count of keys, which Tap compares with the number the player holds.
  key_price_ = room["unlock_price"]["count"].Int();
  unlock_level_ = UnlockLevel("playerroom_unlock_level");
  unlocked_ = false;

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonplayerroomShow = [this] { Show(); };
  hud.ButtonplayerroomHide = [this] { Hide(); };
  hud.GetButtonPlayerRoomState = [this] { return state(); };
}

void PlayerRoomButton::Show() {
  Update();
  ShowAtOnce();
}

void PlayerRoomButton::Hide() {
  // Keeps a second hide from starting the slide again.
  if (IsHidden()) return;
  LightingHide();
  SlideOut();
}

void PlayerRoomButton::Update() {
  unlocked_ = IsQuestDone();
  SetDoorOpen(unlocked_);
  // An open door returns before the lock is drawn and before LightingHide, so a glow that is
  // already on survives an update.
  if (unlocked_) {
    bus().CallInstantEventHandler("interface:btn_playerroom_unlocked");
    return;
  }
  // The lock stands for the level alone. A player with the level but too few keys sees a plain
  // closed door.
  const bool locked = PlayerLevel() < unlock_level_;
  Find(kClosedDoor).LoopClip(locked ? "int_button_room_inactive" : "int_button_room");
  SetPresent(Find("spr_int_button_playerroom_close_lock"), locked);
  LightingHide();
}

// The two door sprites are switched as a pair, so exactly one of them is visible.
void PlayerRoomButton::SetDoorOpen(bool open) const {
  Find("spr_int_button_playerroom_open").SetVisible(open);
  Find(kClosedDoor).SetVisible(!open);
}

bool PlayerRoomButton::IsQuestDone() const { return logic().quests().IsQuestCompleted(kUnlockQuest); }

// The order matters: the level is asked for before the keys, and the keys before the unlocking. At
// a price of 3, a player with 2 keys is sent to find more, and one with 3 goes on.
void PlayerRoomButton::Tap() {
  if (unlocked_) {
    LightingHide();
    screens().PlayerRoomOpen();
  } else if (PlayerLevel() < unlock_level_) {
    QueueNoLevelBox("playerroom", unlock_level_);
  } else if (database().items().GetItemCount(kKey) < key_price_) {
    AskForKeys();
  } else if (IsQuestDone()) {
    screens().PlayerRoomOpen();
  } else {
    AnimOpenStart();
  }
}

void PlayerRoomButton::AskForKeys() {
  CommonDialogParams params;
  params.item = kKey;
  // The key giver is sought only while she gives keys; else the keys are sought where they are got now.
  params.trg_accept = [this] {
    Int<BoxOperations>().DialogCommonHide(BoxKind::kImpossible, "noitem");
    Navigation& navigation = logic().navigation();
    navigation.GotoObject(navigation.GiverOf(kKey) == kKeyGiver ? LocationInfo{.target = std::string(kKeyGiver)}
                                                                : navigation.FindItemLocation(kKey));
    Int<HudOperations>().PanelButtonsClose();
  };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kImpossible, "noitem", params);
}

void PlayerRoomButton::AnimOpenStart() {
  // Blocks input while the clip plays, so a second tap cannot start it again. AnimOpenEnd lifts
  // the block, and it is called from the clip's end, so the clip has to finish.
  dialogs().UniversalBlockerActivate(true);
  SetDoorOpen(true);
  SetPresent(Find(kUnlocking), true)
      .SetResource("assets/content/player_room/interface/resources/anims/btn_playerroom/icon_room")
      .PlayClip("unlock_icon_room", [this] {
        // The quest must be completed first, because the Update inside AnimOpenEnd reads it and
        // would otherwise put the closed door back. The glow comes last and stays until the next
        // tap or hide.
        logic().quests().TryCompleteQuest(kUnlockQuest);
        AnimOpenEnd();
        RequestOpenRoom();
        LightingShow();
      });
  Find("pfx_int_button_playerroom_open").RestartParticles();
  sound().PlayEffect("assets/content/player_room/interface/audio/aud_playerroom_open");
}

void PlayerRoomButton::AnimOpenEnd() {
  dialogs().UniversalBlockerActivate(false);
  SetPresent(Find(kUnlocking), false).SetClip("").SetPlaying(false);
  Update();
}

// The slot's message names no room, so it follows the one that sets the room.
void PlayerRoomButton::RequestOpenRoom() const {
  MessageSend("Request_Room_UnlockRoom", Record{{"room", first_room_}});
  MessageSend("Request_Room_SetRoom", Record{{"room", first_room_}});
  MessageSend("Request_Room_UnlockSlot", Record{{"slot", kFirstSlot}});
}

}  // namespace curio::hud
