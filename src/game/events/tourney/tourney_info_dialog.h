#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/logic/access.h"
#include "game/ports/events.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/description_lines.h"

namespace curio::events {

// "int_dialog_tourney_info": a notice of the tournament, with a header, a description that scrolls line by line when
// it is long, and one button that closes it. It opens at once over what is shown.
//
// It also carries the game's notices to the notification dialog: "notificationgame:event_show_message" reaches it
// through this dialog alone.
class TourneyInfoDialog : public GameModule {
 public:
  static constexpr double kDescriptionMargins = 30;

  using GameModule::GameModule;

  void Init() override;

 private:
  struct ButtonSlot {
    std::string type;
    std::string target;
    Action trigger;
  };

  void DialogTourneyInfoShow(const TourneyNotice& data);
  void Fill(const TourneyNotice& data);
  void SetButtons(const std::vector<Value>& buttons);
  void ClickButton(int slot);
  void Hide();

  DialogWindow window_{context(), "int_dialog_tourney_info"};
  DescriptionLines description_{context(), "int_dialog_tourney_info"};
  std::array<std::optional<ButtonSlot>, 2> slots_;
};

}  // namespace curio::events
