/*
 * Joins the player's saved quests with the content's rules for them into the entries that the
 * panel draws. GetQuestsList reads both pairs of collections through Read, while
 * FillQuestGuideList keeps the set that IsMainQuest answers from, so it has to run before that
 * question is asked.
 */
#include "game/quests/panel/quest_listing.h"

#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/map_queries.h"
#include "game/runtime/names.h"

namespace curio::quests {

void QuestListing::FillQuestGuideList() {
  const auto names = documents().Run(DbQuery::FindAll("quests:character").Like("guide").Select("name")).result.Texts();
  guide_quests_ = {names.begin(), names.end()};
}

std::vector<ListedQuest> QuestListing::GetQuestsList() const {
  std::vector<ListedQuest> quests = Read("player/quests_current:name", "quests:name");
  for (const ListedQuest& generated : Read("player/generated_quest:name", "generated_quest:name")) {
    // Only the generated quests are filtered by state; the records under quests_current are taken
    // as they are.
    if (IsCurrent(generated.state)) quests.push_back(generated);
  }
  return quests;
}

std::vector<ListedQuest> QuestListing::Read(std::string_view saved_quests, std::string_view content) const {
  std::vector<ListedQuest> quests;
  const Value records = documents().Run(DbQuery::FindAll(saved_quests)).result;
  for (const Value& saved : records.Items()) {
    const std::string name = saved["name"].Text();
    const Value rule = documents().Run(DbQuery::Find(content).Like(name)).result;
    if (rule["hidden"].Flag() || StringTrim(name).empty()) continue;

    // A character "guide" gives "chr_guide"; if the map has a folder "a" for it, the icon is
    // "a/chr_guide", otherwise the rule's own icon_res is used.
    const std::string giver = "chr_" + rule["character"].Text();
    const auto folder = database().map().GetMapObjectIconRes(giver);
    quests.push_back({.name = name,
                      .state = ParseQuestState(saved["state"].TextView()),
                      .icon_res = folder ? Concat(*folder, '/', giver) : rule["icon_res"].Text(),
                      .mark = rule["mark"].Text()});
  }
  return quests;
}

}  // namespace curio::quests
