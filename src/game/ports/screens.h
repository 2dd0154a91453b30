#pragma once

#include <optional>
#include <string>

#include "base/value.h"
#include "game/ports/operation.h"

namespace curio {

// A full screen, a minigame or whatever else the exit button can stand over. It is registered under its room's name.
//
// A screen "int_x" is loaded from "assets/content/interface/int_x/mod_int_x" and has a room "int_x". It calls
// ScreenOpenBeg when that room has opened, leaves through its closer, and calls its close-end when the room has closed.
class ScreenModule {
 public:
  virtual ~ScreenModule() = default;

  // The exit button or the back key was pressed.
  virtual void ExitTap() = 0;
};

// The player's card "int_player", as the avatar picker calls it.
class PlayerScreenPort {
 public:
  virtual ~PlayerScreenPort() = default;
  // Makes that owned avatar the player's and shows it.
  virtual void AvatarChangeAvatar(const std::string& avatar) = 0;
  // After a purchase.
  virtual void AchievementsUpdate() = 0;
};

// What the full screens offer the rest of the game. Screens come with the content and each hook is optional, so none
// names an owner: one that is not published answers false or nothing, and is no miss.
struct ScreenHooks : OperationGroup {
  static constexpr const char* kOptional = "(optional)";

  // Opens the diary at a quest. No screen of the pack has a diary.
  Operation<void(const std::string& quest)> DiaryOpen{this, kOptional, "DiaryOpen"};

  Operation<bool()> Is_Player_Opened{this, kOptional, "Is_Player_Opened"};
  Operation<bool()> PlayerAvatarShowed{this, kOptional, "PlayerAvatarShowed"};
  Operation<void()> PlayerAvatarHide{this, kOptional, "PlayerAvatarHide"};

  Operation<bool()> Is_Inv_Opened{this, kOptional, "Is_Inv_Opened"};
  // The name of the item's object.
  Operation<std::optional<std::string>(const std::string& item)> Inventory_FindItem{this, kOptional,
                                                                                    "Inventory_FindItem"};
  // With `at_once`, no fade.
  Operation<void(bool at_once)> Inventory_PopupHide{this, kOptional, "Inventory_PopupHide"};
  // Whether the word on an item stands over the inventory.
  Operation<bool()> Inventory_PopupShowed{this, kOptional, "Inventory_PopupShowed"};
  // The item whose word stands over the inventory, if any.
  Operation<std::optional<std::string>()> Inventory_PopupItem{this, kOptional, "Inventory_PopupItem"};
  // Tells about the item as a tap on its cell does, on the page that shows it; once the inventory has opened, where it
  // is opening.
  Operation<void(const std::string& item)> Inventory_ShowItem{this, kOptional, "Inventory_ShowItem"};

  Operation<void(int tab)> LaboratoryTabSelect{this, kOptional, "LaboratoryTabSelect"};
  Operation<void(int tab, const std::string& item)> LaboratorySetCurrentItem{this, kOptional,
                                                                             "LaboratorySetCurrentItem"};
  Operation<void(const std::string& recipe)> MarkRecipe{this, kOptional, "MarkRecipe"};

  Operation<Value()> SocialGetFriends{this, kOptional, "SocialGetFriends"};
  Operation<std::optional<std::string>()> SocialGetCurrentPostcardObj{this, kOptional, "SocialGetCurrentPostcardObj"};
  Operation<bool()> SocialIsPanelRequestShowed{this, kOptional, "SocialIsPanelRequestShowed"};
  Operation<void()> SocialPanelRequestShow{this, kOptional, "SocialPanelRequestShow"};
  Operation<void()> SocialPanelRequestHide{this, kOptional, "SocialPanelRequestHide"};

  Operation<std::string()> GetTourneyState{this, kOptional, "GetTourneyState"};
  Operation<bool()> IsDialogEndTourneyShowed{this, kOptional, "IsDialogEndTourneyShowed"};

  Operation<bool()> Is_PR_Opened{this, kOptional, "Is_PR_Opened"};
  Operation<bool()> IsCustomPROpened{this, kOptional, "IsCustomPROpened"};
  Operation<bool()> PanelRoomsOpened{this, kOptional, "PanelRoomsOpened"};
  Operation<void()> PanelRoomsHide{this, kOptional, "PanelRoomsHide"};
  // Turns the open list of rooms to the page that shows the room.
  Operation<void(const std::string& room)> PanelRoomsShowRoom{this, kOptional, "PanelRoomsShowRoom"};
  Operation<bool()> PR_IsVisitFriend{this, kOptional, "PR_IsVisitFriend"};
  Operation<std::string()> GetCurrentPR{this, kOptional, "GetCurrentPR"};
  Operation<bool()> GetPRPanelBotShowRgt{this, kOptional, "GetPRPanelBotShowRgt"};

  Operation<bool()> Is_Puzzle_Opened{this, kOptional, "Is_Puzzle_Opened"};
  Operation<void()> PuzzleCollectionUpdate{this, kOptional, "PuzzleCollectionUpdate"};
  Operation<void()> PuzzleCollectionClickInfo{this, kOptional, "PuzzleCollectionClickInfo"};
};

}  // namespace curio
