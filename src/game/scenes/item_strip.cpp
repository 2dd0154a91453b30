/*
 * Fills a scrolling row with one cell per item. Show opens the list, adds the cells, centres the
 * container and finishes with the arrows. AddCell sets the icon and count, found by names built
 * from the cell's name, and wires the tap.
 */
#include "game/scenes/item_strip.h"

#include <algorithm>

#include "base/text.h"
#include "game/ports/boxes.h"
#include "game/ui/taps.h"

namespace curio::scenes {
namespace {

constexpr double kIconScale = 0.7;

}  // namespace

ItemStrip::ItemStrip(Context& context, std::string dialog, std::string section)
    : GameComponent(context),
      dialog_(std::move(dialog)),
      section_(std::move(section)),
      list_(context, section_ + "_list") {}

void ItemStrip::Show(const std::vector<HoReward>& items, IdleArrows idle) {
  const Object container = list_.Begin(Concat("scc_", dialog_, "_default"));
  for (const HoReward& item : items) AddCell(item);

  // A row that does not fill its window stands in the middle of it.
  const double taken = container.properties().cell_size * static_cast<double>(items.size());
  // With cells of 100 in a window of 500, three items give (500 - 300) / 2 = 100; seven would give
  // a negative space, so the row starts at 0.
  container.SetX(std::max(0.0, container.crop().value_or(Rect{}).w - taken) / 2);

  list_.Finish({.decrease = Concat("obj_", section_, "_lft_arrow"),
                .increase = Concat("obj_", section_, "_rgt_arrow"),
                .hide_if_all_fit = idle == IdleArrows::kHidden});
}

void ItemStrip::AddCell(const HoReward& item) {
  const std::string cell = Concat(section_, "_list_", item.item_name);
  const Object holder = list_.AddCell(Concat("obj_", dialog_, "_default_item"), cell);
  Find(Concat("spr_", cell, "_icon")).SetResource(item.item_res);
  Find(Concat("txt_", cell, "_count")).SetNumber(item.item_count).SetVisible(item.item_count > 1);
  taps().Wire(holder, {.anim_type = TapAnimation::kIcon, .anim_value = kIconScale});
  // The name is copied, since the caller's item may be gone by the time of the tap, and `int` is
  // asked for only then.
  taps().SetTapTrigger(
      holder, [this, name = item.item_name] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, name); });
}

}  // namespace curio::scenes
