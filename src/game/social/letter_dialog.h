#pragma once

#include <cstdint>
#include <optional>

#include "game/logic/access.h"
#include "game/ui/dialog_window.h"

namespace curio::social {

// "int_dialog_letter": a text letter to one friend, handed to the mail model for the next heartbeat. What was typed
// and not sent waits for the next opening to the same friend.
class LetterDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Show(const Value& data);
  // False, filling nothing, when the friend has no record.
  bool FriendInfo_Show(const Value& user_id);
  void Send();
  // With `clear`, the next opening starts empty whoever it is for.
  void Hide(bool clear = false);
  void ClearMessage();

  DialogWindow window_{context(), "int_dialog_letter"};
  bool shown_ = false;
  std::optional<std::int64_t> recipient_;
  bool start_empty_ = false;
};

}  // namespace curio::social
