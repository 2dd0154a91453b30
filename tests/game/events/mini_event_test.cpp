/*
 * Checks the mini event from its stored documents to its dialog and back. Tests write the player's
 * part and the shared part with Change, open the dialog from the drawer or through the event port,
 * and read texts, positions and visibility off the screen. The last test goes the other way: it
 * reports deeds to the core and reads the counts from the documents.
 */
#include "core/progress.h"
#include "engine/clock.h"
#include "engine/documents/db_query.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/events.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_minievent";

class MiniEventTest : public WithHud<GameTest> {
 protected:
  void SetUp() override { StartAtLevel(20, {"minievent"}); }

  EventOperations& events() const { return Int<EventOperations>(); }
  // Writes to the stored documents, not to an open dialog. The tests call it before the dialog is
  // shown, so that the dialog is built from the new values.
  void Change(std::string_view collection, const Value& fields) { Query(DbQuery::UpdateAll(collection, fields)); }
  [[nodiscard]] bool OpenFromTheDrawer() {
    OpenDrawer();
    player.TapWhenReady("btn_int_button_minievent");
    return WaitForWindow(kDialog);
  }
  double SliderX(std::string_view bar) const {
    return Find(Concat("obj_int_dialog_minievent_mid_progress_", bar, "_slider")).x();
  }
  double MarkerX(int stage) const {
    return Find(Concat("hub_int_dialog_minievent_mid_progress_personal_reward_", stage)).x();
  }
};

TEST_F(MiniEventTest, ShowsTheRunningEventWithItsStagesOnTheBar) {
  Change("player/minievent", Record{{"count", 5}, {"stage", 2}});
  ASSERT_TRUE(OpenFromTheDrawer());
  EXPECT_TRUE(events().IsDialogMiniEventShowed());
  EXPECT_EQ(TextOf("txt_int_dialog_minievent_top_header"), "PC Common task");
  EXPECT_EQ(TextOf("txt_int_dialog_minievent_mid_desc"), "Search hidden-object scenes to the end.");
  EXPECT_EQ(Find("spr_int_dialog_minievent_icon").frame(), 18);

  // Places on the bar are measured from its middle: it is 420 wide and runs from -210 to 210.
  // Stage 1 at -126 is 84 along, a fifth of the way; stage 2 at 14 is 224 along, or 8/15; the last
  // stage stands at the end.
  EXPECT_EQ(MarkerX(1), -126);
  EXPECT_EQ(MarkerX(2), 14);
  EXPECT_EQ(MarkerX(3), 210);
  // With stage 2 under way, the mark belongs to stage 1 alone.
  EXPECT_TRUE(Find("spr_int_dialog_minievent_mid_progress_personal_reward_1_checkbox_mark").visible());
  EXPECT_FALSE(Find("spr_int_dialog_minievent_mid_progress_personal_reward_2_checkbox_mark").visible());
  EXPECT_EQ(SliderX("personal"), -69);
  EXPECT_EQ(TextOf("txt_int_dialog_minievent_mid_progress_personal_slider_count"), "5");
  EXPECT_EQ(SliderX("global"), -50);
  EXPECT_EQ(TextOf("txt_int_dialog_minievent_mid_progress_global_reward_1_count"), "2");
  EXPECT_FALSE(Find("obj_int_dialog_minievent_mid_progress_personal_keepplaying").visible());
  EXPECT_TRUE(Find("obj_int_dialog_minievent_mid_timer_days").visible());
  EXPECT_EQ(TextOf("txt_int_dialog_minievent_mid_timer_1") + TextOf("txt_int_dialog_minievent_mid_timer_2"), "04");

  player.Tap("btn_int_dialog_minievent_top_exit");
  player.Wait(0.4);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(events().IsDialogMiniEventShowed());
}

TEST_F(MiniEventTest, ABarThatNeedsNothingIsFullAndItsStagesStandAtItsEnd) {
  // Needs of 0 give no proportion to place anything by. The bar then counts as full, all three
  // markers go to its right end at 210, and the slider gives way to the tape.
  Change("social/minievent", Record{{"stage1Need", 0}, {"stage2Need", 0}, {"stage3Need", 0}});
  ASSERT_TRUE(OpenFromTheDrawer());
  EXPECT_EQ(Find("obj_int_dialog_minievent_mid_progress_personal_crop").crop()->w, 420);
  EXPECT_TRUE(Find("obj_int_dialog_minievent_mid_progress_personal_tape").visible());
  EXPECT_FALSE(Find("obj_int_dialog_minievent_mid_progress_personal_slider").visible());
  for (int stage = 1; stage <= 3; ++stage) EXPECT_EQ(MarkerX(stage), 210) << stage;
  EXPECT_TRUE(Find("obj_int_dialog_minievent_mid_progress_personal_keepplaying").visible());
}

TEST_F(MiniEventTest, AnEventAlreadyOverClosesAtOnceAndLetsTheQueueGoOn) {
  player.Wait(0.5);
  // The end is put one second into the past, so the event is over by the time its dialog is asked
  // for.
  Change("social/minievent", Record{{"dateEnd", engine().clock().Now() - 1}});
  events().DialogMiniEventShow(false);
  // Asked for right behind the finished event, this dialog can come only if the first one gives up
  // its turn in the queue.
  Int<EventOperations>().DialogMonthlyTasksShow();
  player.Wait(0.5);
  EXPECT_FALSE(events().IsDialogMiniEventShowed());
  EXPECT_FALSE(Find(kDialog).IsOnScreen()) << "no dead window";
  EXPECT_TRUE(WaitForWindow("int_dialog_monthly_tasks")) << "the next window came";
}

TEST_F(MiniEventTest, TheLastEventShowsItsGoalAndItsParticipantsWithoutACountdown) {
  // Passing true asks for the last event instead of the running one, which swaps the active part
  // of the dialog for the old one.
  events().DialogMiniEventShow(true);
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_TRUE(Find("obj_int_dialog_minievent_mid_old_event").visible());
  EXPECT_FALSE(Find("obj_int_dialog_minievent_mid_active_event").visible());
  EXPECT_EQ(TextOf("txt_int_dialog_minievent_progress_global_old_count_participants"), "214 seekers took part");
  EXPECT_EQ(TextOf("txt_int_dialog_minievent_progress_global_old_value"), "The goal was 3000");
  EXPECT_TRUE(Find("obj_int_dialog_minievent_mid_progress_global_old_tape").visible());
  EXPECT_FALSE(Find("obj_int_dialog_minievent_mid_timer_days").visible());
  player.Tap("obj_int_dialog_minievent_mid_progress_global_old_reward");
  EXPECT_TRUE(WaitForWindow("int_dialog_item"));
}

// One scene and one zone are reported, without any dialog. The player's count and the shared count
// are kept in separate documents, so both are read.
TEST_F(MiniEventTest, ScenesWonInPlayCountTowardsTheStages) {
  Core<core::Progress>().Report({core::DeedKind::kCompleteScene, "ho_carriage"});
  Core<core::Progress>().Report({core::DeedKind::kCompleteZone, "zz_cromlech"});
  const Value player_part = Query(DbQuery::Find("player/minievent"));
  EXPECT_EQ(player_part["count"], 1);
  EXPECT_EQ(Query(DbQuery::Find("social/minievent"))["globalCount"], 1831);
}

}  // namespace
}  // namespace curio::test
