/*
 * Binds each social dialog class to an interface name in the catalog that the caller passes in.
 */
#include "game/social/register_modules.h"

#include "game/runtime/catalog.h"
#include "game/social/cross_save_dialog.h"
#include "game/social/friend_dialog.h"
#include "game/social/invite/invite_dialog.h"
#include "game/social/letter_dialog.h"
#include "game/social/mail_dialog.h"
#include "game/social/notification_dialog.h"
#include "game/social/send_gift_dialog.h"
#include "game/social/send_item_dialog.h"
#include "game/social/trade_dialog.h"

namespace curio::social {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<FriendDialog>("int_dialog_friend");
  catalog.AddInterface<LetterDialog>("int_dialog_letter");
  catalog.AddInterface<NotificationDialog>("int_dialog_notification");
  catalog.AddInterface<CrossSaveDialog>("int_dialog_cross_save");
  catalog.AddInterface<InviteDialog>("int_dialog_invite_friend_facebook");
  // The gift, item and trade dialogs pass these same names to their own DialogWindow members, so a
  // name has to change in both places at once.
  catalog.AddInterface<SendGiftDialog>("int_dialog_send_gift");
  catalog.AddInterface<SendItemDialog>("int_dialog_send_item");
  catalog.AddInterface<TradeDialog>("int_dialog_trade");
  catalog.AddInterface<MailDialog>("int_dialog_mail");
}

}  // namespace curio::social
