/*
 * Counts and icons are written first and measured afterwards, because the widths of the parts
 * decide the place of each in its row. The inner row of a group or button yields a width, which
 * then sizes the button or becomes the group's entry in an outer row.
 */
#include "game/ui/widgets/prices.h"

#include <utility>

namespace curio {
namespace {

constexpr double kGroupMargins = 40;
constexpr double kButtonIconMargins = 6;

constexpr std::pair<std::string_view, std::string_view> kCurrencyClips[] = {
    {"coin", "icon_coins"}, {"diamond", "icon_diamonds"},      {"essence", "icon_essence"},
    {"gift", "icon_gift"},  {"experience", "icon_experience"},
};

}  // namespace

std::string_view CurrencyClip(std::string_view item) {
  for (const auto& [currency, clip] : kCurrencyClips) {
    if (currency == item) return clip;
  }
  return {};
}

// An item that is no currency only hides the icon; the clip it had is left as it was.
void Prices::SetCurrencyIcon(ObjectName icon, std::string_view currency) const {
  const std::string_view clip = CurrencyClip(currency);
  Find(icon).SetVisible(!clip.empty());
  if (!clip.empty()) Find(icon).LoopClip(clip);
}

double Prices::SetButtonPrice(ObjectName button, std::string_view currency, double count,
                              const ButtonSizes& sizes) const {
  const Object icon = Find(button.Part("spr", "_icon"));
  SetCurrencyIcon(icon, currency);
  const Object price = Find(button.Part("txt", "_count")).SetVisible(true).SetText(FormattingNumber(count));
  // The drawn width is scaled by hand before the margin is added: 50 at a scale of 0.8 takes 46.
  // The clip must be set by then, as it is the picture being measured.
  const double icon_width = icon.DrawnWidth() * icon.scale().x + kButtonIconMargins;
  const double width = layout().IconTextForm({{button.Part("txt")}, {icon, icon_width}, {price}});
  return layout().SetButtonWidth(button, width, sizes);
}

double Prices::ClearButtonPrice(ObjectName button, const ButtonSizes& sizes) const {
  Find(button.Part("spr", "_icon")).SetVisible(false);
  Find(button.Part("txt", "_count")).SetVisible(false);
  // SetButtonPrice moves the caption aside to make room for icon and price, so it has to return to
  // the middle.
  Find(button.Part("txt")).SetX(0);
  return layout().FitButton(button, sizes);
}

double Prices::SetAmount(ObjectName group, double count) const {
  Find(group.Part("txt", "_count")).SetText(FormattingNumber(count));
  return FormAmount(group);
}

double Prices::FormAmount(ObjectName group) const {
  return kGroupMargins + layout().IconTextForm({{group.Part("spr", "_icon")}, {group.Part("txt", "_count")}});
}

double Prices::SetAmounts(const std::vector<Amount>& amounts) const {
  std::vector<RowEntry> row;
  // SetAmount lays out the inside of each group and gives its room in the outer row, so it must
  // run before the row is formed.
  for (const auto& [group, count] : amounts) row.emplace_back(group, SetAmount(group, count));
  return layout().IconTextForm(row);
}

double Prices::SetEarnedAmounts(std::vector<Amount> amounts) const {
  // Visibility is set for every group, so one hidden by an earlier call comes back when its count
  // is above 0. Then the empty ones are dropped from the local copy and take no room: counts of 5,
  // 0 and 3 make a row of two.
  for (const auto& [group, count] : amounts) Find(group).SetVisible(count > 0);
  std::erase_if(amounts, [](const Amount& amount) { return amount.count <= 0; });
  return SetAmounts(amounts);
}

}  // namespace curio
