/*
 * Follows a generated quest through its own dialog, from the offer to the reward. The tests open
 * the dialog by hand at first, then from the widget, and compare its controls with the requests
 * sent and the state saved in player/generated_quest. Items and deeds reach the quest while the
 * dialog is open or closed, and only an open one may redraw for them.
 */
#include <algorithm>

#include "core/progress.h"
#include "game/logic/quests/quests.h"
#include "game/quests/quests_fixture.h"
#include "game/ui/dialogs.h"

namespace curio::test {
namespace {

constexpr const char* kDialog = "int_dialog_generation_quest";
constexpr const char* kButton = "btn_int_dialog_generation_quest_bot_close";
constexpr const char* kExit = "btn_int_dialog_generation_quest_top_exit";
constexpr const char* kWidget = "obj_int_generation_quests";

class GenerationQuestDialogTest : public QuestsTest {
 protected:
  // Runs before a test's body, so the record is in the content when the game starts.
  GenerationQuestDialogTest() {
    content.Add("quests", List{Record{{"name", "start_generation_quest"}, {"hidden", true}}});
  }
  // The control has to exist before the widget can be shown on it. A test that needs no widget
  // leaves this out.
  void AddWidget() {
    ControlsOf(context()).ControlAdd("int_generation_quests");
    operations().GenerationQuestsShow();
  }
  // Reads the state from the save, so it tells what was recorded whatever the dialog shows.
  QuestState Held() const {
    return ParseQuestState(Query(DbQuery::Find("player/generated_quest"))["state"].TextView());
  }
};

TEST_F(GenerationQuestDialogTest, AnOfferIsAcceptedItsProgressFollowedAndItsRewardCollected) {
  StartWithGeneratedQuest();
  CloseAllWindows();
  // Watched before the dialog opens, so that the one hide counted later belongs to the acceptance.
  const auto& hides = Watch("interface:generation_quest_hide");
  DialogsOf(context()).DialogAdd("generation_quest");
  operations().DialogGenerationQuestShow();
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_FALSE(player.CanTap(kExit));
  EXPECT_EQ(TextOf("txt_int_dialog_generation_quest_bot_close"), "Accept");
  EXPECT_EQ(TextOf("txt_int_dialog_generation_quest_mid_task_1_description"), "Bring Old letter");
  EXPECT_TRUE(IsShown("obj_int_dialog_generation_quest_mid_task_2"));
  EXPECT_FALSE(IsShown("obj_int_dialog_generation_quest_mid_task_3"));
  EXPECT_EQ(TextOf("txt_int_dialog_generation_quest_mid_reward_coin_count"), " 250");
  EXPECT_EQ(TextOf("txt_int_dialog_generation_quest_mid_reward_room_key_count"), " 1");
  CloseWith(kButton);
  EXPECT_EQ(Sent("Request_Logic_GeneratedQuestStart").size(), 1u);
  EXPECT_EQ(Held(), QuestState::kStarted);
  ASSERT_EQ(hides.size(), 1u);
  EXPECT_EQ(hides[0], "gen_qst_vampire");

  AddWidget();
  player.TapWhenReady(kWidget);
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_generation_quest_bot_close"), "OK");
  // Two letters meet the first task; the second, a scene, is still open, so the quest has progress
  // but is not ready.
  GiveItem("old_letter", 2);
  player.Wait(0.4);
  EXPECT_TRUE(IsShown("spr_int_dialog_generation_quest_mid_task_1_check"));
  CloseWith(kExit);
  EXPECT_EQ(Held(), QuestState::kStartedProgress) << "the cross sends nothing";
  // Watched only after the cross has closed the dialog, so any fill counted would come from the
  // letter given next.
  const auto& fills = Watch("interface:quest_show");
  GiveItem("old_letter", 3);
  player.Wait(0.4);
  EXPECT_TRUE(fills.empty()) << "a closed dialog fills nothing";

  // The scene was the last open task, so the widget now opens a dialog that can be handed in, with
  // its cross out of reach.
  Core<core::Progress>().Report({core::DeedKind::kCompleteScene, "ho_carriage"});
  player.TapWhenReady(kWidget);
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_generation_quest_bot_close"), "Complete");
  EXPECT_FALSE(player.CanTap(kExit));
  CloseWith(kButton);
  EXPECT_EQ(Sent("Request_Logic_GeneratedQuestGetReward").size(), 1u);
  const Value rewards = Query(DbQuery::FindAll("player/rewards"));
  EXPECT_TRUE(std::ranges::any_of(rewards.Items(), [](const Value& reward) { return reward["name"] == "room_key"; }));
  // The saved state is that of a new quest: the finished one has made way for it and it is already
  // started.
  EXPECT_EQ(Held(), QuestState::kStarted) << "the widget takes the next errand at once";
}

// Find does the work of the Accept button first, then leads the player away; no widget is needed
// for it.
TEST_F(GenerationQuestDialogTest, FindAcceptsAndLeadsToTheItemOnceTheWindowHasGone) {
  StartWithGeneratedQuest();
  CloseAllWindows();
  DialogsOf(context()).DialogAdd("generation_quest");
  operations().DialogGenerationQuestShow();
  ASSERT_TRUE(WaitForWindow(kDialog));
  CloseWith("btn_int_dialog_generation_quest_mid_task_1_find");
  EXPECT_EQ(Held(), QuestState::kStarted);
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; })) << "the carriage gives letters";
}

}  // namespace
}  // namespace curio::test
