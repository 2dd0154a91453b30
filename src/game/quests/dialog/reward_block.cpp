/*
 * Fills the reward part of the quest dialog and tells its caller how much height to reserve. Show
 * lays out the sums first, then either attaches and fills the item list or detaches it. The cells
 * live in items_ until Clear deletes them, which the dialog does on closing.
 */
#include "game/quests/dialog/reward_block.h"

#include <utility>

#include "base/text.h"
#include "game/database/item_queries.h"
#include "game/ports/boxes.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::quests {
namespace {
constexpr double kHeight = 95;
constexpr double kHeightWithItems = 195;
constexpr double kAmountsY = 67;
constexpr double kAmountsYWithItems = 62;
constexpr double kAmountGap = 40;
constexpr const char* kLeftArrow = "obj_int_dialog_quest_mid_reward_lft_arrow";
constexpr const char* kRightArrow = "obj_int_dialog_quest_mid_reward_rgt_arrow";
}  // namespace

std::optional<double> RewardBlock::Show(const QuestReward& reward) {
  const bool has_items = !reward.items.empty();
  // ShowAmounts stands first so that it runs even when there are items; the other way round, the
  // sums would keep their last state.
  const bool has_reward = ShowAmounts(reward) || has_items;
  const Object block = Find("obj_int_dialog_quest_mid_reward").SetShown(has_reward);
  Find("grd_int_dialog_quest_mid_reward_bg").SetFrame(has_items ? 1 : 0);
  Find("grd_int_dialog_quest_mid_reward_dividing_line").SetVisible(has_items);

  const Object holder = Find("obj_int_dialog_quest_mid_reward_items");
  if (has_items) {
    holder.AttachTo(block);
    ShowItems(reward.items);
    return kHeightWithItems;
  }
  holder.Detach();
  // The arrows are switched off by hand, since the list that otherwise governs them is not built
  // here.
  for (const char* arrow : {kLeftArrow, kRightArrow}) Find(arrow).SetVisible(false).SetInput(false);
  return has_reward ? std::optional(kHeight) : std::nullopt;
}

// Sums of 0 or less are hidden and take no place: 50 experience, 0 gold and 2 diamonds make a row
// of two groups.
bool RewardBlock::ShowAmounts(const QuestReward& reward) {
  const std::pair<const char*, int> amounts[] = {
      {"experience", reward.experience}, {"gold", reward.gold}, {"diamonds", reward.diamonds}};
  std::vector<RowEntry> shown;
  for (const auto& [type, amount] : amounts) {
    const std::string id = Concat("_int_dialog_quest_mid_reward_", type);
    const Object group = Find("obj" + id).SetVisible(amount > 0);
    if (amount <= 0) continue;
    group.SetY(reward.items.empty() ? kAmountsY : kAmountsYWithItems);
    // The number is set before the inner IconTextForm call arranges icon and count; the call after
    // the loop then arranges the groups themselves.
    const Object count = Find(Concat("txt", id, "_count")).SetParam(0, amount);
    shown.emplace_back(group, kAmountGap + layout().IconTextForm({{Concat("spr", id, "_icon")}, {count}}));
  }
  layout().IconTextForm(shown);
  return !shown.empty();
}

void RewardBlock::ShowItems(const std::vector<QuestRewardItem>& items) {
  const Object list = items_.Begin("scc_int_dialog_quest_default");
  // The window is two cells wide.
  if (items.size() == 1) list.SetX(list.properties().cell_size / 2);
  for (const QuestRewardItem& item : items) {
    const std::string id = "int_dialog_quest_mid_reward_items_" + item.name;
    const Object cell = items_.AddCell("obj_int_dialog_quest_default_item", id);
    // The item's own res serves when the database has no picture for it.
    Find(Concat("spr_", id, "_icon")).SetResource(database().items().GetItemRes(item.name).value_or(item.res));
    // As the satchel's cells do: a reward of three keys is not one key.
    Find(Concat("txt_", id, "_count")).SetNumber(item.count).SetVisible(item.count > 1);
    taps().SetTapTrigger(
        cell, [this, name = item.name] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, name); });
  }
  items_.Finish({.decrease = kLeftArrow, .increase = kRightArrow, .hide_if_all_fit = true});
}

}  // namespace curio::quests
