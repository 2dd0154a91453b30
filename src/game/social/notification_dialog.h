#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/logic/access.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/description_lines.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::social {

// Shows one notification of the notification model: its header and description, the items that come with it, and up
// to two buttons that open a place, close, or run what the sender gave. The tournament's info dialog passes every
// notification that the model opens to DialogNotificationShow; each close asks the model to delete the one shown.
//
// The back key has no close to run over it, and so quits the game, as over the other notices.
class NotificationDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  struct ButtonAction {
    std::string type;
    std::string target;
    Action trigger;
  };

  void DialogNotificationShow(const Value& message);
  void Fill(const Value& message);
  double FillRewards(const Value& items);
  void AddReward(const Value& item);
  void FillButtons(const Value& buttons);
  void ButtonPress(int slot);
  void OpenLocation(const std::string& target);
  void Close();

  DialogWindow window_{context(), "int_dialog_notification"};
  DescriptionLines description_{context(), "int_dialog_notification", DescriptionLines::BackArrow::kDown};
  ScrollList rewards_{context(), "int_dialog_notification_mid_reward_items"};
  Value shown_;  // the notification on show, which its close reports
  std::array<std::optional<ButtonAction>, 2> buttons_;
};

}  // namespace curio::social
