// The road of a new player who does no more than each lesson asks: one tap where a lesson points, or one tap beside
// it where the lesson's tip closes at a press anywhere; and otherwise the quests in sight, read at their givers or in
// the panel, followed by their Find buttons, and their scenes played. From an empty save to the mystery chamber, the
// map, the player's room and the lessons of the later levels, with something to do next at every step.

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "core/collections/seasons.h"
#include "core/quests/daily_quests.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/ports/screens.h"
#include "game/tutorials/drawer_fixture.h"
#include "game/tutorials/room_fixture.h"
#include "game/tutorials/tip_devices.h"
#include "game/tutorials/tip_places.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

class NewPlayerRoadTest : public DrawerOn<GameTest, RoomOn> {
 protected:
  std::string Catcher(std::string_view lesson) const { return Concat("obj_int_tutorial_", lesson, "_transparent"); }

  bool TipShown(std::string_view lesson) const {
    return IsShown(Concat("obj_int_tutorial_", lesson)) || player.CanTap(Catcher(lesson));
  }

  // A point near the lesson's arrow where a press lands on the tip's catcher and on nothing that the arrow shows.
  std::optional<Vec2> Beside(std::string_view lesson) const {
    const Object catcher = Find(Catcher(lesson));
    const Object arrow = Find(Concat("spr_int_tutorial_", lesson, "_arrow_1"));
    const Size screen = engine().scene().screen_size();
    const Vec2 from = arrow.Exists() ? arrow.ScreenPosition() : Vec2{screen.w / 2.0, screen.h / 2.0};
    for (const double reach : {180.0, 260.0, 120.0, 360.0}) {
      for (int turn = 0; turn < 8; ++turn) {
        const double angle = turn * 0.785;
        const Vec2 place = from + Vec2{reach * std::cos(angle), reach * std::sin(angle)};
        if (place.x < 0 || place.y < 0 || place.x >= screen.w || place.y >= screen.h) continue;
        if (engine().scene().input().HitTest(place) == catcher) return place;
      }
    }
    return std::nullopt;
  }

  // The lesson's tip, closed by a single press beside what it points at.
  void TapBeside(const char* lesson) {
    ASSERT_TRUE(player.WaitUntil(
        [&] {
          Calm();
          return player.CanTap(Catcher(lesson));
        },
        30))
        << "no tip of " << lesson << ": room " << CurrentRoom() << ", window \"" << TopWindow() << "\"";
    player.Wait(0.5);
    const std::optional<Vec2> place = Beside(lesson);
    ASSERT_TRUE(place) << "nowhere beside the tip of " << lesson;
    player.TapAt(*place);
    player.Wait(1.5);
  }

  // The lesson's target, tapped as the lesson shows it: its first tap ends the lesson's step and does its own work,
  // since the lesson hooks its tap.
  void TapPointed(const char* lesson, const std::string& target) {
    ASSERT_TRUE(player.WaitUntil(
        [&] {
          Calm();
          return TipShown(lesson) && player.CanTap(target);
        },
        30))
        << "no tip of " << lesson << " over " << target << ": room " << CurrentRoom() << ", window \"" << TopWindow()
        << "\"";
    player.Wait(0.5);
    Go(target, 1.5);
    EXPECT_FALSE(TipShown(lesson)) << "the first tap on " << target << " left the tip of " << lesson;
  }

  // From a full screen too.
  void FindTask(const std::string& quest, int task) {
    LeaveScreen();
    RoomOn::FindTask(quest, task);
  }

  // The quest that its giver offers in the window that stands, taken on at its button.
  Step TakeOn(const char* quest, const char* name) {
    return {name,
            [this] {
              ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
              Go(kQuestButton, 2.5);
            },
            [this, quest] { return IsCurrent(State(quest)); }};
  }

  // A quest handed in from the quests panel, out of whatever screen stands.
  Step HandedIn(const char* quest, const char* name) {
    return {name,
            [this, quest] {
              LeaveScreen();
              HandIn(quest);
            },
            Completed(quest)};
  }

  Step Beside(const char* lesson, const char* name) {
    return {name, [this, lesson] { TapBeside(lesson); }, Completed(lesson)};
  }

  // Trina's errand on the griffin, whose Find button leads to the pet's card; the curio disenchanted and the chest
  // opened at their lessons count.
  std::vector<Step> GriffinRoad() {
    static constexpr char kQuest[] = "qst_trina_griffin";
    return {
        {"Trina's word on the griffin",
         [&] {
           LeaveScreen();
           AtGiver(kTrina);
         },
         [&] { return IsCurrent(State(kQuest)); }},
        {"the way to the griffin's card", [&] { FindTask(kQuest, 1); },
         [&] { return player.CanTap(Catcher("tap_btn_set_pet")); }},
        Beside("tap_btn_set_pet", "the griffin's card"),
        {"Trina's errand handed in",
         [&] {
           LeaveScreen();
           AtGiver(kTrina);
         },
         Completed(kQuest)},
    };
  }

  // Where one curio was not enough, the safe's find button leads to the next.
  void SpareCuriosForTheSafe() {
    for (int curio = 0; curio < 3 && !SafeCanOpen(); ++curio) {
      LeaveScreen();
      OpenKeySafe();
      Go(kEssenceFind, 2);
      TapMarked(kDisenchant);
    }
  }
  bool ReadyAtTheSafe() { return SafeCanOpen() && CurrentRoom() == "rm_keymasterworkshop" && TopWindow().empty(); }

  // The raven's way to the key safe, which wants more essence than the player holds: the find lesson points at the
  // missing essence's find button, which leads to the card of a curio to spare with its disenchant button marked, and
  // the quest's Find leads back to the safe.
  std::vector<Step> KeySafeRoad() {
    return {
        {"the key safe short of essence",
         [&] {
           FindTask("qst_guide_3", 2);
           TapMarked(kKeySafeGate);
         },
         [&] { return TopWindow() == "int_dialog_zz" && TipShown("tap_btn_find"); }},
        Beside("tap_btn_find", "the find button's tip"),
        // The disenchant button is marked, or its own lesson points at it if it is still to come.
        {"the find button", [&] { Go(kEssenceFind, 2); },
         [&] {
           return CurrentRoom() == "int_inventory" &&
                  (player.CanTap("obj_logic_find") || TipShown("see_disenchant_button"));
         }},
        {"a curio disenchanted for the safe", [&] { TapMarked(kDisenchant); },
         [&] { return !player.CanTap(kDisenchant); }},
        {"back to the key safe",
         [&] {
           SpareCuriosForTheSafe();
           FindTask("qst_guide_3", 2);
           PastMarker();
         },
         [&] { return ReadyAtTheSafe(); }},
    };
  }

  // From the room button's first lesson to the first chest in the player's own room.
  std::vector<Step> HomeRoad() {
    const std::vector<Step> room = RoomRoad();
    std::vector<Step> road(room.begin() + 2, room.begin() + 6);  // Trina's errand and the first room keys
    road.push_back({"the room unlocked",
                    [&] {
                      if (TipShown("unlocked_player_room")) TapPointed("unlocked_player_room", kRoomButton);
                    },
                    [&] { return Completed("unlocked_player_room")() && TipShown("dialog_open_room"); }});
    road.push_back(Beside("dialog_open_room", "the room's button shown"));
    // The raven asks the player up to the room, and the quest's Find button leads there.
    road.push_back(TakeOn("qst_guide_home", "the raven's word on the room"));
    road.push_back({"the way home", [&] { FindTask("qst_guide_home", 1); }, [&] { return InRoom(); }});
    road.insert(road.end(), room.begin() + 9, room.begin() + 17);  // the room's lessons, the first chest
    return road;
  }

