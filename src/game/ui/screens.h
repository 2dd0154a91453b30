#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/ui/access.h"

namespace curio {

// Where the module of a full screen is loaded from.
std::string PathOfScreen(std::string_view screen);

// Opens and closes the full screens and minigames, which are rooms that take the place of the map (see ScreenModule).
//
// Every opener answers false, and changes nothing, when the content has no such screen. With `stay`, a closer leaves it
// to the caller to go on to another room.
class Screens : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // Loads the screen once a level. The name may come from outside: one that is not a plain name counts as absent.
  bool ScreenAdd(std::string_view screen, std::string_view path = {});
  bool ScreenOpen(std::string_view screen, std::string_view path = {});
  // The screen's room has opened. `name` is without "int_".
  void ScreenOpenBeg(std::string_view name);
  void ScreenClose(bool stay = false);
  // The screen's room has closed. The heads-up display returns if it was left through a closer.
  void ScreenCloseEnd();

  bool MinigameAdd(std::string_view minigame);
  bool MinigameOpen(std::string_view minigame);
  // `name` is without "mg_".
  void MinigameOpenBeg(std::string_view name);
  void MinigameClose() { ScreenClose(); }
  void MinigameCloseEnd() { ScreenCloseEnd(); }

  bool PlayerOpen();
  void PlayerClose() { ScreenClose(); }
  void PlayerCloseEnd() { ScreenCloseEnd(); }
  bool IsPlayerOpened() const;

  bool InventoryOpen();
  void InventoryClose();
  void InventoryCloseEnd() { ScreenCloseEnd(); }
  bool IsInventoryOpened() const;

  bool MapOpen();
  void MapClose(bool stay = false);
  void MapCloseEnd() { ScreenCloseEnd(); }
  bool IsMapOpenend() const { return map_opened_; }

  bool LaboratoryOpen() { return ScreenOpen("int_laboratory"); }
  void LaboratoryClose(bool stay = false) { ScreenClose(stay); }
  void LaboratoryCloseEnd() { ScreenCloseEnd(); }

  bool SocialOpen() { return ScreenOpen("int_social"); }
  void SocialClose() { ScreenClose(); }
  void SocialCloseEnd() { ScreenCloseEnd(); }

  bool EventOpen() { return ScreenOpen("int_event"); }
  void EventClose() { ScreenClose(); }
  void EventCloseEnd() { ScreenCloseEnd(); }

  bool TourneyOpen() { return ScreenOpen("int_tourney"); }
  void TourneyClose() { ScreenClose(); }
  void TourneyCloseEnd() { ScreenCloseEnd(); }

  bool TourneyTopOpen() { return ScreenOpen("int_tourney_top"); }
  void TourneyTopClose() { ScreenClose(); }
  void TourneyTopCloseEnd() { ScreenCloseEnd(); }

  bool PlayerRoomOpen();
  void PlayerRoomClose() { ScreenClose(); }
  void PlayerRoomCloseEnd() { ScreenCloseEnd(); }
  bool IsPlayerRoomOpened() const;
  bool IsCustomPlayerRoomOpened() const;
  bool Is_PanelRooms_Opened() const;

  bool MonthlyTasksOpen();
  void MonthlyTasksClose();
  void MonthlyTasksCloseEnd() { ScreenCloseEnd(); }
  bool MonthlyTasksIsOpened() const { return monthly_tasks_opened_; }

  bool PuzzleOpen(std::string_view puzzle);
  void PuzzleClose() { ScreenClose(); }
  void PuzzleCloseEnd() { ScreenCloseEnd(); }
  bool IsPuzzleOpened() const;

  bool PuzzleCollectionOpen() { return ScreenOpen("int_puzzle_collection"); }
  void PuzzleCollectionClose() { ScreenClose(); }
  void PuzzleCollectionCloseEnd() { ScreenCloseEnd(); }
  bool IsPuzzleCollectionOpened() const { return false; }

 private:
  bool Add(std::string_view name, std::string_view path, std::string_view loaded_event);
  bool OpenWithoutTopPanel(std::string_view screen);
  void LeaveMap(std::string_view step);
  void Enter(std::string_view room);
  void Arrive(const std::string& room, std::string_view step);
  void Freeze(bool frozen, std::string_view step);

  std::map<std::string, bool, std::less<>> present_;  // of those whose load was tried in this level
  bool leaving_ = false;
  bool map_opened_ = false;
  bool monthly_tasks_opened_ = false;
};

}  // namespace curio
