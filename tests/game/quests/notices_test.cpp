/*
 * Checks the notices that slide in for the monthly quest and the mini event. Each test changes the
 * state through the event bus, as the game's logic would, then reads the panel's text, place and
 * visibility. Freezing holds a notice back, and unfreezing must bring it out again with the latest
 * text.
 */
#include "game/ports/events.h"
#include "game/quests/quests_fixture.h"

namespace curio::test {
namespace {

class NoticesTest : public QuestsTest {
 protected:
  // `task` counts from 1.
  void ReportMonthly(const char* state, int task) {
    // Clears the old record first so that just one remains. It is written before the event because
    // the event carries only the state, and the task number must be found in the save: task 7 is
    // stored as 6.
    Query(DbQuery::DeleteAll("player/monthly_quest"));
    Query(DbQuery::Insert("player/monthly_quest", Record{{"name", "MAY"}, {"current_task", task - 1}}));
    Send("Event_MonthlyQuest_StateChanged", Record{{"state", state}});
  }
  bool IsRecorded(std::string_view quest) {
    return Query(DbQuery::Find("player/quests_completed:name").Like(quest)).IsSet();
  }
  // This control holds the key of a string, so the steps compare keys and not translated words.
  const std::string& MonthlyText() { return Find("txt_int_panel_monthly_tasks_message").text(); }
};

TEST_F(NoticesTest, TheMonthlyNoticeAnnouncesEachMilestoneAndRecordsIt) {
  StartFreePlay();
  // The words depend on the task as well as the state: MQS_TaskComplete reads as progress at 7 but
  // as completed at 10, and MQS_StartedProgress does the same at 11 and 21.
  const struct {
    const char* state;
    int task;
    const char* text;
  } steps[] = {
      {"MQS_Started", 1, "str_int_monthly_tasks_new"},
      {"MQS_TaskComplete", 7, "str_int_monthly_tasks_progress"},
      {"MQS_TaskComplete", 10, "str_int_monthly_tasks_completed"},
      {"MQS_StartedProgress", 11, "str_int_monthly_tasks_progress"},
      {"MQS_StartedProgress", 21, "str_int_monthly_tasks_completed"},
      {"MQS_Drop", 22, "str_int_monthly_tasks_completed"},
  };
  for (const auto& step : steps) {
    ReportMonthly(step.state, step.task);
    EXPECT_EQ(MonthlyText(), step.text) << step.state << " at " << step.task;
  }
  for (const char* mark : {"qst_may_started", "qst_may_reward_1", "qst_may_drop"})
    EXPECT_TRUE(IsRecorded(mark)) << mark;
  EXPECT_FALSE(IsRecorded("qst_may_reward_2"));
  player.Wait(3.5);
  EXPECT_FALSE(Find("int_panel_monthly_tasks").visible());
}

TEST_F(NoticesTest, AFrozenMonthlyNoticeComesBackAndOpensTheDialog) {
  StartFreePlay();
  int opened = 0;
  // Counts the calls in place of opening a dialog.
  Int<EventOperations>().DialogMonthlyTasksShow = [&] { ++opened; };
  ReportMonthly("MQS_Started", 1);
  operations().PanelMonthlyTasksFreeze();
  EXPECT_FALSE(Find("int_panel_monthly_tasks").visible());
  // Longer than the 3.5 seconds after which an unfrozen notice has gone, so time spent frozen must
  // not use it up.
  player.Wait(5);
  operations().PanelMonthlyTasksUnFreeze();
  EXPECT_FALSE(player.CanTap("obj_int_panel_monthly_tasks_click"));
  player.TapWhenReady("obj_int_panel_monthly_tasks_click", 1);
  EXPECT_EQ(opened, 1);
}

TEST_F(NoticesTest, TheMiniEventNoticeShowsTheLastTextHeldBackAndLeavesWithTheEvent) {
  StartWithMiniEvent();
  const Object notice = Find("int_panel_minievent");
  operations().PanelMiniEventFreeze();
  // Both events arrive while the panel is frozen; only the second one's text may appear
  // afterwards.
  Send("Event_MiniEvent_StateChanged", Record{{"state", "MES_Run"}});
  Send("Event_MiniEvent_StageComplete");
  EXPECT_FALSE(notice.visible());
  operations().PanelMiniEventUnFreeze();
  player.Wait(4);
  EXPECT_EQ(notice.x(), 0);
  EXPECT_EQ(TextOf("txt_int_panel_minievent_text"), "Event stage complete!");

  SetLevel(3);
  Send("Event_MiniEvent_StateChanged", Record{{"state", "MES_Finished"}});
  // Checked with no wait: the end of the event hides the notice at once and puts it back at 210,
  // away from its shown place at 0.
  EXPECT_FALSE(notice.visible());
  EXPECT_EQ(notice.x(), 210);
}

}  // namespace
}  // namespace curio::test