  // From the first chest on: a visit to the game's own friend, the way home that the raven's next quest shows, the
  // rooms button and the list of rooms, and out of the room again.
  std::vector<Step> VisitRoad() {
    return {
        {"the friends button", [&] { TapPointed("see_btnfriends", kFriendsButton); }, Completed("see_btnfriends")},
        {"a visit to John", [&] { TapPointed("see_panelfriends", kBotEntry); },
         [&] { return Completed("see_panelfriends")() && Visiting(); }},
        InSeason("christmas", Beside("see_friend_firtree", "the friend's fir tree")),
        Beside("see_btn_home", "the button home"),
        // The room screen has no quests panel: the player steps out to read the raven's quest, done since the start.
        HandedIn("qst_guide_home", "the raven's quest on the room handed in"),
        TakeOn("qst_guide_rooms", "the raven's word on the rooms"),
        {"home from the friend's", [&] { FindTask("qst_guide_rooms", 1); },
         [&] { return InRoom() && !Visiting() && TipShown("btn_change_room"); }},
        Beside("btn_change_room", "the rooms button"),
        {"the rooms list",
         [&] {
           FindTask("qst_guide_rooms", 2);
           // The Find button has marked the rooms button, and the marker goes at a press.
           ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_logic_find"); }));
           const Vec2 gap = Find("pfx_logic_find").ScreenPosition() - Find(kRoomsButton).ScreenPosition();
           EXPECT_LT(std::hypot(gap.x, gap.y), 20);
           Go("obj_logic_find", 1);
           Go(kRoomsButton, 1);
         },
         [&] { return IsShown(kRoomsPanel) && TipShown("btn_scroll_list_room"); }},
        Beside("btn_scroll_list_room", "the rooms further on"),
        {"the raven's quest on the rooms handed in",
         [&] {
           // The exit puts the list away first.
           for (int press = 0; press < 3 && InRoom(); ++press) Go("btn_int_button_exit", 2);
           HandIn("qst_guide_rooms");
         },
         [&] { return Completed("qst_guide_rooms")() && GetObjectPrefix(CurrentRoom()) == "rm"; }},
    };
  }

  // The raven's next quest, to the player's card: its Find buttons open the card and the likenesses, where the card's
  // lessons wait.
  std::vector<Step> CardRoad() {
    return {
        TakeOn("qst_guide_card", "the raven's word on the card"),
        {"the card", [&] { FindTask("qst_guide_card", 1); },
         [&] { return CurrentRoom() == "int_player" && TipShown("opn_int_player"); }},
        Beside("opn_int_player", "the name and the likeness"),
        {"out of the card", [&] { LeaveScreen(); }, [&] { return CurrentRoom() != "int_player"; }},
        {"the likenesses", [&] { FindTask("qst_guide_card", 2); },
         [&] { return TipShown("opn_int_dialog_player_avatars"); }},
        Beside("opn_int_dialog_player_avatars", "the likenesses shown"),
        Beside("opn_int_dialog_player_avatars_sort", "the likenesses sorted"),
        {"the likenesses put away", [&] { Go("btn_int_dialog_player_avatars_close_button", 1); },
         [&] { return TipShown("opn_int_player_achievements"); }},
        Beside("opn_int_player_achievements", "the deeds"),
        Beside("opn_int_player_achievements_chapters", "the deeds' chapters"),
        HandedIn("qst_guide_card", "the raven's card quest handed in"),
    };
  }

  // Trina's errands to the map's buildings: the wyvern tower, by way of the castle square, then her card table in the
  // workshop and the troupe in the square, each reached by a Find button and played as its lessons and window ask.
  std::vector<Step> BuildingsRoad() {
    return {
        {"Trina's word on the wyverns",
         [&] {
           LeaveScreen();
           AtGiver(kTrina);
         },
         [&] { return IsCurrent(State("qst_trina_tower")); }},
        // The castle square, once entered, sends the player on to the tower's place by its lesson.
        {"out to the square", [&] { FindTask("qst_trina_tower", 1); },
         [&] { return Completed("opn_rm_castlesquare")() && TipShown("bld_wyverntower_goto"); }},
        Beside("bld_wyverntower_goto", "the tower's place"),
        {"the tower mended",
         [&] {
           FindTask("qst_trina_tower", 2);
           PastMarker();
           Mend("btn_intersection_bld_wyverntower_repair");
         },
         Owned("bld_wyverntower")},
        {"the ship's rules", [&] { OpenFound("qst_trina_tower", 2, "obj_intersection_bld_wyverntower_gate"); },
         Completed("bld_wyverntower_info")},
        Beside("bld_wyverntower_pack", "the boxes to pack"),
        // What the tips ask for: the boxes packed, then the ship sent.
        {"the boxes packed",
         [&] {
           for (int box = 1; box <= 3; ++box) {
             const std::string pack = Concat("btn_bld_wyverntower_ship_mid_boxes_box_", box, "_pack");
             if (player.CanTap(pack)) Go(pack, 1);
           }
         },
         [&] { return TipShown("bld_wyverntower_send"); }},
        Beside("bld_wyverntower_send", "the ship ready"),
        {"the ship sent",
         [&] {
           Go("btn_bld_wyverntower_ship_send", 2);
           PickUpRewards();
         },
         [&] { return State("qst_trina_tower") == QuestState::kReadyToComplete && TopWindow().empty(); }},
        {"back to Trina", [&] { BackTo("qst_trina_tower", 3); }, Completed("qst_trina_tower")},
        {"Trina's games of chance", [&] { AtGiver(kTrina); }, [&] { return IsCurrent(State("qst_trina_games")); }},
        {"the card table mended",
         [&] {
           FindTask("qst_trina_games", 1);
           PastMarker();
           Mend("btn_keymasterworkshop_bld_personaltable_repair");
         },
         Owned("bld_personaltable")},
        {"the card table's rules",
         [&] { OpenFound("qst_trina_games", 1, "obj_keymasterworkshop_bld_personaltable_gate"); },
         Completed("bld_personaltable_info")},
        Beside("bld_personaltable_select", "the prize to choose"),
        // The table's own words ask for a prize, then for the throw.
        {"a prize chosen", [&] { Go("obj_bld_personaltable_mid_prize_1", 1); },
         [&] { return TipShown("bld_personaltable_roll"); }},
        Beside("bld_personaltable_roll", "the throw's tip"),
        {"the die thrown at the table",
         [&] {
           Go("btn_bld_personaltable_bot_roll", 2);
           Go("btn_bld_personaltable_top_exit", 2);
         },
         [&] { return Completed("bld_personaltable_roll")() && TopWindow().empty(); }},
        {"the way to the troupe",
         [&] {
           FindTask("qst_trina_games", 2);
           PastMarker();
           Mend("btn_castlesquare_bld_wanderingtroupe_repair");
         },
         Owned("bld_wanderingtroupe")},
        {"the troupe's rules", [&] { OpenFound("qst_trina_games", 2, "obj_castlesquare_bld_wanderingtroupe_gate"); },
         Completed("bld_wandertroupe_info")},
        Beside("bld_wandertroupe_roll", "the troupe's die"),
        // The tip and the troupe's words ask for the throw.
        {"the troupe's die thrown",
         [&] {
           Go("btn_bld_wanderingtroupe_bot_close", 2);
           Go("btn_bld_wanderingtroupe_top_exit", 2);
         },
         [&] { return State("qst_trina_games") == QuestState::kReadyToComplete && TopWindow().empty(); }},
        {"the games told to Trina", [&] { BackTo("qst_trina_games", 3); }, Completed("qst_trina_games")},
    };
  }

  std::function<bool()> Owned(const char* slot) {
    return [this, slot] { return Core<core::MapObjects>().IsOwned(slot); };
  }

  // The building that a task's Find button has marked, opened.
  void OpenFound(const std::string& quest, int task, const char* gate) {
    FindTask(quest, task);
    PastMarker();
    Go(gate, 2);
    ReadRules();
  }

  // A quest's last task leads back to its giver, who takes it.
  void BackTo(const std::string& quest, int task) {
    FindTask(quest, task);
    PastMarker();
    AtGiver(kTrina);
  }

  // Through the gates of the first chapter's rooms into the workshop, as a player walks who follows no Find. The square
  // entered after the laboratory's first recipe sends the player off to the tower's place, and the player closes its
  // tip and walks on.
  void WalkToWorkshop() {
    static constexpr std::pair<std::string_view, const char*> kWay[] = {
        {"rm_intersection", "obj_intersection_rm_castlegate_gate"},
        {"rm_castlegate", "obj_castlegate_rm_castlesquare_gate"},
        {"rm_castlesquare", "obj_castlesquare_rm_keymasterworkshop_gate"}};
    LeaveScreen();
    for (int gate = 0; gate < 6 && CurrentRoom() != "rm_keymasterworkshop"; ++gate) {
      Calm();
      if (TipShown("bld_wyverntower_goto")) TapBeside("bld_wyverntower_goto");
      const auto way = std::ranges::find(kWay, CurrentRoom(), &std::pair<std::string_view, const char*>::first);
      if (way == std::end(kWay)) return;
      Go(way->second, 3);
    }
  }

  // Where the Find button has marked a thing, the marker goes at a press, and the thing takes the next.
  void PastMarker() {
    if (player.CanTap("obj_logic_find")) Go("obj_logic_find", 1);
  }

