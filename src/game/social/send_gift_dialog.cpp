/*
 * Publishes the show and hide operations of the gift confirmation and fills its window at each
 * opening. A show request goes through window_.Show to Fill, which binds the two buttons to the
 * opener's actions, subscribes to the player's stats and lays out the price. UpdateGifts draws the
 * owned gifts both then and whenever the stats message arrives. Close hides the window and ends
 * the subscription.
 */
#include "game/social/send_gift_dialog.h"

#include "game/database/item_queries.h"
#include "game/ports/social.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::social {
namespace {

constexpr char kPriceButton[] = "btn_int_dialog_send_gift_bot_close";
constexpr double kTopOffset = 50;
constexpr double kGroupMargin = 40;

struct CurrencyLook {
  std::string_view currency;
  std::string_view clip;
  double scale;
};
constexpr CurrencyLook kLooks[] = {
    {"diamond", "icon_diamonds", 1}, {"coin", "icon_coins", 1}, {"gift", "icon_gift", 0.5}};

}  // namespace

void SendGiftDialog::Init() {
  window_.Init([this] { Close(); });
  SocialOperations& social = Int<SocialOperations>();
  social.DialogSendGiftShow = [this](const ItemPrice& price, Action accept, Action reject) {
    // A request that comes while the window is open is dropped, not queued: neither of its actions
    // is kept or run.
    if (!window_.IsOpen()) window_.Show([this, price, accept, reject] { Fill(price, accept, reject); });
  };
  social.DialogSendGiftHide = [this] { Close(); };
}

void SendGiftDialog::Fill(const ItemPrice& price, Action accept, Action reject) {
  // A given reject action replaces Close, so the opener must then hide the dialog itself through
  // DialogSendGiftHide. The price button below follows the same rule with accept.
  taps().SetTapTrigger("btn_int_dialog_send_gift_top_exit", reject ? reject : Action([this] { Close(); }));
  SubscribeToMessage("Event_Logic_PlayerStatsChanged", &SendGiftDialog::OnStatsChanged);
  taps().SetTapTrigger(kPriceButton, accept ? accept : Action([this] { Close(); }));
  window_.Part("txt", "top_header").SetText("str_int_dialog_send_gift_top_header");
  window_.Part("txt", "mid_description").SetText("str_int_dialog_send_gift_mid_description");
  window_.Part("obj", "mid_price").AttachTo(window_.Part("obj", "mid"));
  UpdateGifts();
  window_.FormTop({{"description", 84}, {"price", 90}}, {.offset_top = kTopOffset});

  window_.Part("grd", "bot_close_bg").SetResource("assets/content/interface/int_common_new/grd_dialog_bot_button_2");
  window_.Part("spr", "bot_close_focus")
      .SetResource("assets/content/interface/int_common_new/grd_dialog_bot_button_light");
  const Object icon = window_.Part("spr", "bot_close_icon");
  icon.SetResource("assets/content/interface/common/currency").SetShown(true);
  for (const CurrencyLook& look : kLooks) {
    // A currency outside kLooks matches nothing and leaves the icon's clip and scale as they were.
    if (look.currency == price.currency) icon.SetClip(look.clip).SetPlaying(true).SetScale(look.scale);
  }
  window_.Part("txt", "bot_close").SetText("str_int_dialog_send_gift_bot_close");
  window_.Part("txt", "bot_close_count").SetText(FormattingNumber(price.count)).SetShown(true);
  const double width = layout().IconTextForm(
      {RowEntry(window_.Part("txt", "bot_close")), RowEntry(icon), RowEntry(window_.Part("txt", "bot_close_count"))});
  layout().SetButtonWidth(kPriceButton, width);
}

void SendGiftDialog::UpdateGifts() {
  // The count is read from the database and not from the message, which is why OnStatsChanged
  // needs no payload.
  const int gifts = database().items().GetItemCount("gift");
  window_.Part("txt", "mid_price_gift_count").SetParam(0, FormattingNumber(gifts));
  const double width = layout().IconTextForm(
      {RowEntry(window_.Part("spr", "mid_price_gift_icon")), RowEntry(window_.Part("txt", "mid_price_gift_count"))});
  window_.Part("obj", "mid_price_gift").SetX(0);
  // The background follows the row and keeps its height: an icon and count 100 wide get a
  // background of 140.
  window_.Part("spr", "mid_price_gift_bg")
      .SetSize(width + kGroupMargin, window_.Part("spr", "mid_price_gift_bg").DrawnHeight());
}

void SendGiftDialog::Close() {
  window_.Hide([this] { UnsubscribeFromMessage("Event_Logic_PlayerStatsChanged", &SendGiftDialog::OnStatsChanged); });
}

}  // namespace curio::social
