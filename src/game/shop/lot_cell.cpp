/*
 * Builds the cell of one bank lot from a layout pattern and fills it with the lot's data. The
 * constructor hands the part list to the pattern, Create makes a cell from it, and Dress then
 * finds the parts by name, so a cell must be created before it is dressed. Names are put together
 * as kind, cell and part, and the cell name is passed without its kind prefix.
 */
#include "game/shop/lot_cell.h"

#include <utility>
#include <vector>

#include "game/ui/layout_helpers.h"
#include "game/ui/widgets/prices.h"

namespace curio::shop {
namespace {

constexpr std::string_view kHeaderBands = "assets/content/interface/int_common_new/grd_dialog_mid_header_bank_";

// Each after the part that it hangs on; siblings are drawn in this order.
std::vector<CellPart> PartsOf(LotCell::Caption caption) {
  std::vector<CellPart> parts{
      {"obj", "hub", ""},           {"grd", "back", "obj_hub"},          {"spr", "item_icon", "obj_hub"},
      {"grd", "header", "obj_hub"}, {"spr", "currency_icon", "obj_hub"}, {"txt", "header", "obj_hub"},
  };
  // The caption goes in here, ahead of the offer, button and sale parts, so those are drawn over
  // it where they overlap.
  if (caption == LotCell::Caption::kAbove) {
    parts.insert(parts.end(), {{"obj", "header_lot", "obj_hub"},
                               {"grd", "header_lot", "obj_header_lot"},
                               {"grd", "header_lot_bg", "obj_header_lot"},
                               {"txt", "header_lot", "obj_header_lot"}});
  }
  // The buy button's children hang on "obj_button_buy", the prefix under which the dialogs also
  // look the button up.
  parts.insert(parts.end(), {
                                {"grd", "new_offer", "obj_hub"},
                                {"btn", "button_buy", "obj_hub", "obj"},
                                {"grd", "button_buy_bg", "obj_button_buy"},
                                {"spr", "button_buy_focus", "obj_button_buy"},
                                {"txt", "button_buy", "obj_button_buy"},
                                {"obj", "sale", "obj_hub"},
                                {"spr", "sale_bg", "obj_sale"},
                                {"spr", "sale_icon", "obj_sale"},
                                {"spr", "sale_line", "obj_sale"},
                                {"txt", "sale", "obj_sale"},
                                {"obj", "popular", "obj_hub"},
                                {"spr", "popular_bg", "obj_popular"},
                                {"txt", "popular", "obj_popular"},
                                {"obj", "best", "obj_hub"},
                                {"spr", "best_bg", "obj_best"},
                                {"txt", "best", "obj_best"},
                                {"spr", "hub_focus", "obj_hub"},
                            });
  return parts;
}

}  // namespace

LotCell::LotCell(Context& context, std::string base, Caption caption)
    : UiComponent(context), pattern_(context, std::move(base), PartsOf(caption)) {}

Object LotCell::Dress(const std::string& cell, const BankLotInfo& lot) const {
  const Object amount = Find("txt_" + cell + "_header").SetRawText(FormattingNumber(lot.currency_count));
  // The band's name takes the currency in the plural: "coin" gives a name ending in "bank_coins".
  Find("grd_" + cell + "_header").SetResource(Concat(kHeaderBands, lot.currency, 's'));
  Find("spr_" + cell + "_item_icon").SetResource(lot.res);
  Find("spr_" + cell + "_currency_icon").SetClip(CurrencyClip(lot.currency));
  // Comes last, since the icon and the amount can be lined up only once both have their content.
  FormAmount(cell);
  return amount;
}

void LotCell::FormAmount(const std::string& cell) const {
  layout().IconTextForm({{Find("spr_" + cell + "_currency_icon")}, {Find("txt_" + cell + "_header")}});
}

}  // namespace curio::shop
