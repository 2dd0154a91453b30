#include "core/economy/profile.h"
#include "core/map/map_objects.h"
#include "core/quests/quests.h"
#include "engine/documents/db_query.h"
#include "game/ports/quests.h"
#include "storage/content_pack.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

class GeneratedQuestLessonTest : public GameTest {
 protected:
  // A player far on at the castle gate, with every quest of the pack behind them but the errands' lessons.
  void StartFarOn(int level) {
    BeforeStart([this, level] {
      if (!game().core().IsNewPlayer()) return;
      SetLevel(level);
      Query(DbQuery::UpdateAll("player/info", Record{{"current_room", "rm_castlegate"}}));
      const Value quests = SharedPack().ReadCollection("assets/content/database/quests").value_or(List());
      for (const Value& quest : quests.Items()) {
        if (quest["name"] != "first_gen_quest" && quest["name"] != "see_guide_gen_quest") {
          Query(DbQuery::Insert("player/quests_completed", Record{{"name", quest["name"]}}));
        }
      }
    });
    StartGame();
  }
};

TEST_F(GeneratedQuestLessonTest, TheFirstErrandOnThePanelIsPointedOutUntilATapAnywhere) {
  StartFarOn(21);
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

// At the level after the errands' level, the count offers the first errand, his mark on the map; taken on in its
// dialog, it brings the raven's word on errands and the lesson that points at it on the quests panel, each closed by a
// press anywhere.
TEST_F(GeneratedQuestLessonTest, TheCountsFirstErrandTakenOnBringsTheRavensWordAndItsLesson) {
  BeforeStart([this] { Core<core::MapObjects>().SetState("chr_vampire", MapObjectState::kOwned); });
  StartFarOn(20);
  CloseAllWindows();
  EXPECT_FALSE(IsShown("spr_castlegate_chr_vampire_mark")) << "nothing before the errands' level is passed";
  // The next level, as play brings it.
  Core<core::Profile>().AddExperience(2000);
  ASSERT_EQ(Core<core::Profile>().Level(), 21);
  CloseAllWindows();
  EXPECT_TRUE(IsShown("spr_castlegate_chr_vampire_mark"));
  ASSERT_TRUE(player.TapWhenReady("obj_castlegate_chr_vampire_gate"));
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_quest_bot_close"));

  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_int_guide_background"); }, 10));
  EXPECT_EQ(TextOf("txt_int_guide_text_mid_description").find("errands") != std::string::npos, true);
  player.TapAt({900, 150});
  player.Wait(1);
  EXPECT_EQ(Core<core::Quests>().State("see_guide_gen_quest"), QuestState::kCompleted);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_int_tutorial_first_gen_quest_transparent"); }, 5));
  player.TapAt({900, 150});
  player.Wait(1);
  EXPECT_EQ(Core<core::Quests>().State("first_gen_quest"), QuestState::kCompleted);
  EXPECT_TRUE(player.CanTap("obj_int_panel_quests_quest_gen_qst_vampire"));
}

}  // namespace
}  // namespace curio::test
