#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/ports/quest_records.h"
#include "game/ui/access.h"

namespace curio::quests {

struct ListedQuest {
  std::string name;
  QuestState state = QuestState::kNotAvailable;
  std::string icon_res;
  std::string mark;  // a generated quest's type, or empty
};

// Which of the player's quests the panel shows.
class QuestListing : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void FillQuestGuideList();
  // Main quests are the raven's.
  bool IsMainQuest(const std::string& quest) const { return guide_quests_.contains(quest); }
  // The current quests and then the generated ones, each by name.
  std::vector<ListedQuest> GetQuestsList() const;

 private:
  std::vector<ListedQuest> Read(std::string_view saved_quests, std::string_view content) const;

  std::set<std::string> guide_quests_;
};

}  // namespace curio::quests