  // A building's lesson opens its rules, which the player reads and closes.
  void ReadRules() {
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("btn_int_dialog_common_information_bot_close"); }, 10));
    Go("btn_int_dialog_common_information_bot_close", 1.5);
  }

  static constexpr char kWheel[] = "int_dialog_tourneywheel";
  static constexpr char kCardButton[] = "btn_int_panel_top_lft_player";

  // What a marker that a Find button has left stands on takes the one press there.
  void TapMarked(const std::string& target) {
    if (!player.WaitUntil([&] { return player.CanTap("obj_logic_find"); }, 3)) return Go(target, 2);
    Calm();
    player.TapAt(Find(target).ScreenBounds()->Center());
    player.Wait(2);
  }

  // A tournament scene: its chips picked up, as its lesson asks, then its items.
  void PlayTourneyScene() {
    scenes::HoPlay& play = scenes::HoPlayOf(context());
    for (const std::string& chip : play.GetAvailableChips()) Go(chip, kFlight);
    for (int left = kMostItems; left > 0 && !play.GetAvailableItemsList().empty(); --left) {
      ASSERT_TRUE(player.TapWhenReady(play.GetAvailableItemsList().front(), 3));
      player.Wait(kFlight);
    }
    ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_ho_tourney_bot_close", 10));
    player.Wait(2);
  }

  // From the tournament button's lesson at the eighth level: the raven's quests to the tournament, then to the amulets
  // and the puzzles, each task followed by its Find button to the place where the next lessons show.
  std::vector<Step> EventsRoad() {
    return {
        Beside("tap_btn_tourney", "the tournament button"),
        TakeOn("qst_guide_tourney", "the raven's word on the tournament"),
        {"the way to the tournament", [&] { FindTask("qst_guide_tourney", 1); },
         [&] { return CurrentRoom() == kHall && TipShown("tap_btn_participate"); }},
        Beside("tap_btn_participate", "the join button"),
        {"through the hall", [&] { TapMarked(kJoin); },
         [&] { return CurrentRoom() == "int_tourney" && TipShown("first_enter_hall_tourney"); }},
        Beside("first_enter_hall_tourney", "the first door"),
        {"into the first door", [&] { TapMarked("btn_int_tourney_mid_door_1"); },
         [&] { return CurrentRoom() == "tho_moonlitroad" && TipShown("tap_ho_chip_tourney"); }},
        Beside("tap_ho_chip_tourney", "the first chip"),
        {"the tournament's scene searched", [&] { PlayTourneyScene(); },
         [&] { return CurrentRoom() == "int_tourney" && TipShown("win_all_doors_tourney"); }},
        Beside("win_all_doors_tourney", "the word after the scene"),
        // Back on the map, the amulets' lesson comes, which the join button's began.
        {"out of the tournament", [&] { LeaveScreen(); }, [&] { return GetObjectPrefix(CurrentRoom()) == "rm"; }},
        Beside("tap_amulet_first", "the amulets button"),
        {"the way to the wheel",
         [&] {
           FindTask("qst_guide_tourney", 2);
           TapMarked("btn_int_tourney_mid_wheel");
         },
         [&] { return TopWindow() == kWheel && TipShown("spin_wheel_tourney"); }},
        Beside("spin_wheel_tourney", "the wheel's rotate button"),
        {"the way to the hall, the doors resting",
         [&] {
           if (TopWindow() == kWheel) Go("btn_int_dialog_tourneywheel_interface_mid_leave", 2);
           if (!TipShown("play_diamonds_tourney")) FindTask("qst_guide_tourney", 3);
           EXPECT_TRUE(player.WaitUntil([&] { return TipShown("play_diamonds_tourney"); }, 5));
         },
         [&] { return CurrentRoom() == kHall && TipShown("play_diamonds_tourney"); }},
        Beside("play_diamonds_tourney", "the play for diamonds"),
        HandedIn("qst_guide_tourney", "the raven's quest on the tournament handed in"),
        TakeOn("qst_guide_amulets", "the raven's word on the amulets"),
        {"the way to the amulets", [&] { FindTask("qst_guide_amulets", 1); },
         [&] { return TopWindow() == kAmuletsDialog && TipShown("tap_amulet_energy"); }},
        Beside("tap_amulet_energy", "the charge button"),
        {"an amulet charged", [&] { TapMarked(kCharge); }, [&] { return TipShown("see_amulet_timer"); }},
        Beside("see_amulet_timer", "the amulet's timer"),
        {"the amulets closed", [&] { Go("btn_int_dialog_amulets_top_exit", 1.5); },
         [&] { return TopWindow() != kAmuletsDialog; }},
        Beside("tap_btn_puzzle_first", "the puzzle button"),
        {"the way to the puzzles", [&] { FindTask("qst_guide_amulets", 2); },
         [&] { return Completed("opn_puzzle_first")() && TopWindow() == kInfo; }},
        {"the puzzles' notes read", [&] { Go("btn_int_dialog_common_information_bot_close", 1.5); },
         [&] { return TopWindow() != kInfo; }},
        HandedIn("qst_guide_amulets", "the raven's quest on the amulets handed in"),
    };
  }

  // Trina's keys for the player's next rooms: the winter hall, with the raven's keys, then the spring parlour, with
  // hers. In its season each room brings its own lesson as the player comes in.
  std::vector<Step> MoreRoomsRoad() {
    std::vector<Step> road = RoomByKeys("qst_trina_hall", "pr3",
                                        {"Trina's word on the winter hall", "the way to the rooms list",
                                         "the winter hall unlocked", "the winter hall told to Trina"},
                                        InSeason("christmas", Beside("see_player_firtree", "the fir tree at home")));
    const std::vector<Step> parlour =
        RoomByKeys("qst_trina_parlour", "pr4",
                   {"Trina's word on the parlour", "the rooms list again", "the spring parlour unlocked",
                    "the parlour told to Trina"},
                   InSeason("spring", Beside("see_player_ho", "the parlour's spring flowers")));
    road.insert(road.end(), parlour.begin(), parlour.end());
    return road;
  }

  // A quest of Trina's for a room of the player's: its Find opens the player's room with a marker on the rooms button,
  // then one on the room in the list, which the keys unlock and which the player is taken into, to meet `inside`.
  // Trina hears of it.
  std::vector<Step> RoomByKeys(const char* quest, const char* room, std::array<const char*, 4> names, Step inside) {
    const std::string cell = Concat("btn_int_prm_panelrooms_room_", room);
    return {
        {names[0],
         [this] {
           LeaveScreen();
           AtGiver(kTrina);
         },
         [this, quest] { return IsCurrent(State(quest)); }},
        {names[1],
         [this, quest] {
           FindTask(quest, 1);
           TapMarked(kRoomsButton);
         },
         [this] { return IsShown(kRoomsPanel) && player.CanTap("obj_logic_find"); }},
        {names[2], [this, cell] { TapMarked(cell); },
         [this, quest, room] { return AtHomeIn(room) && State(quest) == QuestState::kReadyToComplete; }},
        std::move(inside),
        {names[3],
         [this, quest] {
           LeaveScreen();
           BackTo(quest, 2);
         },
         Completed(quest)},
    };
  }

  // A step that only its season brings.
  Step InSeason(const char* season, Step step) {
    const auto in_season = [this, season] { return Core<core::Seasons>().Current() == season; };
    return {step.name,
            [in_season, play = step.play] {
              if (in_season()) play();
            },
            [in_season, done = step.done] { return !in_season() || done(); }};
  }

  // What the room's quests earned lifts the player to the eighth level, which opens the monthly tasks: the button's
  // lesson, then a tour of the dialog.
  std::vector<Step> EighthLevelRoad() {
    return {
        {"the eighth level", [&] { PickUpRewards(); },
         [&] {
           return Query(DbQuery::Find("player/info:level"))["level"].Int() == 8 && TipShown("tap_btn_monthly_tasks1");
         }},
        {"the monthly tasks button", [&] { TapPointed("tap_btn_monthly_tasks1", kMonthlyButton); },
         [&] { return Completed("tap_btn_monthly_tasks1")() && TopWindow() == kMonthly; }},
        Beside("see_monthly_tasks_timer1", "the month's countdown"),
        Beside("see_monthly_tasks_reward1", "the month's rewards"),
        Beside("see_monthly_tasks_active_task1", "the task of the day"),
        Beside("see_monthly_tasks_locked_task1", "a task still locked"),
        {"the monthly tasks closed", [&] { Go("btn_int_dialog_monthly_tasks_top_exit", 1.5); },
         [&] { return TopWindow() != kMonthly; }},
    };
  }

  // After the amulets the raven sends the player back to the monthly tasks: the dialog's next opening shows the
  // reward's swap button, and the opening after it marks a task whose day has not come, whose countdown is shown.
  std::vector<Step> MonthlyLessonsRoad() {
    static constexpr char kQuest[] = "qst_guide_monthly";
    return {
        TakeOn(kQuest, "the raven's word on the month"),
        {"the way back to the monthly tasks", [&] { FindTask(kQuest, 1); },
         [&] { return TopWindow() == kMonthly && TipShown("see_monthly_tasks_swap_reward"); }},
        Beside("see_monthly_tasks_swap_reward", "the reward's swap button"),
        {"the monthly tasks closed again", [&] { Go("btn_int_dialog_monthly_tasks_top_exit", 1.5); },
         [&] { return TopWindow() != kMonthly; }},
        {"the way to a locked task",
         [&] {
           FindTask(kQuest, 2);
           TapMarked(Int<EventOperations>().MonthlyTasksGetLockedTaskObj().value_or("no locked task"));
         },
         [&] { return TopWindow() == kMonthly && TipShown("tap_monthly_tasks_locked_task1"); }},
        Beside("tap_monthly_tasks_locked_task1", "the locked task's countdown"),
        {"the monthly tasks closed at last",
         [&] {
           Go("obj_int_dialog_monthly_tasks_mid_popup_transparent", 1);
           Go("btn_int_dialog_monthly_tasks_top_exit", 1.5);
         },
         [&] { return TopWindow() != kMonthly; }},
        HandedIn(kQuest, "the raven's quest on the month handed in"),
    };
  }

  std::vector<Step> Road() {
    return {
        {"the chapter's rewards picked up", [&] { PickUpRewards(); },
         [&] { return Find("hub_int_reward").Children().empty(); }},
        {"the workshop door mended",
         [&] {
           const std::string lock = "btn_castlesquare_rm_keymasterworkshop_repair";
           Go(lock, 1);
           Go(lock + "_required", 3);
         },
         [&] { return Core<core::MapObjects>().IsOwned("rm_keymasterworkshop"); }},
        {"into the workshop", [&] { Go("obj_castlesquare_rm_keymasterworkshop_gate", 3); },
         Completed("opn_rm_keymasterworkshop")},
        {"the satchel", [&] { TapPointed("tap_btn_inventory", kSatchel); }, Completed("tap_btn_inventory")},
        {"the curio to spare", [&] { TapPointed("tap_btn_item_key", CellOf("coach_horn")); },
         [&] { return TipShown("tap_btn_spray_object"); }},
        {"the curio to spare disenchanted", [&] { TapPointed("tap_btn_spray_object", kDisenchant); },
         Completed("tap_btn_item_key")},
        Beside("see_essence", "the essence"),
        {"out of the satchel, the rewards picked up",
         [&] {
           LeaveScreen();
           PickUpRewards();
         },
         // The new level brings the pet, whose lesson opens the satchel again.
         [&] { return Find("hub_int_reward").Children().empty() && TipShown("set_pet"); }},
        Beside("set_pet", "the pet in the satchel"),
        {"out of the satchel", [&] { LeaveScreen(); }, [&] { return CurrentRoom() == "rm_keymasterworkshop"; }},
        Beside("use_pet", "the pet at the player's side"),
        // The griffin fed as its lesson says brings a chest, whose own lesson points at it.
        {"the griffin sent off",
         [&] {
           Go("btn_int_pet_active", 1);
           EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap(Catcher("tap_chest")); }, 8));
         },
         [&] { return player.CanTap(Catcher("tap_chest")); }},
        Beside("tap_chest", "the griffin's chest"),
        {"the chest opened", [&] { Go("spr_int_pet_chest", 4); }, [&] { return !IsShown("spr_int_pet_chest"); }},
        {"the satchel for disenchanting", [&] { TapPointed("see_disenchant_tap_btn_inventory", kSatchel); },
         Completed("see_disenchant_tap_btn_inventory")},
        // The satchel has opened at the card of a curio to spare; the disenchanted curio's essence done with, the
        // satchel's tabs and search are shown.
        {"a curio disenchanted", [&] { TapPointed("see_disenchant_button", kDisenchant); },
         Completed("see_disenchant_button")},
        Beside("inventori_active_tab", "the open tab"),
        Beside("inventori_noactive_tab", "the other tabs"),
        Beside("inventori_search", "the search"),
        // What the griffin's and the chest's lessons earned brings the level that opens the laboratory.
        {"out of the satchel, the chest's rewards picked up",
         [&] {
           LeaveScreen();
           PickUpRewards();
         },
         [&] { return Find("hub_int_reward").Children().empty() && TipShown("tap_btn_laboratory"); }},
        Beside("tap_btn_laboratory", "the laboratory's button"),
        {"the carriage found",
         [&] {
           FindTask("qst_guide_2", 1);
           EnterFound(kCarriage, kCarriageGate);
         },
         [&] {
           return CurrentRoom() == "rm_intersection" &&
                  Query(DbQuery::Find("player/quests_current:name").Like("qst_guide_2"))["tasks"]
                          .At(0)["count"]
                          .Int() == 1;
         }},
        {"the hideout found",
         [&] {
           FindTask("qst_guide_2", 2);
           EnterFound("ho_hidingplace", "obj_castlegate_ho_hidingplace_gate");
         },
         [&] { return State("qst_guide_2") == QuestState::kReadyToComplete; }},
        {"the guide's second quest handed in", [&] { HandIn("qst_guide_2"); }, Completed("qst_guide_2")},
        // The raven offers its next quest at once, and what the second one earned drops once that is read. In its
        // season, the raven's word on the season's catchable follows.
        TakeOn("qst_guide_3", "the raven's word on the workshop's secrets"),
        {"the rewards picked up",
         [&] {
           PickUpRewards();
           if (player.WaitUntil([&] { return player.CanTap("obj_int_guide_background"); }, 2)) Calm();
         },
         [&] { return Find("hub_int_reward").Children().empty(); }},
        {"the way to the lamp", [&] { FindTask("qst_guide_3", 1); }, [&] { return CurrentRoom() == "int_laboratory"; }},
        Beside("tap_btn_craft", "the craft button"),
        // The Find button has marked the lamp's recipe; what it needs is at hand.
        {"the lamp made",
         [&] {
           Go("btn_int_laboratory_mid_craft", 1);
           Go("btn_int_button_exit", 2);
         },
         [&] { return CountOf("starlamp") == 1 && GetObjectPrefix(CurrentRoom()) == "rm"; }},
        {"the way to the key safe", [&] { FindTask("qst_guide_3", 2); },
         [&] { return CurrentRoom() == "rm_keymasterworkshop" && TopWindow().empty(); }},
        {"the key safe mended",
         [&] {
           if (player.CanTap("obj_logic_find")) Go("obj_logic_find", 1);
           Mend("btn_keymasterworkshop_zz_keysafe_repair");
         },
         [&] { return Core<core::MapObjects>().IsOwned("zz_keysafe"); }},
        {"the key safe opened by the essence",
         [&] {
           if (TopWindow() != "int_dialog_zz") Go("obj_keymasterworkshop_zz_keysafe_gate", 2);
           ASSERT_TRUE(WaitForWindow("int_dialog_zz"));
           ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_int_dialog_zz_bot_required_essence"); }));
           player.Drag("obj_int_dialog_zz_bot_required_essence", "obj_int_dialog_zz_mid_apply");
           EXPECT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_get_greatbook"); }, 10));
         },
         [&] { return IsShown("obj_int_tutorial_get_greatbook"); }},
        {"the great book taken",
         [&] {
           if (!TapBook("hub_int_reward")) TapBook("obj_zz_keysafe_reward");
           player.Wait(3);
           if (TopWindow() == "int_dialog_zz") Go("btn_int_dialog_zz_top_exit", 2);
         },
         [&] { return Completed("get_greatbook")() && TopWindow().empty(); }},
        // Past the sixth level the panel stands open, and its own lesson is not needed.
        {"the social button", [&] { TapPointed("tap_btn_social", kSocialButton); },
         [&] { return Completed("tap_btn_panel_social")() && Completed("tap_btn_social")(); }},
        {"the bot's friendship",
         [&] { TapPointed("tap_btn_add_friend", "btn_int_social_lft_requests_panel_list_-2_requests_accept"); },
         Completed("tap_btn_add_friend")},
        Beside("tap_adding_successfully_friend", "a friend now"),
        {"the search for friends",
         [&] { TapPointed("tap_btn_found", "btn_int_social_mid_tab_friends_open_friends_add"); },
         [&] { return TopWindow() == "int_dialog_friend"; }},
        {"the search closed", [&] { Go("btn_int_dialog_friend_top_exit", 1); }, Completed("tap_btn_found")},
        Beside("tap_btn_facebook", "the login"),
        Beside("first_postcard", "the new friend's postcard"),
        {"the way to the chamber", [&] { FindTask("qst_guide_3", 3); },
         [&] {
           return player.CanTap("btn_keymasterworkshop_rm_mysterychamber_repair") || player.CanTap("obj_logic_find");
         }},
        {"the chamber door mended",
         [&] {
           if (player.CanTap("obj_logic_find")) Go("obj_logic_find", 1);
           Mend("btn_keymasterworkshop_rm_mysterychamber_repair");
         },
         [&] { return Core<core::MapObjects>().IsOwned("rm_mysterychamber"); }},
        {"into the chamber", [&] { Go("obj_keymasterworkshop_rm_mysterychamber_gate", 3); },
         [&] { return State("qst_guide_3") == QuestState::kReadyToComplete; }},
        {"the raven's quest handed in", [&] { HandIn("qst_guide_3"); }, Completed("qst_guide_3")},
        {"the keeper's wish, the lamp at hand", [&] { AtGiver(kKeeper); },
         [&] { return State("qst_keeperwishes_1") == QuestState::kReadyToComplete; }},
        {"the lamp handed in", [&] { AtGiver(kKeeper); }, Completed("qst_keeperwishes_1")},
        {"the map piece",
         [&] {
           TakeReward("map_town");
           PickUpRewards();
         },
         Completed("get_map_town")},
        {"the map button", [&] { TapPointed("tap_btn_map", kMapButton); },
         [&] { return Completed("tap_btn_map")() && CurrentRoom() == "int_map"; }},
        {"the town on the map", [&] { TapPointed("tap_map_region", "btn_int_map_town"); }, Completed("tap_map_region")},
        Beside("tap_map_scroll", "the page arrow"),
        {"out of the map, the cat in sight", [&] { LeaveScreen(); },
         [&] { return CurrentRoom() == "rm_mysterychamber" && player.CanTap(kCat); }},
        {"the cat's errand", [&] { AtGiver(kCat); }, [&] { return IsCurrent(State("qst_fairycat_1")); }},
        Beside("opn_map_region_east", "the road east"),
        {"the buttons panel",
         [&] {
           LeaveScreen();
           TapPointed("tap_btn_panel_playerroom", kPanelButton);
         },
         Completed("tap_btn_panel_playerroom")},
        {"the room button", [&] { TapPointed("tap_btn_playerroom", kRoomButton); }, Completed("tap_btn_playerroom")},
    };
  }

  // The first chapter, then the road to its end.
  void PlayToTheEnd(const std::vector<Step>& road) {
    Chapter::PlayRoad(/*restart=*/false);
    for (const Step& step : road) {
      FollowRoad({step}, /*restart=*/false, {});
      if (HasFatalFailure()) return;
      ExpectNoRawTexts();
    }
    ExpectTheRoadsEnd();
  }

  // Where every road ends: each lesson that it leads to met, each quest in sight completed. What is left open waits
  // for a season, for a scene's cooldown or for the generated quests' level, which no road brings.
  void ExpectTheRoadsEnd() {
    static constexpr std::string_view kWaiting[] = {
        "tap_ho_cooldown",       "tap_ho_cooldown_1st",  "first_gen_quest",
        "see_guide_gen_quest",   "see_guide_ghost",      "see_guide_christmas_globe",
        "see_guide_spring_eggs", "see_guide_birthday20", "see_friend_firtree",
        "see_player_ho",         "see_player_firtree"};
    for (const char* open : {"player/quests_available", "player/quests_current"}) {
      const Value quests = Query(DbQuery::FindAll(open));
      for (const Value& quest : quests.Items())
        EXPECT_THAT(kWaiting, testing::Contains(quest["name"].TextView())) << quest["name"].Text() << " left undone";
    }
    // The lessons that wait for a deed of the player's own were met at their tips, on Trina's errand and on the
    // raven's last.
    for (const char* lesson : {"tap_btn_set_pet", "tap_chest", "see_disenchant_button",
                               "tap_monthly_tasks_locked_task1", "see_monthly_tasks_swap_reward"})
      EXPECT_EQ(State(lesson), QuestState::kCompleted) << lesson;
  }

  std::vector<Step> WholeRoad();
  std::vector<Step> LateRoad();
};

