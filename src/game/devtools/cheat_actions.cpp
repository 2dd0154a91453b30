/*
 * Carries out the cheat panel's commands, mostly by sending a request through MessageSend and, for
 * completions, raising the interface event that tells the screens. What to complete comes from the
 * shared CheatContext: the scene, zoom zone and quest actions each clear their record, so a later
 * press finds nothing to complete twice. The ghost switches are kept in the CatchableCheatState of
 * the event whose album is open, while catchables_on_ and group_list_on_ hold what the buttons
 * show.
 */
#include "game/devtools/cheat_actions.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/database/database.h"
#include "game/database/player_queries.h"
#include "game/database/scene_queries.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "game/logic/services/skins.h"
#include "game/models/mail_model.h"
#include "game/ports/devtools.h"
#include "game/ports/qm.h"
#include "game/ports/scenes.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/framework.h"
#include "game/ui/taps.h"

namespace curio::devtools {
namespace {

constexpr std::array<std::string_view, 5> kModes = {"empty", "default", "silhouette", "mirror", "flashlight"};
constexpr std::array<std::string_view, 6> kLetterPhotos = {
    "man", "mailman", "christmas_snowman", "christmas_santaclaus", "iceking", "pirate"};
constexpr std::array<std::string_view, 6> kLetterItems = {"gift",        "postcard",    "medallion_pet",
                                                          "rareessence", "mark_common", "christmas_bell"};
constexpr std::array<std::string_view, 2> kOrientations = {"LandscapeLeft", "LandscapeRight"};
constexpr int kLetterSenderLevel = 120;
constexpr int kMostLetterAttachments = 8;
constexpr double kGroupRowStep = 21;
constexpr Color kGreen{0, 1, 0};
constexpr Color kWhite{1, 1, 1};

void Show(const Object& object, bool shown) { object.SetShown(shown); }

}  // namespace

void CheatActions::Init() {
  catchables_on_ = false;
  group_list_on_ = false;
}

// An unknown level counts as 0, so the driver is asked for level 1; from level 12 it is asked for
// 13.
void CheatActions::Exp() { driver_.LevelUp(database().player().GetPlayerLevel().value_or(0) + 1); }
void CheatActions::Coin() { Grant("Request_Logic_CheatGetCoins", 1000); }
void CheatActions::Diamond() { Grant("Request_Logic_CheatGetDiamonds", 100); }
void CheatActions::Postcard() { Grant("Request_Logic_CheatGetPostcard", 10); }
void CheatActions::Medallionpet() { Grant("Request_Logic_CheatGetMedallionPet", 10); }

void CheatActions::Grant(const char* request, int count) { MessageSend(request, Record{{"count", count}}); }

// The buttons and the record go first, whatever the core answers, so while the completion event
// runs the panel no longer holds the scene as running. The event is raised only when the answer's
// "result" is set, and it carries the whole answer.
void CheatActions::CompleteScene(bool raise_level) {
  HideSceneButtons();
  seen_.running_scene.reset();
  auto* play = modules().Find<HoPlayPort>("int_ho");
  // A tournament's scene is the tournament's to win, and it has no level to raise.
  if (play && play->IsCallTourney()) {
    const Value answer = MessageSend("Request_Logic_CheatCompleteTourneyHo");
    if (answer["result"].Flag()) bus().CallInstantEventHandler("interface:ho_complete", answer);
    return;
  }
  // With no play module, or with no modification on the scene, the request still names a mode:
  // "default".
  std::string mode = play ? play->GetModificationCurrent() : "";
  if (mode.empty()) mode = "default";
  Value params = Record{{"mode", mode}};
  // The key is left out altogether for a plain completion; it is never sent as false.
  if (raise_level) params.Set("increase_ho_level", true);
  const Value answer = MessageSend("Request_Logic_CheatCompleteHo", params);
  if (answer["result"].Flag()) bus().CallInstantEventHandler("interface:ho_complete", answer);
}

void CheatActions::HideSceneButtons() {
  for (const char* button : {"btn_cheater_ho", "btn_cheater_ho_level", "btn_cheater_ho_mode"})
    Show(Find(button), false);
}

void CheatActions::ShowModeOf(const std::string& scene) {
  // Modifications are looked up by the slot without its skin, while the running scene's name comes
  // with it.
  const std::optional<HoModification> stored = database().scenes().GetModificationHoMode(GetSlotNoSkin(scene));
  const std::string mode = stored && stored->mode ? *stored->mode : "empty";
  // The index counts from 1, so "silhouette", at offset 2, gives 3. A mode that is not in kModes
  // leaves the index alone, though the label below still names it.
  if (const auto* found = std::ranges::find(kModes, mode); found != kModes.end())
    mode_index_ = static_cast<int>(found - kModes.begin()) + 1;
  Find("txt_cheater_ho_mode_next").SetRawText(Concat("Next mode: ", mode == "empty" ? "random" : mode));
}

void CheatActions::HoMode() {
  // Steps through the modes in a ring of 1 to 5: 2 % 5 + 1 = 3, and 5 % 5 + 1 = 1 brings "empty"
  // back. The array is then read at one less.
  mode_index_ = mode_index_ % static_cast<int>(kModes.size()) + 1;
  const std::string mode(kModes[mode_index_ - 1]);
  Find("txt_cheater_ho_mode_next").SetRawText(Concat("Next mode: ", mode == "empty" ? "random" : mode));
  // The port gets the mode's own name; "random" is just the label's word for "empty".
  if (auto* play = modules().Find<HoPlayPort>("int_ho")) play->SetModificationHoMode({}, mode);
}

void CheatActions::Zz() {
  Show(Find("btn_cheater_zz"), false);
  // A copy of the name, so that both calls below have it even if interface:zz_hide clears the
  // record in between.
  const std::string zone = seen_.zoom_zone.value_or("");
  MessageSend("Request_Logic_CheatCompleteZz", Record{{"zz_name", zone}});
  bus().CallInstantEventHandler("interface:zz_complete", zone);
  seen_.zoom_zone.reset();
}

void CheatActions::Quest() {
  Show(Find("btn_cheater_quest"), false);
  MessageSend("Request_Logic_CheatCompleteQuest", Record{{"name", seen_.quest.value_or("")}});
  seen_.quest.reset();
  // Leaves the dialog by running the tap of its exit button, so it closes the way a player's tap
  // closes it.
  taps().GetTapTrigger("btn_int_dialog_quest_top_exit")();
}

void CheatActions::DailyQuest() {
  Show(Find("btn_cheater_daily_quest"), false);
  MessageSend("Request_Logic_CheatCompleteDailyQuest", Record{{"name", seen_.daily_quest.value_or("")}});
  seen_.daily_quest.reset();
  taps().GetTapTrigger("btn_int_dialog_daily_quest_top_exit")();
}

void CheatActions::CraftItem() {
  // Needs both an item on offer and a core that defines this message. The record is not cleared
  // here, so the same item can be crafted again while the offer stands.
  if (!seen_.craft_item || !Qm<QmMessages>().IsDefined("Request_Logic_CheatCraft")) return;
  const Value answer = MessageSend("Request_Logic_CheatCraft", Record{{"name", *seen_.craft_item}});
  // A granted craft puts its gains in the reward queue, which is run at once; a refused one leaves
  // the queue alone.
  if (answer["result"].Flag()) logic().rewards().ExecuteRewardQueueExternal();
}

// Deletes the cooldown documents directly, whereas DropCooldownsInCore asks the core to do it and
// uses the room's name for the trace alone.
void CheatActions::HoEventDropCooldowns() { documents().Run(DbQuery::DeleteAll("player/event_ho_cooldowns")); }

void CheatActions::DropCooldownsInCore(const std::string& room) {
  trace().Write(Concat("[cheat] DropEventHOCooldowns", room));
  Qm<QmCheat>().DropEventHOCooldowns();
}

void CheatActions::Reset() {
  // Subscribers are told to let go before the command goes out, so the order of these two lines
  // matters.
  bus().CallEventHandler("unsubscribe");
  MessageSend("Command_Application_Reset");
}

void CheatActions::DisableSave() {
  MessageSend("Command_Application_DisableSave", Record{});
  // The button goes after one press, since no action here turns saving on again.
  Show(Find("btn_cheater_disable_save"), false);
}

void CheatActions::John() {
  // An empty state counts as off, so the first press gives 1, and later ones alternate between 0
  // and 1. The state has a value from here on, which the request below relies on.
  bot_state_ = bot_state_ == 1 ? 0 : 1;
  PaintJohn();
  MessageSend("Request_Logic_CheatBot", Record{{"cheat", *bot_state_}});
}

void CheatActions::PaintJohn() { Find("spr_cheater_john_bg").SetColor(Color::Grey(bot_state_.value_or(0))); }

void CheatActions::Ghost() {
  catchables_on_ = !catchables_on_;
  Find("spr_cheater_ghost_bg").SetColor(catchables_on_ ? kGreen : kWhite);
  Show(Find("btn_cheater_ghost_groupe"), catchables_on_);
  // Switching the ghosts off also folds the group list, whose button has just been hidden;
  // switching them on leaves the list closed until its button is pressed.
  if (!catchables_on_) ShowGroupList(false);
  StoreCatchableSwitch();
}

void CheatActions::StoreCatchableSwitch() {
  // Without a state for the event the switch changes the buttons only. A stored switch is read
  // again by the panel when the album next opens.
  if (CatchableCheatState* state = CatchableCheatOf(Int<CollectionOperations>(), seen_.catchable_event.value_or("")))
    state->on = catchables_on_;
}

// Flag, colour and list change together here, so GhostGroupe can toggle by the flag alone.
void CheatActions::ShowGroupList(bool shown) {
  group_list_on_ = shown;
  Find("spr_cheater_ghost_groupe_bg").SetColor(shown ? kGreen : kWhite);
  Show(Find("hub_cheater_ghost_groupe"), shown);
}

// Hides the controls without touching the stored switch or the groups, so reopening the album for
// the same event can bring the group button back.
void CheatActions::CloseCatchables() {
  seen_.catchable_event.reset();
  ShowGroupList(false);
  Show(Find("btn_cheater_ghost"), false);
  Show(Find("btn_cheater_ghost_groupe"), false);
}

// Toggles the list, then adds rows for the groups that the event's state does not know yet. Rows
// are built on demand, and a group starts enabled.
void CheatActions::GhostGroupe() {
  ShowGroupList(!group_list_on_);
  const std::string event = seen_.catchable_event.value_or("");
  CatchableCheatState* state = CatchableCheatOf(Int<CollectionOperations>(), event);
  if (!state) return;
  const Value groups = documents().Run(DbQuery::FindAll(Concat("ghosts_", event)).Select("group")).result;
  int added = 0;
  for (const Value& each : groups.Items()) {
    const std::string group = each.Text();
    // Each new group is entered in the map at once, so one shared by several ghosts gets a single
    // row, and a later press does not build it again or undo its setting.
    if (state->groups.contains(group)) continue;
    state->groups[group] = true;
    const Object row = Find("obj_cheater_ghost_groupe").Clone(Concat("_", group)).AttachTo("hub_cheater_ghost_groupe");
    // New rows stand 21 apart: the first at 0, the second at 21, the third at 42.
    row.SetShown(true).SetY(kGroupRowStep * added++);
    // The group is captured by value, as the press comes long after this loop's string is gone.
    row.SetHandler(Trigger::kPress, [this, group] { GhostGroupeClick(group); });
    // The parts of the clone are found by the same suffix that the clone was given, so the two
    // must match.
    Find(Concat("spr_cheater_ghost_groupe_", group)).SetColor(kGreen);
    Find(Concat("txt_cheater_ghost_groupe_text_", group)).SetText(Concat("str_int_albumghosts_tab_", group));
  }
}

void CheatActions::GhostGroupeClick(const std::string& group) {
  CatchableCheatState* state = CatchableCheatOf(Int<CollectionOperations>(), seen_.catchable_event.value_or(""));
  if (!state) return;
  // Reading through the brackets adds a missing group as false, so a click on one would enable it.
  const bool enabled = !state->groups[group];
  state->groups[group] = enabled;
  Find(Concat("spr_cheater_ghost_groupe_", group)).SetColor(enabled ? kGreen : kWhite);
}

void CheatActions::SendMail() {
  trace().Write("[SendMail] click 'U' ");
  auto* mail = modules().Find<MailModel>("model_mail");
  if (!mail) return;
  const MailSender sender{.name = Concat("John_", random().Int(1, 9999)),
                          .level = kLetterSenderLevel,
                          .photo = std::string(random().Pick(kLetterPhotos))};
  // The draw sets the size of the list first; a draw of 0 sends a letter with no attachments and
  // skips the loop.
  std::vector<MailAttachment> attachments(random().Int(0, kMostLetterAttachments));
  for (MailAttachment& attachment : attachments)
    attachment = {.item = std::string(random().Pick(kLetterItems)), .count = random().Int(1, 9)};
  mail->CreateLocalMessage(sender, "#mail_tournament_reward_header#",
                           "This is test local message: #mail_tournament_reward# END", attachments);
}

void CheatActions::Video_Test() {
  const Value answer = MessageSend("Request_RewardedVideo_IsAvailable");
  trace().Write(Concat("[Video_Test] available: ", answer.Describe()));
  if (!answer["result"].Flag()) return;
  MessageSend("Command_RewardedVideo_PlayAd");
  // The id is kept for OnAdClosed, which drops the subscription at its first call so that one ad
  // is reported once.
  ad_closed_ =
      messages().Subscribe("Event_RewardedVideo_OnAdClosed", [this](const Value& params) { OnAdClosed(params); });
}

void CheatActions::OnAdClosed(const Value& params) {
  messages().Unsubscribe("Event_RewardedVideo_OnAdClosed", ad_closed_);
  trace().Write(Concat("[Video_Test] Event_RewardedVideo_OnAdClosed ", params.Describe()));
  Qm<QmLog>().Send("rewarded_video.IronSource.Test.end",
                   Record{{"v", 0}, {"rvselection", params["result"]}, {"rvwatched", 2}, {"rvpossible", 5}});
}

void CheatActions::InterfaceOrientation() {
  const std::string orientation(random().Pick(kOrientations));
  trace().Write(Concat("cheater [private.InterfaceOrientatio] orient: ", orientation));
  // The framework turns before the event goes out, so its handlers run with the new orientation
  // set. The draw may repeat the present side, and then nothing visibly changes.
  framework().SetOrientation(orientation);
  bus().CallInstantEventHandler("interface:orientation", Record{{"orientation", orientation}});
}

}  // namespace curio::devtools
