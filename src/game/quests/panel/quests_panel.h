#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/quests/panel/quest_icons.h"
#include "game/quests/panel/quest_listing.h"
#include "game/quests/panel/stuck_quest_hint.h"

namespace curio::quests {

// The control "int_panel_quests": the player's quests as icons down the left edge of the map. The raven's quest has a
// slot of its own; the others scroll, the newest on top and those that advance just below it.
class QuestsPanel : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

  bool IsShown() const { return shown_; }
  const QuestListing& listing() const { return listing_; }
  const QuestIcons& icons() const { return icons_; }

  // The lights under the scroll arrows.
  void ShowLine() { SetLinesVisible(true); }
  void HideLine() { SetLinesVisible(false); }

  // Older ways into the panel, which nothing in the game calls any more.
  // The quests by their positions, the main quest first and the top of the list next.
  std::vector<std::string> SortPOS() const;
  // Whether the content gives the quest to the raven, asked of the collection rather than of the set read at the start.
  bool IsMainQuest(const std::string& quest) const;
  // Counts the quest as seen, takes its "seen" badge away and opens the diary at it.
  void QuestGoto(const std::string& quest);

 private:
  void Show();
  void Hide();

  void Update();
  // False unless the quest has advanced.
  bool UpdateKnown(const ListedQuest& quest);
  void AddNew(const ListedQuest& quest);
  void RemoveUnlisted(const std::vector<ListedQuest>& listed);
  void MarkUpdate(const ListedQuest& quest);
  // Moves down by one every entry above that position, or all of them.
  void PushDown(std::optional<int> above = {});
  void Place(const std::string& quest, int position);
  std::optional<std::string> GetGenQuest() const;

  void SetArrow(std::string_view arrow, bool can_scroll);
  void SetLinesVisible(bool visible);

  QuestListing listing_{context()};
  QuestIcons icons_{context()};
  StuckQuestHint hint_{context(), *this};
  std::map<std::string, int> positions_;  // by quest; the lower, the higher up
  bool shown_ = false;
};

}  // namespace curio::quests
