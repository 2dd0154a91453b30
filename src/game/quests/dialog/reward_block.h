#pragma once

#include <optional>
#include <vector>

#include "game/ports/quest_records.h"
#include "game/ui/access.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::quests {

// The quest dialog's reward: a line of sums and, below it, a list of items.
class RewardBlock : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // Answers the height of its section; nothing when there is no reward to show.
  std::optional<double> Show(const QuestReward& reward);
  void Clear() { items_.Delete(); }

 private:
  // False when all are 0.
  bool ShowAmounts(const QuestReward& reward);
  void ShowItems(const std::vector<QuestRewardItem>& items);

  ScrollList items_{context(), "int_dialog_quest_mid_reward_items"};
};

}  // namespace curio::quests
