#pragma once

#include <cstdint>
#include <string>

#include "base/callback.h"
#include "base/value.h"
#include "game/ports/item_price.h"
#include "game/ports/operation.h"

namespace curio {

// The game's own friend on the social network, who keeps the travellers' lodge.
inline constexpr std::int64_t kBotFriendId = -2;

// The friend search, "int_dialog_friend", to the developer tools, which leave its typing alone.
class FriendSearchPort {
 public:
  virtual ~FriendSearchPort() = default;
  // From its show until its hide begins.
  virtual bool IsFindUser() const = 0;
};

struct SocialOperations : OperationGroup {
  Operation<void()> DialogmailShow{this, "int_dialog_mail", "DialogmailShow"};
  Operation<void()> DialogInviteFriendFacebookShow{this, "int_dialog_invite_friend_facebook",
                                                   "DialogInviteFriendFacebookShow"};
  Operation<void()> DialogInviteFriendFacebookHide{this, "int_dialog_invite_friend_facebook",
                                                   "DialogInviteFriendFacebookHide"};
  // The message as the event "notificationgame:event_show_message" carries it.
  Operation<void(const Value& message)> DialogNotificationShow{this, "int_dialog_notification",
                                                               "DialogNotificationShow"};
  Operation<void()> DialogFriendShow{this, "int_dialog_friend", "DialogFriendShow"};
  // {to_userId, to_userName}
  Operation<void(const Value& data)> DialogLetterShow{this, "int_dialog_letter", "DialogLetterShow"};
  Operation<bool()> IsDialogLetterShowed{this, "int_dialog_letter", "IsDialogLetterShowed"};
  Operation<void()> DialogLetterHide{this, "int_dialog_letter", "DialogLetterHide"};
  // Opened by the social screen for a friend. The accept action is the opener's own step, and closes the dialog when it
  // should; a reject action takes the exit button's place.
  Operation<void(const ItemPrice& price, Action accept, Action reject)> DialogSendGiftShow{this, "int_dialog_send_gift",
                                                                                           "DialogSendGiftShow"};
  Operation<void()> DialogSendGiftHide{this, "int_dialog_send_gift", "DialogSendGiftHide"};
  Operation<void(const std::string& item, Action accept, Action reject)> DialogSendItemShow{
      this, "int_dialog_send_item", "DialogSendItemShow"};
  Operation<bool()> IsDialogSendItemShowed{this, "int_dialog_send_item", "IsDialogSendItemShowed"};
  Operation<void()> DialogSendItemHide{this, "int_dialog_send_item", "DialogSendItemHide"};
  // The season's name, which has a record in "trade_item_kids".
  Operation<void(const std::string& event)> DialogTradeShow{this, "int_dialog_trade", "DialogTradeShow"};
  // The parameters of "Event_Social_FacebookLogin".
  Operation<void(const Value& login)> DialogCrossSaveShow{this, "int_dialog_cross_save", "DialogCrossSaveShow"};
};

// The module "int_dialog_invite_friend_facebook".
class InviteDialogPort {
 public:
  virtual ~InviteDialogPort() = default;
  // While the player types into the name filter, which the developer's hot keys leave alone.
  virtual bool IsFilterEditing() const = 0;
};

}  // namespace curio
