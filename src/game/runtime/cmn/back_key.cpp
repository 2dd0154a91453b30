/*
 * Turns a press of the back key into one action, chosen by what stands on top: the guide's text,
 * then an open window, then whatever the prefix of the current room's name points to.
 * AndroidBackPressed reads the room and the window and hands them to one of the Leave methods,
 * which act through the ports of other modules. When a window cannot be hidden or a map room has
 * no exit, the press becomes a request to quit.
 */
#include "game/runtime/cmn/back_key.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/ports/boxes.h"
#include "game/ports/interface.h"
#include "game/ports/logic.h"
#include "game/ports/quests.h"
#include "game/ports/scenes.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {

// These must be seen through to their end.
constexpr std::string_view kUnclosableWindows[] = {"int_dialog_content_download", "int_dialog_puzzle_end",
                                                   "int_dialog_puzzle_settings_reward"};

}  // namespace

void BackKey::AndroidBackPressed() {
  if (!enabled_) return;
  // Goes out for each press while the key is enabled, even for one that then closes nothing.
  bus().CallInstantEventHandler("interface:android_back_pressed");

  const std::string room = scene().rooms().current();
  // The prefix picks the branch only when neither the guide nor a window takes the press:
  // "int_inventory" has to give "int" to reach LeaveScreen.
  const std::string prefix = GetObjectPrefix(room);
  // Between two levels no window can be open, nor is there anyone to ask.
  const auto& window_shown = Int<InterfaceOperations>().GetWindowShown;
  const std::string window = window_shown.IsPublished() ? window_shown() : std::string();
  // The menu level has no game logic.
  if (auto* logic = modules().Find<LogicPort>("logic")) logic->FindEffectHideImmediately();

  // The guide's text stands over the windows and the room, and the key ends it as a tap does.
  const QuestOperations& guide = Int<QuestOperations>();
  // IsPublished is asked first, since the guide's port may have nobody behind it in the current
  // level.
  if (guide.IsGuideShow.IsPublished() && guide.IsGuideShow()) {
    guide.GuideTap();
  } else if (!window.empty()) {
    LeaveWindow(window);
  } else if (prefix == "int") {
    LeaveScreen(room);
  } else if (prefix == "rm") {
    LeaveMapRoom(room);
  } else if (auto* play = modules().Find<HoPlayPort>("int_ho"); play && prefix == "ho") {
    play->LeaveConfirm();
  }
}

void BackKey::LeaveWindow(const std::string& window) {
  std::string quest_state;
  // For other windows the state stays empty, so neither test on it below matches and `blocked`
  // alone decides.
  if (window == "int_dialog_quest") quest_state = Int<QuestOperations>().GetStateDialogQuest();
  if (window == "int_dialog_daily_quest") quest_state = Int<QuestOperations>().GetStateDialogDailyQuest();

  const bool blocked = std::ranges::count(kUnclosableWindows, window) > 0 || cmn().waiting().IsWaitingClose();
  // The exact test must come first: "QS_Available" also contains "_Available" and would otherwise
  // close the window. A longer state that contains "_Available" closes its window even while
  // `blocked` is set.
  if (quest_state == "QS_Available") {
    ShowQuestIsMandatory();
  } else if (Contains(quest_state, "_Available") || !blocked) {
    CloseTopWindow();
  } else {
    trace().Write(Concat("[AndroidBackPressed] ", window, " stays open"));
  }
}

void BackKey::CloseTopWindow() {
  if (!Int<InterfaceOperations>().HideWindowShown()) device().RequestQuit();
}

void BackKey::ShowQuestIsMandatory() {
  CommonDialogParams box;
  box.id_header = "str_int_dialog_common_information_top_header_questmandatory";
  box.id_description = "str_int_dialog_common_information_mid_description_questmandatory";
  // Passes the same kind and the same "empty" as the show below, so that both calls speak of one
  // box.
  box.trigger = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "empty"); };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", box);
}

void BackKey::LeaveScreen(const std::string& screen) {
  const ScreenHooks& hooks = Int<ScreenHooks>();
  // An open panel, avatar or popup uses up the press, and the screen itself is left by a later
  // one. When it is closed, the chain falls through to the last branch, which looks the module up
  // by the screen's own name.
  if (screen == "int_player_room" && hooks.PanelRoomsOpened()) {
    hooks.PanelRoomsHide();
  } else if (screen == "int_player" && hooks.PlayerAvatarShowed()) {
    hooks.PlayerAvatarHide();
  } else if (screen == "int_inventory" && hooks.Inventory_PopupShowed()) {
    hooks.Inventory_PopupHide(/*at_once=*/false);
  } else if (auto* module = modules().Find<ScreenModule>(screen)) {
    module->ExitTap();
  }
}

void BackKey::LeaveMapRoom(const std::string& room) {
  auto* logic = modules().Find<LogicPort>("logic");
  // Without game logic the press is dropped, with no request to quit.
  if (!logic) return;
  if (const std::optional<std::string> exit = logic->GetExitRoom(room)) {
    logic->GotoRm(*exit);
  } else {
    device().RequestQuit();
  }
}

}  // namespace curio