// The whole road of a new player, its stretches in the order in which they come.
std::vector<NewPlayerRoadTest::Step> NewPlayerRoadTest::WholeRoad() {
  std::vector<Step> road = Road();
  const std::vector<Step> home = HomeRoad();
  road.insert(road.end(), home.begin(), home.end());
  const std::vector<Step> card = CardRoad();
  road.insert(std::ranges::find(road, std::string_view("the raven's quest handed in"), &Step::name) + 1, card.begin(),
              card.end());
  // Trina's errands come after her keys, while the raven's word on the room waits.
  const std::vector<Step> buildings = BuildingsRoad();
  road.insert(std::ranges::find(road, std::string_view("the way home"), &Step::name), buildings.begin(),
              buildings.end());
  const std::vector<Step> visit = VisitRoad();
  road.insert(road.end(), visit.begin(), visit.end());
  const std::vector<Step> griffin = GriffinRoad();
  road.insert(std::ranges::find(road, std::string_view("the key safe opened by the essence"), &Step::name),
              griffin.begin(), griffin.end());
  const std::vector<Step> safe = KeySafeRoad();
  road.insert(std::ranges::find(road, std::string_view("the key safe opened by the essence"), &Step::name),
              safe.begin(), safe.end());
  const std::vector<Step> eighth = EighthLevelRoad();
  road.insert(road.end(), eighth.begin(), eighth.end());
  const std::vector<Step> events = EventsRoad();
  road.insert(road.end(), events.begin(), events.end());
  const std::vector<Step> month = MonthlyLessonsRoad();
  road.insert(road.end(), month.begin(), month.end());
  // Trina offers her keys' rooms in the workshop, where the raven's last quest leaves the player.
  const std::vector<Step> rooms = MoreRoomsRoad();
  road.insert(road.end(), rooms.begin(), rooms.end());
  // Her last errand told, nothing over Trina asks the player back.
  road.push_back(
      {"Trina with nothing more to give", [] {}, [this] { return !IsShown("spr_keymasterworkshop_chr_trina_mark"); }});
  // The cat's errand, in sight since the map, waits for a moment with no lesson on the screen.
  const std::vector<Step> cat = CatsErrand();
  road.insert(road.end(), cat.begin(), cat.end());
  return road;
}

