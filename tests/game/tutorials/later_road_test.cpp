// The later lessons in the order the game leads a player through them, played on from the end of the first chapter
// by taps and drags alone: the workshop, the chamber and the map, the player's room, the scenes that lift the player
// to the eighth level, and the lessons of the drawer's buttons.

#include "game/ports/events.h"
#include "game/tutorials/drawer_fixture.h"
#include "game/tutorials/room_fixture.h"

namespace curio::test {
namespace {

class LaterRoadTest : public DrawerOn<GameTest, RoomOn> {
 protected:
  static constexpr char kGuideQuest[] = "obj_int_panel_quests_quest_qst_guide_2";

  // Through the map to a place of the town: 1 the crossroads, 2 the castle gate, 5 the chamber.
  void ToPlace(int place, const char* room) {
    if (CurrentRoom() == room) return;
    LeaveScreen();
    LookAtTown();
    Go(Concat("btn_int_map_town_place_", place), 3);
    // A word of the raven may greet the player on the way.
    player.Wait(3);
  }

  // What a player does at the seventh level: the scenes that the guide and the cat ask for, and their quests handed in.
  std::vector<Step> ToEighthLevel() {
    return {
        {"the carriage searched again",
         [&] {
           ToPlace(1, "rm_intersection");
           PlayScene(kCarriage, kCarriageGate);
         },
         [&] { return Completed("qst_fairycat_1")() || State("qst_fairycat_1") == QuestState::kReadyToComplete; }},
        {"the hideout searched again",
         [&] {
           ToPlace(2, "rm_castlegate");
           PlayScene("ho_hidingplace", "obj_castlegate_ho_hidingplace_gate");
         },
         [&] { return State("qst_guide_2") == QuestState::kReadyToComplete; }},
        {"the guide's second quest handed in",
         [&] {
           if (TopWindow() != "int_dialog_quest") Go(kGuideQuest, 2);
           Go(kQuestButton, 2.5);
         },
         Completed("qst_guide_2")},
        {"the cat's errand handed in",
         [&] {
           ToPlace(5, "rm_mysterychamber");
           // The raven has words for the eighth level, one after another.
           EXPECT_TRUE(player.WaitUntil(
               [&] {
                 Calm();
                 return player.CanTap(kCat);
               },
               20));
           AtGiver(kCat);
         },
         Completed("qst_fairycat_1")},
        {"the eighth level", [&] { PickUpRewards(); },
         [&] { return Query(DbQuery::Find("player/info:level"))["level"].Int() >= 8; }},
    };
  }

  static constexpr char kMonthly[] = "int_dialog_monthly_tasks";

  // The eighth level opens the monthly tasks first, and their lessons open the way to the tournament button's.
  std::vector<Step> MonthlyRoad() {
    std::vector<Step> road = {
        {"the monthly tasks button", [&] { Press("btn_int_button_monthly_tasks"); },
         [&] { return Completed("tap_btn_monthly_tasks1")() && TopWindow() == kMonthly; }},
    };
    for (const char* lesson : {"see_monthly_tasks_timer1", "see_monthly_tasks_reward1",
                               "see_monthly_tasks_active_task1", "see_monthly_tasks_locked_task1"}) {
      road.push_back({lesson, [this, lesson] { TapTip(lesson); }, Completed(lesson)});
    }
    road.push_back({"a locked task's countdown",
                    [&] {
                      Go(Int<EventOperations>().MonthlyTasksGetLockedTaskObj().value_or(""), 1);
                      TapTip("tap_monthly_tasks_locked_task1");
                    },
                    Completed("tap_monthly_tasks_locked_task1")});
    // The lesson of the reward's swap waits for the swap to be offered; it ends with the dialog.
    road.push_back({"the monthly tasks closed",
                    [&] {
                      if (TopWindow() == kMonthly) Go("btn_int_dialog_monthly_tasks_top_exit", 1.5);
                    },
                    [&] { return TopWindow() != kMonthly; }});
    return road;
  }

  void PlayOn() {
    PlayRoom(/*restart=*/false);
    // Christmas lets the friend's fir tree be shown; the holiday places at home wait for keys of later levels.
    const Step out = {"out of the map", [&] { LeaveScreen(); }, [&] { return GetObjectPrefix(CurrentRoom()) == "rm"; }};
    std::vector<Step> christmas = FriendsFirTree();
    christmas.insert(christmas.begin(), out);
    FollowRoad(christmas, /*restart=*/false, {});
    FollowRoad(ToEighthLevel(), /*restart=*/false, {});
    FollowRoad(MonthlyRoad(), /*restart=*/false, {});
    home_ = "rm_mysterychamber";
    FollowRoad(DrawerRoad(), /*restart=*/false, {});
  }
};

TEST_F(LaterRoadTest, APlayerIsLedFromTheWorkshopToTheDrawersLessonsOnAComputer) {
  UseSeason("christmas");
  PlayOn();
  EXPECT_EQ(CountOf("magicenergy"), 10 - 8) << "the third level's energy, less the greater amulet's charge";
  EXPECT_EQ(Query(DbQuery::Find("player/info:level"))["level"].Int(), 8);
}

TEST_F(LaterRoadTest, APlayerIsLedFromTheWorkshopToTheDrawersLessonsOnAWidePhone) {
  UseSeason("christmas");
  UseDevice("android", Size{2340, 1080});
  PlayOn();
}

}  // namespace
}  // namespace curio::test
