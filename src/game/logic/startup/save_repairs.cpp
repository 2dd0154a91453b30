/*
 * Runs a series of small repairs on the saved game, each for one known dead end in quests, levels,
 * collections or items. Most of them ask StateOf or IsBetween for quest states and act only when
 * the save matches the dead end exactly. They then write to the documents, complete a quest
 * silently or send a message. Two cases may have to wait: LiftLevel subscribes to a quest's event
 * and tests again, and the monthly quests are handled once the logic is initialized.
 */
#include "game/logic/startup/save_repairs.h"

#include <algorithm>

#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/item_queries.h"
#include "game/database/map_queries.h"
#include "game/database/monthly_queries.h"
#include "game/database/player_queries.h"
#include "game/database/quest_queries.h"
#include "game/logic/quests/quests.h"
#include "game/runtime/event_bus.h"

namespace curio {
namespace {

// Granted beyond the next level's threshold.
constexpr int kSpareExperience = 30;

}  // namespace

void SaveRepairs::initHotFixes() {
  achievements_.CheckAchievementUseDiffGhosts();
  CheckGeneratedQuests();
  CheckWitch2_181Quests();
  Check_chr_Wisedragon_for_qst_Fairycat1_14_Quest();
  CheckGenQstXwomanold1Quests();
  achievements_.CheckAchievementUniqueGhostHalloween();
  achievements_.CheckAchievementChristmasRoomBuyItem();
  CheckExperienceQuestWisedragon1_108();
  CheckStateMTG();
  CheckExperienceQuestLydia_13();
  CheckCurrentQuestsGuide_285();
  bus().AddSubscriber(
      "logic:initialized", [this] { CheckCastleChallengesQuests(); }, Once::kYes);
}

// An unknown quest gives nullopt, which equals no state, so comparisons with a state such as
// kStarted simply fail for it.
std::optional<QuestState> SaveRepairs::StateOf(std::string_view quest) {
  const std::optional<QuestInfo> info = logic().quests().GetQuestInfo(quest);
  return info ? std::optional(info->state) : std::nullopt;
}

// True while the first quest is completed and the second is known but not yet completed. The
// explicit test of `open` is needed, because an empty optional would also differ from kCompleted.
bool SaveRepairs::IsBetween(std::string_view completed_quest, std::string_view open_quest) {
  const std::optional<QuestState> open = StateOf(open_quest);
  return open && open != QuestState::kCompleted && StateOf(completed_quest) == QuestState::kCompleted;
}

void SaveRepairs::WithholdGeneratedQuest(std::string_view quest) {
  documents().Run(DbQuery::UpdateAll("player/generated_quest:name", Record{{"state", "GQS_NotAvailable"}}).Like(quest));
}

// Gives a player who is stuck at the lock's level enough experience to pass it. If the quests are
// not all started yet, it waits for the last one and then tests everything again.
void SaveRepairs::LiftLevel(const LevelLock& lock) {
  bool all_started = true;
  for (const std::string_view quest : lock.quests) {
    const std::optional<QuestState> state = StateOf(quest);
    // The loop does not stop at the first quest that is not started, because a later unknown one
    // must still cancel the repair instead of leaving a subscription.
    if (!state) return;
    all_started &= state == QuestState::kStarted;
  }
  if (!all_started) {
    // The lock is captured by value, since the caller's is a temporary. Its quest names are only
    // views, so they must be string literals or otherwise outlive the subscription.
    bus().AddSubscriber(
        Concat("qs:", lock.quests.back()), [this, lock] { LiftLevel(lock); }, Once::kYes);
    return;
  }
  const std::optional<PlayerInfo> player = database().player().GetPlayerInfo();
  // The level test also keeps the grant from repeating: once the player has risen, a later boot
  // finds another level and stops here.
  if (!player || player->level != lock.level) return;
  // With 940 of 1000 points the request is for 1000 - 940 + 30 = 90.
  MessageSend("Request_Logic_CheatGetExperience",
              Record{{"count", player->experience_max - player->experience + kSpareExperience}});
}

void SaveRepairs::CheckGeneratedQuests() {
  // Together the two tests mean that qst_guide_157 is known but neither started nor completed.
  if (IsBetween("qst_innkeeper_251", "qst_guide_157") && StateOf("qst_guide_157") != QuestState::kStarted) {
    for (const SavedQuest& quest : database().quests().GetGenerationQuests()) {
      const bool offered = quest.state == QuestState::kAvailable || quest.state == QuestState::kStarted;
      // Only quests that are on offer or running are withdrawn. Those with "generated_quest" in
      // their name are left alone.
      if (offered && !Contains(quest.name, "generated_quest")) WithholdGeneratedQuest(quest.name);
    }
  }

  if (StateOf("set_gen_quest_content28") == QuestState::kStarted)
    logic().quests().TryCompleteQuest("set_gen_quest_content28", /*silent=*/true);

  const Value room = documents().Run(DbQuery::Find("player/player_current_room")).result;
  // A saved room with a rating of zero or less is raised to 1; without a saved room nothing is
  // written.
  if (room.IsSet() && room["rating"].Number() <= 0)
    documents().Run(DbQuery::UpdateAll("player/player_current_room", Record{{"rating", 1}}));
}

void SaveRepairs::CheckWitch2_181Quests() {
  if (!IsBetween("use_mtg_dreamcatcher", "qst_witch2_181")) return;
  // The item is put in place before the quest is completed. The count is set, not added to, so the
  // test for less than 1 protects a larger stock.
  if (database().items().GetItemCount("shahgold") < 1)
    documents().Run(DbQuery::Update("player/items:name", Record{{"count", 1}}).Like("shahgold"));
  logic().quests().TryCompleteQuest("qst_witch2_181", /*silent=*/true);
}

void SaveRepairs::Check_chr_Wisedragon_for_qst_Fairycat1_14_Quest() {
  if (IsBetween("qst_guide_160", "qst_guide_161"))
    database().map().SetMapObjectState("chr_wisedragon", MapObjectState::kOwned);
}

void SaveRepairs::CheckGenQstXwomanold1Quests() {
  if (IsBetween("qst_xwomanold_18", "qst_xwomanold_19")) WithholdGeneratedQuest("gen_qst_xwomanold_1");
}

void SaveRepairs::CheckExperienceQuestWisedragon1_108() {
  LiftLevel({.quests = {"qst_guide_180", "qst_ironknight8_181", "qst_wisedragon1_108"}, .level = 85});
}

void SaveRepairs::CheckStateMTG() {
  const Value sets = documents().Run(DbQuery::FindAll("player/mtgs:name")).result;
  // Searches from the back, so if several sets are marked as current, the last one in the list is
  // examined.
  const auto current = std::find_if(sets.Items().rbegin(), sets.Items().rend(),
                                    [](const Value& set) { return set["state"].TextView() == "MTGS_Current"; });
  // The end must be tested first, because `current` may not be dereferenced there.
  if (current == sets.Items().rend() || !current->Has("comps")) return;

  const std::vector<Value>& parts = (*current)["comps"].Items();
  if (std::all_of(parts.begin(), parts.end(), [](const Value& part) { return part["setted"].Flag(); }))
    documents().Run(DbQuery::Update("player/mtgs:name", Record{{"state", "MTGS_Collected"}}).Like((*current)["name"]));
}

void SaveRepairs::CheckExperienceQuestLydia_13() {
  LiftLevel({.quests = {"qst_guide_149", "qst_lydia_13"}, .level = 71});
}

void SaveRepairs::CheckCurrentQuestsGuide_285() {
  if (StateOf("qst_guide_285") != QuestState::kStarted) return;
  const Value saved =
      documents().Run(DbQuery::Find("player/quests_current:name").Like("qst_guide_285").Select("tasks")).result;
  // Works on a copy, so that the saved list remains for the comparison below.
  std::vector<Value> tasks = saved.Items();
  for (Value& task : tasks) {
    // The progress counted for the old task does not carry over to the new one, so it starts again
    // from 0.
    if (task["name"].TextView() == "use_mtg_fruitsoffall") task.Set("name", "use_mtg_weddingcake").Set("count", 0);
  }
  // Writes only if a task was renamed. At the next boot the old name is gone and the lists are
  // equal.
  if (tasks != saved.Items())
    documents().Run(DbQuery::Update("player/quests_current:name", Record{{"tasks", tasks}}).Like("qst_guide_285"));
}

// Rebuilds the progress of monthly quests from the rewards that the player holds.
void SaveRepairs::CheckCastleChallengesQuests() {
  MonthlyQueries& monthly = database().monthly();
  for (const MonthlyQuestRewards& quest : monthly.GetMonthlyQuestRewards()) {
    const std::string name = ToLower(quest.name);
    for (std::size_t i = 0; i < quest.rewards.size(); ++i) {
      if (database().items().GetItemCount(quest.rewards[i]) < 1) continue;
      // Holding the first and third rewards sets "started", "reward_1" and "reward_3", in that
      // order. "started" is tied to the first reward, and a reward that is not held is skipped
      // without ending the loop.
      if (i == 0) monthly.SetMonthlyQuestState(name, "started");
      monthly.SetMonthlyQuestState(name, Concat("reward_", i + 1));
    }
  }
}

}  // namespace curio