// The whole road of a player who holds back every quest that can wait: the raven's word on the chapter's end stays
// unsaid while the player walks to the laboratory, the key safe and the chamber without its Finds, gives the lamp to
// the keeper and opens the card and the likenesses by their own buttons. Only once the map and the room button are
// behind does the raven hear of it all, and its quest on the workshop's secrets asks for no more than the chamber
// entered again, which its Find leads to; its card quest, done as it is taken on, then waits in turn. Trina's errand
// on the griffin waits, offered, until her keys need it. The player goes home, visits the friend and opens the rooms
// list by the room's own buttons before the raven is told of the card, which brings its quests on
// the room and on the rooms, each done as it is taken on. Trina's errands to the buildings are given only after the
// player has played the card table, the troupe and the wyvern tower by their own gates, and her word on the winter
// hall only after the raven's keys have opened it. The tournament's own button leads through the hall and to the
// wheel, the hall's lesson before the wheel's; the raven's quest on the tournament then waits, done, while the player
// opens the amulets, the puzzles and the monthly tasks by their own buttons, so that its quests on the amulets and on
// the month are done as it speaks of them.
std::vector<NewPlayerRoadTest::Step> NewPlayerRoadTest::LateRoad() {
  std::vector<Step> road = WholeRoad();
  // Every step that this road changes stands on the whole road: a name that does not fails the test before it plays.
  const auto at = [&road](std::string_view name) {
    const auto place = std::ranges::find(road, name, &Step::name);
    if (place == road.end()) throw std::runtime_error(Concat("the road has no step \"", name, '"'));
    return place;
  };
  const auto replace = [&](std::string_view name, Step step) { *at(name) = std::move(step); };
  const auto drop = [&](std::string_view name) { road.erase(at(name)); };
  drop("the guide's second quest handed in");
  drop("the raven's word on the workshop's secrets");
  drop("the raven's quest handed in");
  replace("the way to the lamp", {"into the laboratory", [&] { Go("btn_int_button_laboratory", 2); },
                                  [&] { return CurrentRoom() == "int_laboratory"; }});
  replace("the way to the key safe", {"back to the workshop", [&] { WalkToWorkshop(); },
                                      [&] { return CurrentRoom() == "rm_keymasterworkshop" && TopWindow().empty(); }});
  replace("the key safe short of essence",
          {"the key safe short of essence", [&] { OpenKeySafe(); },
           [&] { return TopWindow() == "int_dialog_zz" && TipShown("tap_btn_find"); }});
  replace("back to the key safe", {"back to the key safe",
                                   [&] {
                                     SpareCuriosForTheSafe();
                                     WalkToWorkshop();
                                   },
                                   [&] { return ReadyAtTheSafe(); }});
  replace("the way to the chamber", {"the chamber's door", [&] { LeaveScreen(); },
                                     [&] { return player.CanTap("btn_keymasterworkshop_rm_mysterychamber_repair"); }});
  replace("into the chamber", {"into the chamber", [&] { Go("obj_keymasterworkshop_rm_mysterychamber_gate", 3); },
                               Completed("opn_rm_mysterychamber")});
  // The tower's place was shown on the walk; Trina's errand there asks only for the square entered.
  drop("the tower's place");
  replace(
      "out to the square",
      {"out to the square", [&] { FindTask("qst_trina_tower", 1); },
       [&] {
         return Query(DbQuery::Find("player/quests_current:name").Like("qst_trina_tower"))["tasks"].At(0)["count"] == 1;
       }});
  // The raven's card quest, which waits for the workshop's secrets, is taken on with them and held back in turn, its
  // lessons met long before: the player opens the card and the likenesses by their own buttons on the walk.
  std::vector<Step> raven = {
      HandedIn("qst_guide_2", "the raven's word on the chapter's end, at last"),
      {"the rewards of the chapter's end", [&] { PickUpRewards(); },
       [&] { return Find("hub_int_reward").Children().empty() && State("qst_guide_3") == QuestState::kAvailable; }},
      TakeOn("qst_guide_3", "the raven's word on the workshop's secrets, all but done"),
      {"the lamp and the safe counted", [] {},
       [&] {
         const Value tasks = Query(DbQuery::Find("player/quests_current:name").Like("qst_guide_3"))["tasks"];
         return tasks.At(0)["count"].Int() == 1 && tasks.At(1)["count"].Int() == 1;
       }},
      // Where the player stands in the chamber, it counts at once.
      {"into the chamber again",
       [&] {
         if (State("qst_guide_3") == QuestState::kReadyToComplete) return;
         FindTask("qst_guide_3", 3);
         PastMarker();
         if (CurrentRoom() != "rm_mysterychamber") Go("obj_keymasterworkshop_rm_mysterychamber_gate", 3);
       },
       [&] { return State("qst_guide_3") == QuestState::kReadyToComplete; }},
      HandedIn("qst_guide_3", "the raven's quest on the workshop's secrets handed in"),
      TakeOn("qst_guide_card", "the raven's word on the card"),
      {"the card counted", [] {}, [&] { return State("qst_guide_card") == QuestState::kReadyToComplete; }},
      {"back to Trina's workshop",
       [&] {
         LeaveScreen();
         if (CurrentRoom() != "rm_keymasterworkshop") Go("btn_int_button_back", 3);
       },
       [&] { return CurrentRoom() == "rm_keymasterworkshop" && TopWindow().empty(); }},
  };
  const auto card = at("the raven's word on the card");
  std::vector<Step> by_hand(card + 1, card + static_cast<std::ptrdiff_t>(CardRoad().size()) - 1);
  road.erase(card, card + static_cast<std::ptrdiff_t>(by_hand.size()) + 2);
  by_hand[0] = {"the card by its button",
                [&] {
                  LeaveScreen();
                  Go(kCardButton, 2);
                },
                [&] { return CurrentRoom() == "int_player" && TipShown("opn_int_player"); }};
  // From the card that stands, where the Find would open it again.
  by_hand[3] = {"the likenesses by their button", [&] { Go("btn_int_player_avatar_edit", 1.5); },
                [&] { return TipShown("opn_int_dialog_player_avatars"); }};
  by_hand.erase(by_hand.begin() + 2);
  by_hand.push_back({"out of the card at last", [&] { LeaveScreen(); }, [&] { return CurrentRoom() != "int_player"; }});
  road.insert(at("the cat's errand"), by_hand.begin(), by_hand.end());
  road.insert(at("the way to Trina") + 1, raven.begin(), raven.end());
  // Trina's errand on the griffin waits, offered, until her next one needs it.
  const auto griffin = at("Trina's word on the griffin");
  std::vector<Step> errand(griffin, griffin + static_cast<std::ptrdiff_t>(GriffinRoad().size()));
  road.erase(griffin, griffin + static_cast<std::ptrdiff_t>(errand.size()));
  road.insert(at("Trina's errand"), errand.begin(), errand.end());
  // The raven's word on the room stays unsaid while its card quest waits: the player goes home by the room button, and
  // home again from the friend's, opens the rooms list, and only then tells the raven of it all.
  drop("the raven's word on the room");
  const std::vector<Step> room = RoomRoad();
  replace("the way home", room[8]);
  drop("the raven's quest on the room handed in");
  drop("the raven's word on the rooms");
  replace("home from the friend's", {"home from the friend's", [&] { Go(kHome, 1.5); },
                                     [&] { return InRoom() && !Visiting() && TipShown("btn_change_room"); }});
  replace("the rooms list", {"the rooms list", [&] { Go(kRoomsButton, 1); },
                             [&] { return IsShown(kRoomsPanel) && TipShown("btn_scroll_list_room"); }});
  const std::vector<Step> told = {
      // The exit puts the list away first.
      {"out of the room",
       [&] {
         for (int press = 0; press < 3 && InRoom(); ++press) Go("btn_int_button_exit", 2);
       },
       [&] { return !InRoom(); }},
      HandedIn("qst_guide_card", "the raven's card quest handed in"),
      TakeOn("qst_guide_home", "the raven's word on the room, done as it is said"),
      HandedIn("qst_guide_home", "the raven's quest on the room handed in"),
      TakeOn("qst_guide_rooms", "the raven's word on the rooms, done as it is said"),
  };
  const auto rooms = at("the raven's quest on the rooms handed in");
  *rooms = HandedIn("qst_guide_rooms", "the raven's quest on the rooms handed in");
  road.insert(rooms, told.begin(), told.end());
  // Trina's errands to the buildings are given only once each is done: the player mends and plays the card table in
  // the workshop, the troupe in the square and the wyvern tower at the crossroads by their own gates, and walks back.
  const auto moved = [&](std::string_view name) {
    const auto place = at(name);
    Step step = *place;
    road.erase(place);
    return step;
  };
  const auto mended = [&](const char* name, const char* lock, const char* slot) {
    return Step{name, [this, lock] { Mend(lock); }, Owned(slot)};
  };
  const auto rules = [&](std::string_view name, const char* gate) {
    Step step = moved(name);
    step.play = [this, gate] {
      Go(gate, 2);
      ReadRules();
    };
    return step;
  };
  const auto back = [this](const char* name, std::string_view to) {
    return Step{name, [this] { Go("btn_int_button_back", 3); }, [this, to] { return CurrentRoom() == to; }};
  };
  drop("the card table mended");
  drop("the way to the troupe");
  drop("the tower mended");
  std::vector<Step> explored = {
      {"to the card table", [&] { WalkToWorkshop(); },
       [&] { return CurrentRoom() == "rm_keymasterworkshop" && TopWindow().empty(); }},
      mended("the card table mended by hand", "btn_keymasterworkshop_bld_personaltable_repair", "bld_personaltable"),
      rules("the card table's rules", "obj_keymasterworkshop_bld_personaltable_gate"),
  };
  for (const char* name : {"the prize to choose", "a prize chosen", "the throw's tip", "the die thrown at the table"})
    explored.push_back(moved(name));
  explored.push_back(back("out to the troupe", "rm_castlesquare"));
  explored.push_back(
      mended("the troupe mended by hand", "btn_castlesquare_bld_wanderingtroupe_repair", "bld_wanderingtroupe"));
  explored.push_back(rules("the troupe's rules", "obj_castlesquare_bld_wanderingtroupe_gate"));
  explored.push_back(moved("the troupe's die"));
  Step thrown = moved("the troupe's die thrown");
  thrown.done = [&] { return Completed("bld_wandertroupe_roll")() && TopWindow().empty(); };
  explored.push_back(thrown);
  explored.push_back(back("out to the castle gate", "rm_castlegate"));
  explored.push_back(back("out to the crossroads", "rm_intersection"));
  explored.push_back(mended("the tower mended by hand", "btn_intersection_bld_wyverntower_repair", "bld_wyverntower"));
  explored.push_back(rules("the ship's rules", "obj_intersection_bld_wyverntower_gate"));
  for (const char* name : {"the boxes to pack", "the boxes packed", "the ship ready"}) explored.push_back(moved(name));
  Step sent = moved("the ship sent");
  sent.done = [&] { return Completed("bld_wyverntower_send")() && TopWindow().empty(); };
  explored.push_back(sent);
  explored.push_back({"back to Trina by the gates", [&] { WalkToWorkshop(); },
                      [&] { return CurrentRoom() == "rm_keymasterworkshop" && TopWindow().empty(); }});
  road.insert(at("Trina's word on the wyverns"), explored.begin(), explored.end());
  // The raven's keys open the winter hall by the rooms list once the eighth level's lessons let the player go, while
  // Trina's word on it waits.
  drop("the way to the rooms list");
  drop("the winter hall unlocked");
  const std::vector<Step> hall = {
      {"the winter hall by the raven's keys", [&] { GoToRoom("pr3"); }, [&] { return AtHomeIn("pr3"); }},
      moved("the fir tree at home"),
      {"out of the winter hall", [&] { LeaveScreen(); }, [&] { return !InRoom(); }},
  };
  road.insert(at("the raven's word on the tournament") + 1, hall.begin(), hall.end());
  // The raven's quest on the tournament waits, done, while the player opens the amulets and the puzzles by their own
  // buttons, and the monthly tasks twice, to their swap button and to a task still locked; then the raven is told,
  // and its quests on the amulets and on the month are done as it speaks of them.
  std::vector<Step> drawer = {
      {"the amulets by their button",
       [&] {
         LeaveScreen();
         OpenAmulets();
       },
       [&] { return TopWindow() == kAmuletsDialog && TipShown("tap_amulet_energy"); }},
  };
  for (const char* name :
       {"the charge button", "an amulet charged", "the amulet's timer", "the amulets closed", "the puzzle button"})
    drawer.push_back(moved(name));
  drop("the way to the puzzles");
  drawer.push_back({"the puzzles by their button", [&] { Press(kPuzzle); },
                    [&] { return Completed("opn_puzzle_first")() && TopWindow() == kInfo; }});
  drawer.push_back(moved("the puzzles' notes read"));
  drop("the way to the amulets");
  drop("the way back to the monthly tasks");
  drawer.push_back({"the monthly tasks by their button", [&] { OpenMonthly(); },
                    [&] { return TopWindow() == kMonthly && TipShown("see_monthly_tasks_swap_reward"); }});
  for (const char* name : {"the reward's swap button", "the monthly tasks closed again"}) drawer.push_back(moved(name));
  drop("the way to a locked task");
  drawer.push_back({"a locked task by the monthly tasks' button",
                    [&] {
                      OpenMonthly();
                      Go(Int<EventOperations>().MonthlyTasksGetLockedTaskObj().value_or("no locked task"), 1.5);
                    },
                    [&] { return TopWindow() == kMonthly && TipShown("tap_monthly_tasks_locked_task1"); }});
  for (const char* name : {"the locked task's countdown", "the monthly tasks closed at last"})
    drawer.push_back(moved(name));
  const auto tourney = at("the raven's quest on the tournament handed in");
  drawer.push_back(*tourney);
  road.erase(tourney);
  drawer.push_back(moved("the raven's word on the amulets"));
  drawer.back().name = "the raven's word on the amulets, done as it is said";
  drawer.push_back(moved("the raven's quest on the amulets handed in"));
  drawer.push_back(moved("the raven's word on the month"));
  drawer.back().name = "the raven's word on the month, done as it is said";
  road.insert(at("the play for diamonds") + 1, drawer.begin(), drawer.end());
  // Nor does the player follow the raven's Finds to the tournament: its own button opens the hall, whose lesson on the
  // play for diamonds comes first, done before the wheel's, which the raven's quest asks for before it.
  replace("the way to the tournament", {"the hall by its button", [&] { OpenHall(); },
                                        [&] { return CurrentRoom() == kHall && TipShown("tap_btn_participate"); }});
  replace("the way to the wheel", {"the wheel by the tournament's button, past the hall's lesson",
                                   [&] {
                                     OpenHall();
                                     if (TipShown("play_diamonds_tourney")) TapBeside("play_diamonds_tourney");
                                     if (CurrentRoom() == kHall) Go(kJoin, 2);
                                     Go("btn_int_tourney_mid_wheel", 2);
                                   },
                                   [&] {
                                     return Completed("play_diamonds_tourney")() && TopWindow() == kWheel &&
                                            TipShown("spin_wheel_tourney");
                                   }});
  replace("the way to the hall, the doors resting",
          {"the wheel left", [&] { Go("btn_int_dialog_tourneywheel_interface_mid_leave", 2); },
           [&] { return TopWindow() != kWheel; }});
  drop("the play for diamonds");
  return road;
}

