#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/geometry.h"
#include "game/ports/collections.h"

namespace curio {

// The module "cheater", the developers' cheat panel.
class CheaterPort {
 public:
  virtual ~CheaterPort() = default;

  // A small button, known by `name`, inside someone else's window. It is made only while the cheats are on, and a
  // second one of a name that exists changes nothing.
  virtual void AddBtnIncrease(std::string_view name, std::string_view parent, Action on_tap, Vec2 position,
                              double z) = 0;
  virtual void DelBtnIncrease(std::string_view name) = 0;
  virtual void DelAllBtnIncrease() = 0;

  // Lays a hidden placeholder over a locked map object, a press on which owns it.
  virtual void AddCheatUnlockMapObj(std::string_view main_name, std::string_view object) = 0;

  // A numbered line of the panel's own log window.
  virtual void LogTrace(std::string_view text) = 0;
  virtual void ClearLog() = 0;
  // Apply the time entry and the item entry.
  virtual void SetDebugTime() = 0;
  virtual void GetItems() = 0;
};

// The module "review", the screenshot review tool.
class ReviewPort {
 public:
  virtual ~ReviewPort() = default;

  // While a note is being typed.
  virtual bool IsReviewTextEditing() = 0;
  virtual void UnsubscribeCheatKeyPressed() = 0;
};

// The screens and dialogs with a text field, whose typing the cheat panel's hot keys must leave alone. Each answers
// true while its field is being edited.
class PlayerNameEntryPort {  // "int_player"
 public:
  virtual ~PlayerNameEntryPort() = default;
  virtual bool IsPlayerNameEditing() = 0;
};
class FriendSearchPort {  // "int_dialog_friend"
 public:
  virtual ~FriendSearchPort() = default;
  virtual bool IsFindUser() = 0;
};
// "int_social", "int_inventory", "int_laboratory", "int_dialog_puzzle_settings_reward",
// "int_dialog_invite_friend_facebook"
class FilterEntryPort {
 public:
  virtual ~FilterEntryPort() = default;
  virtual bool IsFilterEditing() = 0;
};
class RoomNameEntryPort {  // "int_prm_top"
 public:
  virtual ~RoomNameEntryPort() = default;
  virtual bool IsRoomNameEditing() = 0;
};

// The developer's switches of an event's catchables, which the cheat panel writes by the event's name; null for an
// event that has no catchables.
inline CatchableCheatState* CatchableCheatOf(CollectionOperations& operations, std::string_view event) {
  if (event == "halloween") return &operations.halloween_ghost_cheat;
  if (event == "christmas") return &operations.christmas_ghost_cheat;
  if (event == "spring") return &operations.spring_ghost_cheat;
  return nullptr;
}

}  // namespace curio
