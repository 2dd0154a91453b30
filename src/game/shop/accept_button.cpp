/*
 * Fills a purchase button in one of two ways. A currency on the constructor's list goes to the
 * shared price widget. For any other, the caption, the present icon and the count are laid out
 * here and the button is fitted to the row. The names of all the objects derive from `button_`.
 */
#include "game/shop/accept_button.h"

#include <algorithm>
#include <utility>

#include "game/ui/layout_helpers.h"
#include "game/ui/object_name.h"
#include "game/ui/widgets/prices.h"

namespace curio::shop {
namespace {

constexpr char kBuyBack[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_2";
constexpr char kBuyFocus[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_light";
constexpr double kIconMargins = 6;

}  // namespace

AcceptButton::AcceptButton(Context& context, std::string button, std::vector<std::string> currencies)
    : UiComponent(context), button_(std::move(button)), currencies_(std::move(currencies)) {}

void AcceptButton::UseBuyLook() const { Find(ObjectName(button_).Part("grd", "_bg")).SetResource(kBuyBack); }

void AcceptButton::Fill(std::string_view caption, const ItemPrice& price) const {
  const ObjectName button(button_);
  Find(button.Part("spr", "_focus")).SetResource(kBuyFocus);
  Find(button.Part("txt")).SetText(caption);
  if (std::ranges::find(currencies_, price.currency) != currencies_.end()) {
    prices().SetButtonPrice(button, price.currency, price.count);
    return;
  }
  const Object icon = Find(button.Part("spr", "_icon"));
  const Object count = Find(button.Part("txt", "_count")).SetVisible(true).SetText(FormattingNumber(price.count));
  // The icon takes its drawn width times its horizontal scale, plus the margins: 40 at a scale of
  // 0.5 takes 20 + 6 = 26.
  const double width =
      layout().IconTextForm({{button.Part("txt")}, {icon, icon.DrawnWidth() * icon.scale().x + kIconMargins}, {count}});
  layout().SetButtonWidth(button, width);
}

}  // namespace curio::shop