TEST_F(NewPlayerRoadTest, ANewPlayerIsLedPastTheFirstChapterToTheChamberTheMapAndTheirOwnRoom) {
  PlayToTheEnd(WholeRoad());
}

// A player who leaves the raven's quests for later reaches the same end as the road test: every lesson of the road
// met, every quest in sight completed.
TEST_F(NewPlayerRoadTest, APlayerWhoHoldsTheRavensQuestsBackMeetsEveryLessonOfTheRoadAllTheSame) {
  PlayToTheEnd(LateRoad());
}

// A player who plays the cat's errand, in sight since the map, before going home reaches the eighth level on the way
// there. The level-up waits for the map, and the room's lessons come all the same.
TEST_F(NewPlayerRoadTest, TheRoomsLessonsComeAlthoughALevelUpWaitsForThePlayerToLeaveTheRoom) {
  Chapter::PlayRoad(/*restart=*/false);
  std::vector<Step> road = WholeRoad();
  const std::vector<Step> cat = CatsErrand();
  road.insert(std::ranges::find(road, std::string_view("the way home"), &Step::name), cat.begin(), cat.end());
  const auto end = std::ranges::find(road, std::string_view("the button home"), &Step::name) + 1;
  for (auto step = road.begin(); step != end; ++step) {
    if (std::string_view(step->name) == "the pet's bowl") {
      EXPECT_EQ(Query(DbQuery::Find("player/info:level"))["level"].Int(), 8);
      EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueReleased()) << "no level-up waits";
    }
    FollowRoad({*step}, /*restart=*/false, {});
    if (HasFatalFailure()) return;
  }
  for (const char* lesson : {"see_pet_slot", "playerroom_first_chest", "see_btnfriends", "see_btn_home"})
    EXPECT_EQ(State(lesson), QuestState::kCompleted) << lesson;
}

