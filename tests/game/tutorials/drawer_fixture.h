#pragma once

#include <string>
#include <vector>

#include "game/tutorials/chamber_fixture.h"

namespace curio::test {

// The road of a player who has reached the eighth level, with the monthly tasks behind them: the tournament button
// and the hall's join button, then the amulets, then the puzzles, each led by a lesson, by taps alone. `Before` is the
// road that the player has come by.
template <class Base, template <class> class Before = ChamberOn>
class DrawerOn : public Before<Base> {
 protected:
  using Chamber = Before<Base>;
  using Chamber::Completed;
  using Chamber::CurrentRoom;
  using Chamber::Go;
  using Chamber::IsShown;
  using Chamber::player;
  using Chamber::TapTip;
  using Chamber::TopWindow;
  using typename Chamber::Step;

  static constexpr char kPanel[] = "btn_int_panel_buttons";
  static constexpr char kTourney[] = "btn_int_button_tourney";
  static constexpr char kAmulets[] = "btn_int_button_amulets";
  static constexpr char kPuzzle[] = "btn_int_button_puzzle";
  static constexpr char kHall[] = "int_tourney_top";
  static constexpr char kJoin[] = "btn_int_tourney_top_details_join";
  static constexpr char kAmuletsDialog[] = "int_dialog_amulets";
  static constexpr char kCharge[] = "btn_int_amulet_charge_2";
  static constexpr char kCollection[] = "int_puzzle_collection";
  static constexpr char kInfo[] = "wnd_int_dialog_common_information";
  static constexpr char kWorkshop[] = "rm_keymasterworkshop";
  // The room where the eighth level found the player, under the lessons' tips.
  std::string home_ = kWorkshop;

  // These lessons and those that follow the join button are left to do.
  static std::vector<std::string> Lessons() {
    return {"tap_btn_tourney",       "tap_btn_participate", "first_enter_hall_tourney", "tap_ho_chip_tourney",
            "win_all_doors_tourney", "spin_wheel_tourney",  "play_diamonds_tourney",    "tap_amulet_first",
            "tap_amulet_energy",     "see_amulet_timer",    "tap_btn_puzzle_first",     "opn_puzzle_first"};
  }

  // In the keymaster's workshop, with what the third level gave: two amulets of one kind and magic energy to charge.
  void StartAtEighthLevel() {
    this->BeforeStart([this] { this->SetLevel(8); });
    this->StartWithLessons(Lessons(), kWorkshop);
    this->GiveItem("amulet_ho_cooldown_dec", 1);
    this->GiveItem("amulet_ho_cooldown_greater", 1);
    this->GiveItem("magicenergy", 10);
  }

  void Press(const char* button) {
    if (!player.CanTap(button)) Go(kPanel, 1);
    Go(button, 2);
  }
  void OpenHall() {
    if (CurrentRoom() != kHall) Press(kTourney);
  }
  // After a restart the puzzle button's tip may come first, over the map.
  void OpenAmulets() {
    if (TopWindow() == kAmuletsDialog) return;
    if (player.CanTap("obj_int_tutorial_tap_btn_puzzle_first_transparent")) TapTip("tap_btn_puzzle_first");
    Press(kAmulets);
  }
  // The lessons' tips stand on the map, in the workshop.
  void BackToWorkshop() {
    if (TopWindow() == kAmuletsDialog) Go("btn_int_dialog_amulets_top_exit", 1.5);
    if (TopWindow() == kInfo) Go("btn_int_dialog_common_information_bot_close", 1.5);
    if (CurrentRoom() != home_) Go("btn_int_button_exit", 2);
  }

