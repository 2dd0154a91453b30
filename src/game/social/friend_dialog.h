#pragma once

#include <string>

#include "game/logic/access.h"
#include "game/ports/social.h"
#include "game/social/found_list.h"
#include "game/ui/dialog_window.h"

namespace curio::social {

// "int_dialog_friend": finds other players by id or by name and lists them (FoundList), each with a button that asks
// them to be friends. It shows the player's own id to pass on. On a phone the input is locked while results show.
class FriendDialog : public GameModule, public FriendSearchPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  bool IsFindUser() const override { return find_user_; }

 private:
  void Show();
  // The player's id as text; empty while not connected.
  std::string GetOurId() const;
  void StartTyping(Action on_cancel);
  void CheckLengthName();
  void PollInput();
  void BtnFindClick();
  bool IsRefused(const std::string& text) const;
  void Refuse();
  void Hide();
  void Close();
  void SetStateTutorialComplete(const Value& quest);

  DialogWindow window_{context(), "int_dialog_friend"};
  FriendSearchState state_;
  FoundList list_{context(), state_};
  bool find_user_ = false;
  bool tutorial_complete_ = false;
  double current_w_ = 0;
  double previous_w_ = 0;
  double field_x_ = 0;
  int most_chars_ = 0;
};

}  // namespace curio::social