// A player at the seventh level who taps the room button long before its lessons is told that no key is to be had yet
// and to go on, and Trina has no errand for them; the room's lessons come with the road east all the same, and with
// them her errand that gives the keys, with no restart.
TEST_F(NewPlayerRoadTest, ARoomButtonTappedBeforeItsLessonsLeavesTheWayToTheKeysAsItWas) {
  std::vector<Step> road = WholeRoad();
  road.erase(std::ranges::find(road, std::string_view("Trina's errand"), &Step::name) + 1, road.end());
  const std::vector<Step> early = {
      {"the room button before its lessons",
       [&] {
         LeaveScreen();
         OpenPanel();
         Go(kRoomButton, 1.5);
         ASSERT_EQ(TopWindow(), "wnd_int_dialog_common_impossible");
         EXPECT_THAT(TextOf("txt_int_dialog_common_impossible_mid_description"),
                     testing::HasSubstr("go on with your errands"));
         EXPECT_FALSE(player.CanTap(kFindKeys));
         Go("btn_int_dialog_common_impossible_top_exit", 1.5);
       },
       [&] { return TopWindow().empty() && State("tap_btn_panel_playerroom") == QuestState::kNotAvailable; }},
      {"Trina with no errand yet",
       [&] {
         ASSERT_EQ(CurrentRoom(), "rm_keymasterworkshop");
         Go(kTrina, 2);
         EXPECT_THAT(TextOf("txt_int_dialog_common_information_mid_description"),
                     testing::HasSubstr("No errands today!"));
         Go("btn_int_dialog_common_information_bot_close", 1.5);
       },
       [&] { return TopWindow().empty(); }},
  };
  road.insert(std::ranges::find(road, std::string_view("the way to the chamber"), &Step::name), early.begin(),
              early.end());
  Chapter::PlayRoad(/*restart=*/false);
  for (const Step& step : road) {
    if (std::string_view(step.name) == early.front().name) {
      EXPECT_EQ(Query(DbQuery::Find("player/info:level"))["level"].Int(), 6) << "the level shown as the seventh";
    }
    FollowRoad({step}, /*restart=*/false, {});
    if (HasFatalFailure()) return;
  }
}

