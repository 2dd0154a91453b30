#include "engine/documents/db_query.h"
#include "game/ports/quests.h"
#include "storage/content_pack.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using GeneratedQuestLessonTest = GameTest;

// A player far on, with every quest of the pack behind them but the lesson's.
TEST_F(GeneratedQuestLessonTest, TheFirstErrandOnThePanelIsPointedOutUntilATapAnywhere) {
  BeforeStart([this] {
    if (!game().core().IsNewPlayer()) return;
    SetLevel(21);
    Query(DbQuery::UpdateAll("player/info", Record{{"current_room", "rm_castlegate"}}));
    const Value quests = SharedPack().ReadCollection("assets/content/database/quests").value_or(List());
    for (const Value& quest : quests.Items()) {
      if (quest["name"] != "first_gen_quest" && quest["name"] != "see_guide_gen_quest") {
        Query(DbQuery::Insert("player/quests_completed", Record{{"name", quest["name"]}}));
      }
    }
  });
  StartGame();
  CloseAllWindows();
  EXPECT_EQ(Int<QuestOperations>().PanelQuestsGetGenQuest(), std::nullopt);
  // The count's errand is taken on, as its dialog does.
  Send("Event_Logic_QuestStartConfirmed", Record{{"name", "gen_qst_vampire"}});
  player.Wait(1);
  if (player.CanTap("obj_int_guide_background")) player.Tap("obj_int_guide_background");
  const std::optional<std::string> errand = Int<QuestOperations>().PanelQuestsGetGenQuest();
  ASSERT_TRUE(errand.has_value());
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_first_gen_quest_transparent"); }, 5));
  const Object arrow = Find("spr_int_tutorial_first_gen_quest_arrow_1");
  const Object entry = Find("obj_int_panel_quests_quest_" + *errand);
  EXPECT_NEAR(arrow.ScreenPosition().x - entry.ScreenPosition().x, 90, 30);

  player.Tap("obj_int_tutorial_first_gen_quest_transparent");
  player.Wait(1);
  EXPECT_FALSE(IsShown("spr_int_tutorial_first_gen_quest_arrow_1"));
  EXPECT_EQ(Query(DbQuery::Find("player/quests_completed:name").Like("first_gen_quest"))["name"], "first_gen_quest");
  EXPECT_TRUE(player.Tap("obj_int_panel_quests_quest_" + *errand)) << "its own tap is back";
}

}  // namespace
}  // namespace curio::test
