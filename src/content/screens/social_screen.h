#pragma once

#include <string>

#include "base/value.h"
#include "game/logic/access.h"
#include "game/ports/screens.h"
#include "game/ports/updatable.h"
#include "game/runtime/event_bus.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::content {

// "int_social": the player's friends, the players who ask to be friends, and what can be done for the friend chosen
// in the list. It offers the friend list and its panel of requests to the dialogs and tutorials through `ScreenHooks`,
// and fires "int_social:button_tapped" at each tap on one of its buttons.
class SocialScreen : public GameModule, public ScreenModule, public Updatable {
 public:
  static constexpr std::string_view kName = "int_social";

  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override;
  void Update() override;

 private:
  void PublishHooks();
  void SetButton(std::string_view button, Action action);
  void Opened();
  void Refresh();
  void FillFriends();
  void FillRequests();
  void Choose(const Value& user_id);
  void FillCard();
  void ShowLoginButton();

  void PanelRequestShow();
  void PanelRequestHide();
  void Accept(const Value& user_id);
  void WriteLetter();
  void ReadPostcard() const;
  void SendGift();
  void SendItem();
  void Trade();
  // Runs `then` once, when the window closes.
  void WhenClosed(EventToken& token, std::string_view window, Action then);
  // The parameters fill the text's {0} and {1}.
  void ShowNote(std::string_view text, Value param0 = {}, Value param1 = {}) const;

  ScrollList friends_{context(), "int_social_lft_friends_list"};
  ScrollList requests_{context(), "int_social_lft_requests_panel_list"};
  EventToken trade_closed_;      // leads back here once the trade that this screen opened closes
  EventToken send_item_closed_;  // shows the sent item's counts again
  Value chosen_;                 // the user id of the friend whose card is shown
  bool opened_ = false;
  bool panel_shown_ = false;
  int request_count_ = 0;
};

}  // namespace curio::content
