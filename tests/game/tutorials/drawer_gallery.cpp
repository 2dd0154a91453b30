#include "game/ports/events.h"
#include "game/ports/quests.h"
#include "game/tutorials/device_gallery.h"
#include "game/tutorials/drawer_fixture.h"

namespace curio::test {
namespace {

class DrawerGallery : public OnEachDevice<DrawerOn<Gallery>> {
 protected:
  // Once the lesson's tip has faded in.
  void SnapTip(std::string_view page, std::string_view lesson) {
    SnapWhen(page, [&] { return player.CanTap(Concat("obj_int_tutorial_", lesson, "_transparent")); });
  }
};

TEST_P(DrawerGallery, EveryStepOfTheTournamentAmuletAndPuzzleLessons) {
  StartAtEighthLevel();
  const std::vector<Step> road = DrawerRoad();
  const auto walk = [&](std::string_view from, std::string_view to) {
    bool on = false;
    std::vector<Step> part;
    for (const Step& step : road) {
      if (step.name == from) on = true;
      if (step.name == to) break;
      if (on) part.push_back(step);
    }
    FollowRoad(part, /*restart=*/false, {});
  };
  SnapTip("lesson_tourney_button", "tap_btn_tourney");
  walk("the tournament button", "the join button");
  SnapTip("lesson_tourney_join", "tap_btn_participate");
  walk("the join button", "the amulets button");
  SnapTip("lesson_amulets_button", "tap_amulet_first");
  walk("the amulets button", "the charge button");
  SnapTip("lesson_amulet_charge", "tap_amulet_energy");
  TapTip("tap_amulet_energy");
  Go(kCharge, 1.5);
  SnapTip("lesson_amulet_timer", "see_amulet_timer");
  walk("an amulet charged, and its timer", "the puzzle button");
  BackToWorkshop();
  SnapTip("lesson_puzzle_button", "tap_btn_puzzle_first");
  walk("the puzzle button", "back in the workshop");
  player.Wait(0.5);
  Snap("lesson_puzzle_notes");
}

// The raven's quests that lead through the tournament, then to the amulets and the puzzles, each offered in turn.
TEST_P(DrawerGallery, TheRavensQuestsOnTheTournamentAndTheAmulets) {
  this->BeforeStart([this] { this->SetLevel(8); });
  StartWithLessons({"qst_guide_tourney", "qst_guide_amulets"}, kWorkshop);
  for (const char* quest : {"qst_guide_tourney", "qst_guide_amulets"}) {
    const std::string icon = Concat("obj_int_panel_quests_quest_", quest);
    // The offer that came as the game started was put away with the other windows.
    if (!WaitForWindow("int_dialog_quest")) this->template Int<QuestOperations>().DialogQuestShow(quest, false);
    ASSERT_TRUE(WaitForWindow("int_dialog_quest")) << quest;
    player.Wait(1);
    Snap(Concat("quest_", std::string_view(quest).substr(4)));
    Go(kQuestButton, 2.5);
    // Its lessons are behind the player, so the raven's quest is done at once.
    Go(icon, 2);
    Go(kQuestButton, 2.5);
  }
}

// The raven's quest that sends the player back to the monthly tasks: the offer, the quest taken on with its Find, the
// swap button's tip at the dialog's next opening, the locked task marked, and the tip on its countdown.
TEST_P(DrawerGallery, TheRavensQuestOnTheMonthlyTasks) {
  static constexpr char kQuest[] = "qst_guide_monthly";
  static constexpr char kMonthly[] = "int_dialog_monthly_tasks";
  this->BeforeStart([this] { this->SetLevel(8); });
  StartWithLessons({kQuest, "see_monthly_tasks_swap_reward", "tap_monthly_tasks_locked_task1"}, kWorkshop);
  if (!WaitForWindow("int_dialog_quest")) this->template Int<QuestOperations>().DialogQuestShow(kQuest, false);
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.Wait(1);
  Snap("quest_guide_monthly");
  Go(kQuestButton, 2.5);
  FindTask(kQuest, 1);
  SnapTip("lesson_monthly_swap_reward", "see_monthly_tasks_swap_reward");
  TapTip("see_monthly_tasks_swap_reward");
  Go("btn_int_dialog_monthly_tasks_top_exit", 1.5);
  Go(Concat("obj_int_panel_quests_quest_", kQuest), 2);
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.Wait(1);
  Snap("quest_guide_monthly_taken");
  Go("btn_int_dialog_quest_mid_task_2_find", 3);
  ASSERT_TRUE(WaitForWindow(kMonthly));
  SnapWhen("monthly_locked_task_marked", [&] { return player.CanTap("obj_logic_find"); });
  Go("obj_logic_find", 1);
  Go(this->template Int<EventOperations>().MonthlyTasksGetLockedTaskObj().value_or("no locked task"), 1);
  SnapTip("lesson_monthly_locked_task_timer", "tap_monthly_tasks_locked_task1");
}

INSTANTIATE_TEST_SUITE_P(Devices, DrawerGallery, testing::Values("pc", "phone"));

}  // namespace
}  // namespace curio::test