  std::vector<Step> DrawerRoad() {
    return {
        {"the tournament button", [&] { TapTip("tap_btn_tourney"); }, Completed("tap_btn_tourney")},
        {"into the hall", [&] { OpenHall(); }, [&] { return CurrentRoom() == kHall; }},
        {"the join button",
         [&] {
           OpenHall();
           TapTip("tap_btn_participate");
         },
         Completed("tap_btn_participate")},
        {"out of the hall", [&] { BackToWorkshop(); }, [&] { return CurrentRoom() == home_; }},
        {"the amulets button", [&] { TapTip("tap_amulet_first"); }, Completed("tap_amulet_first")},
        {"the amulets dialog", [&] { OpenAmulets(); }, [&] { return TopWindow() == kAmuletsDialog; }},
        {"the charge button",
         [&] {
           OpenAmulets();
           TapTip("tap_amulet_energy");
         },
         Completed("tap_amulet_energy")},
        {"an amulet charged, and its timer",
         [&] {
           OpenAmulets();
           if (player.CanTap(kCharge)) Go(kCharge, 1.5);
           TapTip("see_amulet_timer");
         },
         Completed("see_amulet_timer")},
        {"the puzzle button",
         [&] {
           BackToWorkshop();
           if (this->State("tap_btn_puzzle_first") != QuestState::kCompleted) TapTip("tap_btn_puzzle_first");
         },
         Completed("tap_btn_puzzle_first")},
        {"the puzzle collection and its notes",
         [&] {
           if (CurrentRoom() != kCollection) Press(kPuzzle);
         },
         [&] { return Completed("opn_puzzle_first")() && TopWindow() == kInfo; }},
        {"back in the workshop", [&] { BackToWorkshop(); },
         [&] { return CurrentRoom() == home_ && TopWindow().empty(); }},
    };
  }

  // Through the map to a place of the town: 1 the crossroads, 2 the castle gate, 5 the chamber.
  void ToPlace(int place, const char* room) {
    if (CurrentRoom() == room) return;
    this->LeaveScreen();
    this->LookAtTown();
    Go(Concat("btn_int_map_town_place_", place), 3);
    // A word of the raven may greet the player on the way.
    player.Wait(3);
  }

  // On the older roads, after the player's room: the scene that the cat asks for, and the cat's quest handed in.
  std::vector<Step> CatsErrand() {
    return {
        {"the carriage searched again",
         [&] {
           ToPlace(1, "rm_intersection");
           this->PlayScene(this->kCarriage, this->kCarriageGate);
         },
         [&] {
           return Completed("qst_fairycat_1")() || this->State("qst_fairycat_1") == QuestState::kReadyToComplete;
         }},
        {"the cat's errand handed in",
         [&] {
           ToPlace(5, "rm_mysterychamber");
           // The raven may have a word on the way.
           EXPECT_TRUE(player.WaitUntil(
               [&] {
                 this->Calm();
                 return player.CanTap(this->kCat);
               },
               20));
           this->AtGiver(this->kCat);
         },
         Completed("qst_fairycat_1")},
    };
  }

  void PlayDrawer(bool restart, std::string_view until = {}) {
    StartAtEighthLevel();
    this->FollowRoad(DrawerRoad(), restart, until);
  }

  // With the player's room before: from the workshop, the chamber and the map to the room, the cat's errand that
  // lifts the player to the eighth level, its monthly tasks, and the lessons of the drawer's buttons. At Christmas,
  // whose fir tree the friend shows; the holiday places at home wait for keys of later levels.
  void PlayTheLaterRoad() {
    this->PlayRoom(/*restart=*/false);
    const Step out = {"out of the map", [&] { this->LeaveScreen(); },
                      [&] { return GetObjectPrefix(CurrentRoom()) == "rm"; }};
    std::vector<Step> christmas = this->FriendsFirTree();
    christmas.insert(christmas.begin(), out);
    this->FollowRoad(christmas, /*restart=*/false, {});
    this->FollowRoad(this->CatsErrand(), /*restart=*/false, {});
    this->FollowRoad(this->MonthlyRoad(), /*restart=*/false, {});
    home_ = "rm_mysterychamber";
    // The tournament button's tip came with the monthly tasks.
    const std::vector<Step> drawer = DrawerRoad();
    this->FollowRoad({drawer.begin() + 1, drawer.end()}, /*restart=*/false, {});
  }
};

using Drawer = DrawerOn<GameTest>;

}  // namespace curio::test