// The daily quests, in sight on the map from the road's levels, send a player who follows them back to scenes played
// before: one still cooling down, whose lesson waits for just that, and ones that come in a new mode, with the tool
// that ends it.
TEST_F(NewPlayerRoadTest, TheDailyQuestsLeadBackToACoolingSceneAndToScenesInANewMode) {
  // Into the chamber, the raven's next word taken; the ring deals one of its chains.
  Chapter::PlayRoad(/*restart=*/false);
  std::vector<Step> road = Road();
  const std::vector<Step> safe = KeySafeRoad();
  road.insert(std::ranges::find(road, std::string_view("the key safe opened by the essence"), &Step::name),
              safe.begin(), safe.end());
  for (const Step& step : road) {
    FollowRoad({step}, /*restart=*/false, {});
    if (HasFatalFailure()) return;
    if (std::string_view(step.name) == "the raven's quest handed in") break;
  }
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  Go(kQuestButton, 2.5);
  Core<core::DailyQuests>().Deal("dq_five");
  const auto follow = [&](int task) {
    Calm();
    Go("obj_int_daily_quests", 2);
    ASSERT_TRUE(WaitForWindow("int_dialog_daily_quest"));
    Go(Concat("btn_int_dialog_daily_quest_mid_task_", task, "_find"), 1);
    const bool marked = player.WaitUntil(
        [&] {
          Calm();
          return player.CanTap("obj_logic_find");
        },
        5);
    if (marked) Go("obj_logic_find", 1);
  };
  // A scene played again may come in a new mode, which slides in the tool that ends it: a word on the mode and the
  // lesson on the tool, each closed by a press.
  const auto play = [&](const char* scene, const char* gate) {
    Enter(scene, gate);
    player.Wait(2);
    for (int word = 0; word < 2; ++word) {
      if (player.CanTap("obj_int_popup_transparent")) Go("obj_int_popup_transparent", 1);
      if (TipShown("first_ho_tool_3")) TapBeside("first_ho_tool_3");
    }
    FindEveryItem();
    CloseResult();
  };
  const auto hand_in = [&] {
    Calm();
    Go("obj_int_daily_quests", 2);
    ASSERT_TRUE(WaitForWindow("int_dialog_daily_quest"));
    Go("btn_int_dialog_daily_quest_bot_close", 2.5);
  };
  follow(1);
  play("ho_hidingplace", "obj_castlegate_ho_hidingplace_gate");
  hand_in();
  // The carriage twice: the second search comes while the first one's cooldown runs.
  follow(1);
  play(kCarriage, kCarriageGate);
  follow(1);
  Go(kCarriageGate, 1);
  TapBeside("tap_ho_cooldown");
  EXPECT_EQ(State("tap_ho_cooldown"), QuestState::kCompleted);
  // The tap beside put the button away too; the gate brings it back, and the button that the lesson pointed at buys
  // the wait away.
  const int diamonds = CountOf("diamond");
  Go(kCarriageGate, 1);
  Go("btn_logic_ho_carriage_cooldown", 1.5);
  EXPECT_EQ(State("tap_ho_cooldown_1st"), QuestState::kCompleted);
  EXPECT_LT(CountOf("diamond"), diamonds);
  play(kCarriage, kCarriageGate);
  EXPECT_EQ(Core<core::DailyQuests>().State(), QuestState::kReadyToComplete);
  // The scenes played again came in a new mode, whose tool was shown.
  EXPECT_EQ(State("first_ho_tool_3"), QuestState::kCompleted) << "no scene came in a new mode";
}

// In its season the raven tells of its catchable once the first chapter is done: the word closes at a press, and the
// road goes on.
struct SeasonTip {
  const char* season;
  const char* tip;
};

class SeasonRoadTest : public NewPlayerRoadTest, public testing::WithParamInterface<SeasonTip> {};

TEST_P(SeasonRoadTest, TheRavenTellsOfTheSeasonsCatchableAfterTheFirstChapter) {
  UseSeason(GetParam().season);
  Chapter::PlayRoad(/*restart=*/false);
  for (const Step& step : Road()) {
    FollowRoad({step}, /*restart=*/false, {});
    if (HasFatalFailure()) return;
    ExpectNoRawTexts();
    if (State(GetParam().tip) == QuestState::kCompleted) break;
    if (std::string_view(step.name) == "the rewards picked up") break;
  }
  EXPECT_EQ(State(GetParam().tip), QuestState::kCompleted);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonRoadTest,
                         testing::Values(SeasonTip{"halloween", "see_guide_ghost"},
                                         SeasonTip{"christmas", "see_guide_christmas_globe"},
                                         SeasonTip{"spring", "see_guide_spring_eggs"},
                                         SeasonTip{"birthday", "see_guide_birthday20"}),
                         [](const auto& info) { return std::string(info.param.season); });

// In its season a room of the player's own brings its lesson: the winter hall its fir tree at Christmas, the parlour
// its flowers in spring. The road's keys open both, as Trina's quests lead the player there.
struct SeasonRoom {
  const char* season;
  const char* lesson;
};

class SeasonRoomsTest : public NewPlayerRoadTest, public testing::WithParamInterface<SeasonRoom> {};

TEST_P(SeasonRoomsTest, TheRoadLeadsIntoTheRoomThatShowsTheSeason) {
  UseSeason(GetParam().season);
  Chapter::PlayRoad(/*restart=*/false);
  for (const Step& step : WholeRoad()) {
    FollowRoad({step}, /*restart=*/false, {});
    if (HasFatalFailure()) return;
    ExpectNoRawTexts();
  }
  EXPECT_EQ(State(GetParam().lesson), QuestState::kCompleted);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SeasonRoomsTest,
                         testing::Values(SeasonRoom{"christmas", "see_player_firtree"},
                                         SeasonRoom{"spring", "see_player_ho"}),
                         [](const auto& info) { return std::string(info.param.season); });

// Played on from where the older roads reach the eighth level, with the monthly tasks and the tournament button's tip
// behind.
TEST_F(NewPlayerRoadTest, AtTheEighthLevelAPlayerIsLedThroughTheTournamentTheAmuletsAndThePuzzles) {
  PlayRoom(/*restart=*/false);
  FollowRoad(CatsErrand(), /*restart=*/false, {});
  FollowRoad(MonthlyRoad(), /*restart=*/false, {});
  // The older roads took on the raven's quest on the card, and left the rooms' lessons done before the raven's
  // quests on them: those are done as they are accepted.
  const auto hand_in = [this](const char* quest) {
    return Step{"a raven's quest of the older roads handed in", [this, quest] { HandIn(quest); }, Completed(quest)};
  };
  const auto accept = [this](const char* quest) {
    return Step{"a raven's quest of the older roads taken on",
                [this] {
                  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
                  Go(kQuestButton, 2.5);
                },
                [this, quest] { return IsCurrent(State(quest)); }};
  };
  std::vector<Step> road = EventsRoad();
  std::vector<Step> behind = CardRoad();
  behind.erase(behind.begin());
  for (const char* quest : {"qst_guide_home", "qst_guide_rooms"}) {
    behind.push_back(accept(quest));
    behind.push_back(hand_in(quest));
  }
  road.front() = {"the tournament button's tip, closed", [] {}, Completed("tap_btn_tourney")};
  road.insert(road.begin() + 1, behind.begin(), behind.end());
  for (const Step& step : road) {
    FollowRoad({step}, /*restart=*/false, {});
    if (HasFatalFailure()) return;
    ExpectNoRawTexts();
  }
}

// Every tip of the whole road on each kind of screen, the tournament's, the month's and the rooms' among them, as the
// player sees it before each press.
class NewPlayerTipRoadTest : public TipsOnTheRoad<NewPlayerRoadTest> {};

TEST_P(NewPlayerTipRoadTest, NoTipCoversWhatItPointsAtWhatItNamesOrACloseButton) {
  WatchTheTips();
  PlayToTheEnd(WholeRoad());
  EXPECT_THAT(faults_, testing::IsEmpty());
  // Each tip stands where its lesson puts it, or moved for what its table row says that its place covered or missed.
  EXPECT_THAT(PlacesApart(kWholeRoadTipPlaces, GetParam().Label(), off_places_), testing::IsEmpty());
  // The tips that the drawer's lessons are followed by.
  for (const char* lesson : {"first_enter_hall_tourney", "tap_ho_chip_tourney", "win_all_doors_tourney",
                             "spin_wheel_tourney", "play_diamonds_tourney", "see_monthly_tasks_swap_reward",
                             "tap_monthly_tasks_locked_task1", "see_player_firtree"})
    EXPECT_TRUE(seen_.contains(lesson)) << lesson;
}

INSTANTIATE_TEST_SUITE_P(Devices, NewPlayerTipRoadTest, testing::ValuesIn(kTipDevices),
                         [](const testing::TestParamInfo<TipDevice>& info) { return info.param.Label(); });

}  // namespace
}  // namespace curio::test
