/*
 * Moves the player between the map and the full screens and minigames. An opener loads the module
 * if needed, freezes the window queue and switches the room; the room then reports back through an
 * OpenBeg method, which thaws the queue and shows the exit button. A closer hides that button and,
 * unless told to stay, returns to the saved room, and the CloseEnd report brings the heads-up
 * buttons back. The flag leaving_ carries the closer's intent to that report, and present_
 * remembers the outcome of each load.
 */
#include "game/ui/screens.h"

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/hud.h"
#include "game/ports/logic.h"
#include "game/ports/puzzles.h"
#include "game/ports/qm.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/heads_up.h"
#include "game/ui/window_queue.h"

namespace curio {

std::string PathOfScreen(std::string_view screen) {
  // This folder lacks the "int_" that the module name has. For the others both agree: "int_map"
  // gives "assets/content/interface/int_map/mod_int_map".
  if (screen == "int_player_room") return "assets/content/player_room/mod_int_player_room";
  return Concat("assets/content/interface/", screen, "/mod_", screen);
}

bool Screens::ScreenAdd(std::string_view screen, std::string_view path) {
  return Add(screen, path.empty() ? PathOfScreen(screen) : std::string(path), "interface:screen_loaded");
}

bool Screens::ScreenOpen(std::string_view screen, std::string_view path) {
  if (!ScreenAdd(screen, path)) return false;
  LeaveMap("ScreenOpen");
  bus().CallEventHandler("interface:opn_screen");
  Enter(screen);
  return true;
}

void Screens::ScreenOpenBeg(std::string_view name) { Arrive(Concat("int_", name), "ScreenOpenBeg"); }

void Screens::ScreenClose(bool stay) {
  leaving_ = true;
  Int<HudOperations>().ButtonExitHide();
  if (stay) return;
  // Without a logic module the room is left as it is.
  if (auto* logic = modules().Find<LogicPort>("logic")) logic->GotoSavedRoom();
}

void Screens::ScreenCloseEnd() {
  // A room that closes without a closer leaves the buttons hidden.
  if (leaving_) heads_up().ButtonsShow();
  leaving_ = false;
}

bool Screens::MinigameAdd(std::string_view minigame) {
  return Add(minigame, Concat("assets/minigames/", minigame, "/mod_", minigame), "interface:minigame_loaded");
}

bool Screens::MinigameOpen(std::string_view minigame) {
  if (!MinigameAdd(minigame)) return false;
  LeaveMap("MinigameOpen");
  Enter(minigame);
  return true;
}

void Screens::MinigameOpenBeg(std::string_view name) { Arrive(Concat("mg_", name), "MinigameOpenBeg"); }

bool Screens::PlayerOpen() { return OpenWithoutTopPanel("int_player"); }

bool Screens::IsPlayerOpened() const { return Int<ScreenHooks>().Is_Player_Opened(); }

bool Screens::InventoryOpen() {
  if (!ScreenOpen("int_inventory")) return false;
  Int<HudOperations>().PanelTopShow();
  Int<HudOperations>().PanelTop_PanelEssenceShow();
  return true;
}

void Screens::InventoryClose() {
  ScreenClose();
  Int<HudOperations>().PanelTop_PanelEssenceHide();
}

bool Screens::IsInventoryOpened() const { return Int<ScreenHooks>().Is_Inv_Opened(); }

bool Screens::MapOpen() {
  // The flag is set before the opening starts, so handlers that run during ScreenOpen already see
  // the map as opened. The second ScreenAdd, inside ScreenOpen, is answered from present_ and
  // loads nothing.
  map_opened_ = ScreenAdd("int_map");
  return ScreenOpen("int_map");
}

void Screens::MapClose(bool stay) {
  map_opened_ = false;
  ScreenClose(stay);
}

bool Screens::PlayerRoomOpen() { return OpenWithoutTopPanel("int_player_room"); }

bool Screens::IsPlayerRoomOpened() const { return Int<ScreenHooks>().Is_PR_Opened(); }

bool Screens::IsCustomPlayerRoomOpened() const { return Int<ScreenHooks>().IsCustomPROpened(); }

bool Screens::Is_PanelRooms_Opened() const { return Int<ScreenHooks>().PanelRoomsOpened(); }

bool Screens::MonthlyTasksOpen() {
  monthly_tasks_opened_ = ScreenAdd("int_monthly_tasks");
  return ScreenOpen("int_monthly_tasks");
}

void Screens::MonthlyTasksClose() {
  monthly_tasks_opened_ = false;
  ScreenClose();
}

bool Screens::PuzzleOpen(std::string_view puzzle) {
  if (!ScreenOpen("int_puzzle")) return false;
  // The dialog is optional: without it the puzzle still opens and its start is still logged.
  if (auto* settings = modules().Find<PuzzleRewardSettingsPort>("int_dialog_puzzle_settings_reward")) {
    settings->Show(std::string(puzzle));
  }
  Qm<QmLog>().Send(Concat("puzzle.start.", puzzle), Record{{"v", 1}});
  return true;
}

bool Screens::IsPuzzleOpened() const { return Int<ScreenHooks>().Is_Puzzle_Opened(); }

bool Screens::Add(std::string_view name, std::string_view path, std::string_view loaded_event) {
  if (!IsPlainName(name)) return false;
  // The entry goes in as false before the load, so a failure is remembered too and a missing
  // screen is looked for only once. Names refused above leave no entry.
  const auto [entry, is_first_try] = present_.emplace(name, false);
  if (!is_first_try) return entry->second;
  // The path is tested first because a module of that name may be loaded that is no screen, such as a control.
  Module* module = modules().CanLoad(path) ? modules().Load(path, name) : nullptr;
  if (!module) return false;
  // Set before Init, so that a request for the same screen made from within Init is answered with
  // true.
  entry->second = true;
  module->Init();
  bus().CallInstantEventHandler(loaded_event, name);
  return true;
}

bool Screens::OpenWithoutTopPanel(std::string_view screen) {
  // Tested before the panel is touched, so that a missing screen does not cost the player the top
  // panel.
  if (!ScreenAdd(screen)) return false;
  Int<HudOperations>().PanelTopHide();
  return ScreenOpen(screen);
}

void Screens::LeaveMap(std::string_view step) {
  // Within this class only Arrive lifts the freeze, so a screen's room has to report its opening
  // or the window queue stays frozen.
  Freeze(true, step);
  if (auto* logic = modules().Find<LogicPort>("logic")) logic->AutoLoot();
}

void Screens::Enter(std::string_view room) {
  heads_up().ButtonsHide();
  // Not through `cmn`, which would remember the map room as the previous one.
  scene().rooms().SwitchTo(room, /*fade=*/true);
}

void Screens::Arrive(const std::string& room, std::string_view step) {
  Freeze(false, step);
  bus().CallEventHandler("interface:opn_" + room);
  Int<HudOperations>().ButtonExitShow(room);
  // After a closer with `stay`, the next room arrives with the flag still set. Clearing it keeps a
  // later CloseEnd from showing the buttons over that room.
  leaving_ = false;
}

void Screens::Freeze(bool frozen, std::string_view step) {
  window_queue().FreezeWindowQueue(frozen);
  cmn().log().DbgLog(Concat("[int.", step, "] FreezeWindowQueue= ", frozen ? "true" : "false"));
}

}  // namespace curio
