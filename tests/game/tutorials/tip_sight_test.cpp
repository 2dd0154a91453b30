// Tips beside what they point at, on each kind of screen: each stands whole on the screen and leaves in sight what
// lies beside it, the arrows that a box would draw over among them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/documents/db_query.h"
#include "engine/scene/scene.h"
#include "game/ports/screens.h"
#include "game/tutorials/drawer_fixture.h"
#include "game/tutorials/room_fixture.h"
#include "game/tutorials/tip_devices.h"

namespace curio::test {
namespace {

class TipSightTest;

struct Tip {
  const char* lesson;
  // Plays the road on from the start until the tip shows.
  void (TipSightTest::*reach)();
  // What stands beside it and stays in sight, under neither the box nor an arrow.
  std::vector<std::string> (TipSightTest::*beside)();
  // What the arrows point at, which the box leaves in sight.
  std::vector<std::string> (TipSightTest::*pointed)() = nullptr;
  // Whether it has a box, or only its arrows.
  bool boxed = true;
};

struct Case {
  TipDevice device;
  const Tip* tip;
  friend void PrintTo(const Case& c, std::ostream* out) {
    PrintTo(c.device, out);
    *out << " " << c.tip->lesson;
  }
};

class TipSightTest : public ArrowTargetsOn<RoomOn<GameTest>>, public testing::WithParamInterface<Case> {
 public:
  void ReachThePet() { PlayWorkshop(/*restart=*/false, "the pet's tip"); }
  std::vector<std::string> ThePetsCell() {
    return {Int<ScreenHooks>().Inventory_FindItem("snowgriffin").value_or("no cell")};
  }
  // The curios in the cells on either side of the pet's, where the trout lies after it.
  std::vector<std::string> ThePetsNeighbours() {
    const std::string cell = ThePetsCell().front();
    const int n = std::stoi(cell.substr(cell.rfind('_') + 1));
    std::vector<std::string> cells;
    for (const int next : {n - 1, n + 1}) {
      const std::string name = Concat(cell.substr(0, cell.rfind('_') + 1), next);
      if (IsShown(name)) cells.push_back(name);
    }
    return cells;
  }

  // From the room's own lesson, which is closed, to the list of rooms, which the player has two of.
  void ReachTheRooms() {
    BeforeStart([this] {
      for (const char* room : {"pr1", "pr4"}) {
        Query(DbQuery::Insert("player/rooms_own",
                              Record{{"name", room}, {"current", room == std::string_view("pr1")}, {"slots", List{}}}));
      }
    });
    UseSeason("none");
    StartWithLessons({"btn_change_room", "btn_scroll_list_room"}, "rm_keymasterworkshop");
    OpenRoom();
    ASSERT_TRUE(player.WaitUntil([&] { return Tip("btn_change_room"); }));
    TapTip("btn_change_room");
    Go(kRoomsButton, 1);
  }
  // The key prices, and the word on the room the player is in, of the rooms on the list's first page.
  std::vector<std::string> TheRoomsPrices() {
    std::vector<std::string> prices;
    const Rect panel = *Find(kRoomsArrow).ScreenBounds();
    for (const Object room : Find("obj_int_prm_panelrooms_mid_rooms_pages").Children()) {
      if (room.ScreenPosition().x > panel.x) continue;
      const std::string pr = room.name().substr(std::string_view("btn_int_prm_panelrooms_room_").size());
      for (const std::string& word : {Concat("txt_int_prm_panelrooms_room_", pr, "_price"),
                                      Concat("txt_int_prm_panelrooms_room_", pr, "_here")}) {
        if (IsShown(word)) prices.push_back(word);
      }
    }
    return prices;
  }

  // The friends panel's lesson, from the room, where the game's own friend has come.
  void ReachTheFriends() {
    BeforeStart([this] { Query(DbQuery::Update("social/friends:userId", Record{{"state", "friend"}}).Like(-2)); });
    StartWithLessons({"see_panelfriends"}, "rm_keymasterworkshop");
    OpenFriends();
  }
  // The level on each friend's likeness.
  std::vector<std::string> TheFriendsLevels() {
    std::vector<std::string> levels;
    const std::function<void(Object)> walk = [&](Object object) {
      if (object.name().starts_with("obj_") && object.name().ends_with("_level") && IsShown(object.name())) {
        levels.push_back(object.name());
      }
      for (const Object part : object.Children()) walk(part);
    };
    walk(Find("obj_int_prm_panelfriends_mid_list"));
    return levels;
  }

  // The tournament button's lesson at the eighth level leads into the hall.
  void ReachTheHall() {
    BeforeStart([this] { SetLevel(8); });
    StartWithLessons({"tap_btn_tourney", "tap_btn_participate", "first_enter_hall_tourney"}, "rm_keymasterworkshop");
    ASSERT_TRUE(player.WaitUntil([&] { return Tip("tap_btn_tourney"); }));
    TapTip("tap_btn_tourney");
    Go("btn_int_button_tourney", 2);
  }
  std::vector<std::string> TheJoinButton() { return {"btn_int_tourney_top_details_join"}; }
  std::vector<std::string> TheHallsDetails() {
    std::vector<std::string> details;
    for (const char* detail : {"state", "time", "score", "chips"}) {
      details.push_back(Concat("txt_int_tourney_top_details_", detail));
    }
    return details;
  }

  // The pet's bowl in the customisation of an attic whose table holds its teapot.
  void ReachTheBowl() {
    BeforeStart([this] {
      Query(DbQuery::Insert("player/rooms_own", Record{{"name", "pr1"}, {"current", true}, {"slots", List{"table"}}}));
    });
    StartWithLessons({"see_pet_slot"}, "rm_keymasterworkshop");
    OpenRoom();
    Go("btn_int_prm_bot_mid_customization", 1);
  }
  // The teapot on the table, and the buttons of each place that the customisation offers.
  std::vector<std::string> ThePlaces() {
    return {"spr_pr1_slot_table_item", "btn_pr1_slot_table_changeitem", "btn_pr1_slot_shelf_changeitem",
            "btn_pr1_slot_window_changeitem"};
  }
  std::vector<std::string> TheBowl() { return {"btn_pr1_slot_petbowl_unlock"}; }

  // The player's card, opened from the top panel's portrait, with its lessons.
  void OpenCard(std::vector<std::string> lessons) {
    StartWithLessons(lessons, "rm_keymasterworkshop");
    ASSERT_TRUE(player.TapWhenReady("btn_int_panel_top_lft_player"));
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_player"; }));
  }
  void ReachTheCard() { OpenCard({"opn_int_player"}); }
  void ReachTheAchievements() { OpenCard({"opn_int_player_achievements"}); }
  // They follow the achievements' tip at once.
  void ReachTheChapters() {
    OpenCard({"opn_int_player_achievements", "opn_int_player_achievements_chapters"});
    TapTip("opn_int_player_achievements");
  }
  void ReachThePicker() { OpenPicker({"opn_int_dialog_player_avatars"}); }
  void ReachTheSorting() { OpenPicker({"opn_int_dialog_player_avatars_sort"}); }
  void OpenPicker(std::vector<std::string> lessons) {
    OpenCard(std::move(lessons));
    ASSERT_TRUE(player.TapWhenReady("btn_int_player_avatar_edit"));
    ASSERT_TRUE(WaitForWindow("int_dialog_player_avatars"));
  }
  std::vector<std::string> TheNameAndThePencil() { return {"btn_int_player_name", "spr_int_player_avatar_edit_bg"}; }
  std::vector<std::string> TheCardsTitleAndDeeds() {
    return {"spr_int_player_lft_title_plaque", "txt_int_player_deeds"};
  }
  std::vector<std::string> TheLikenesses() { return {"obj_int_dialog_player_avatars_rgt"}; }
  std::vector<std::string> TheMineFirstBox() { return {"btn_int_dialog_player_avatars_rgt_sort_lock"}; }

  // The purchase of the attic table's first curio, led from the customisation to the box that buys it.
  void ReachTheBuyBox() {
    BeforeStart([this] {
      Query(DbQuery::Insert("player/rooms_own", Record{{"name", "pr1"}, {"current", true}, {"slots", List{}}}));
    });
    StartWithLessons({"tap_btn_customization", "tap_slot_table", "tap_set_up_slot", "tap_check_table", "tap_buy_slot"},
                     "rm_keymasterworkshop");
    FurnishUpTo(4);
  }
  // The purse, whose counts the arrow onto the Buy button passes.
  std::vector<std::string> ThePurse() {
    return {"obj_int_dialog_buy_slotitem_mid_price_gold", "obj_int_dialog_buy_slotitem_mid_price_diamonds",
            "obj_int_dialog_buy_slotitem_mid_price_essence"};
  }
};

const Tip kTips[] = {
    {"set_pet", &TipSightTest::ReachThePet, &TipSightTest::ThePetsNeighbours, &TipSightTest::ThePetsCell},
    {"btn_scroll_list_room", &TipSightTest::ReachTheRooms, &TipSightTest::TheRoomsPrices},
    {"see_panelfriends", &TipSightTest::ReachTheFriends, &TipSightTest::TheFriendsLevels},
    {"tap_btn_participate", &TipSightTest::ReachTheHall, &TipSightTest::TheHallsDetails, &TipSightTest::TheJoinButton},
    {"see_pet_slot", &TipSightTest::ReachTheBowl, &TipSightTest::ThePlaces, &TipSightTest::TheBowl},
    {"opn_int_player", &TipSightTest::ReachTheCard, &TipSightTest::TheCardsTitleAndDeeds,
     &TipSightTest::TheNameAndThePencil},
    {"opn_int_player_achievements", &TipSightTest::ReachTheAchievements, &TipSightTest::TheCardsTitleAndDeeds},
    {"opn_int_player_achievements_chapters", &TipSightTest::ReachTheChapters, &TipSightTest::TheCardsTitleAndDeeds},
    {"opn_int_dialog_player_avatars", &TipSightTest::ReachThePicker, &TipSightTest::TheLikenesses},
    {"opn_int_dialog_player_avatars_sort", &TipSightTest::ReachTheSorting, &TipSightTest::TheLikenesses,
     &TipSightTest::TheMineFirstBox},
    {"tap_buy_slot", &TipSightTest::ReachTheBuyBox, &TipSightTest::ThePurse, nullptr, /*boxed=*/false},
};

TEST_P(TipSightTest, StandsWholeOnTheScreenAndLeavesWhatLiesBesideInSight) {
  const auto& [device, tip] = GetParam();
  UseDevice(device.name, device.screen);
  (this->*tip->reach)();
  ASSERT_TRUE(player.WaitUntil([&] { return Tip(tip->lesson); }, 5)) << "no tip";
  player.Wait(1);
  const Size screen = engine().scene().screen_size();
  // All that the box draws, its edges' ornaments with it, which stays on the screen; its middle, which what lies
  // beside stays clear of; and its middle with its button, which covers no more than a sliver of what it points at,
  // nor of the arrows beneath it.
  const std::optional<Rect> box = TipBoxOf(engine().scene(), tip->lesson);
  const std::optional<Rect> middle = Find(Concat("grd_int_tutorial_", tip->lesson, "_text_mid_bg")).ScreenBounds();
  const std::optional<Rect> body = TipBodyOf(engine().scene(), tip->lesson);
  ASSERT_EQ(box.has_value(), tip->boxed);
  if (box) {
    EXPECT_TRUE(box->x >= 0 && box->y >= 0 && box->Right() <= screen.w && box->Bottom() <= screen.h)
        << "the tip from " << box->x << "," << box->y << " to " << box->Right() << "," << box->Bottom();
  }
  const std::vector<std::string> beside = tip->beside ? (this->*tip->beside)() : std::vector<std::string>{};
  const std::vector<std::string> pointed = tip->pointed ? (this->*tip->pointed)() : std::vector<std::string>{};
  ASSERT_FALSE(beside.empty() && pointed.empty());
  const auto expect_clear = [](const std::string& shown, const Rect& other, std::string_view what, const Rect& of) {
    EXPECT_FALSE(of.Intersects(other)) << shown << " from " << other.x << "," << other.y << " to " << other.Right()
                                       << "," << other.Bottom() << ", " << what << " from " << of.x << "," << of.y
                                       << " to " << of.Right() << "," << of.Bottom();
  };
  const auto expect_no_more_than_a_sliver = [&](const std::string& shown, const Rect& other) {
    EXPECT_FALSE(CoversMoreThanASliver(*body, middle->w, other))
        << shown << " from " << other.x << "," << other.y << " to " << other.Right() << "," << other.Bottom()
        << ", the tip's middle from " << body->x << "," << body->y << " to " << body->Right() << "," << body->Bottom();
  };
  // Each arrow stands over what the screen holds, on the tip or on the screen itself, and not among the things that
  // would hide one drawn with them. One on the tip is drawn over the box and may stand on it; one on the screen,
  // beneath the box, stays clear of all but a sliver of it. Neither stands over what lies beside.
  for (int n = 1; Find(Concat("spr_int_tutorial_", tip->lesson, "_arrow_", n)).Exists(); ++n) {
    const std::string name = Concat("spr_int_tutorial_", tip->lesson, "_arrow_", n);
    const Object arrow = Find(name);
    const bool on_tip = arrow.Parent().name() == Concat("obj_int_tutorial_", tip->lesson);
    EXPECT_TRUE(on_tip || arrow.Parent().name() == CurrentRoom()) << name << " on " << arrow.Parent().name();
    const std::optional<Rect> drawn = BoxOf(arrow);
    ASSERT_TRUE(drawn) << name;
    if (!on_tip && body) expect_no_more_than_a_sliver(name, *drawn);
    for (const std::string& shown : beside)
      EXPECT_FALSE(TipArrow::Of(arrow)->Covers(*BoxOf(Find(shown)))) << name << " over " << shown;
  }
  for (const std::string& thing : pointed) {
    const std::optional<Rect> other = BoxOf(Find(thing));
    ASSERT_TRUE(other) << thing;
    if (body) expect_no_more_than_a_sliver(thing, *other);
  }
  for (const std::string& thing : beside) {
    const std::optional<Rect> other = BoxOf(Find(thing));
    ASSERT_TRUE(other) << thing;
    if (middle) expect_clear(thing, *other, "the tip", *middle);
  }
  // Nor does it stand over what it names, what its arrows point at, or a close button.
  EXPECT_THAT(TipFaults(engine().scene(), kNamed), testing::IsEmpty());
  // Each arrow's point comes to what it points at.
  EXPECT_THAT(ArrowMisses(engine().scene(), ArrowTargetsHere()), testing::IsEmpty());
}

std::vector<Case> Cases() { return OnEveryTipDevice<Case>(kTips); }

INSTANTIATE_TEST_SUITE_P(Devices, TipSightTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return Concat(info.param.device.Label(), "_", info.param.tip->lesson);
                         });

// Every tip of the road from an empty save to the drawer's lessons, as the player sees it before each press.
class TipRoadTest : public TipsOnTheRoad<DrawerOn<GameTest, RoomOn>> {};

TEST_P(TipRoadTest, NoTipCoversWhatItPointsAtWhatItNamesOrACloseButton) {
  WatchTheTips();
  PlayTheLaterRoad();
  EXPECT_THAT(faults_, testing::IsEmpty());
  // The road meets every tip of the map and those that name something, the card's and the likenesses' aside.
  for (const char* lesson : {"opn_ho_1", "tap_btn_map", "tap_map_region", "tap_map_scroll", "opn_map_region_east",
                             "bld_wyverntower_pack", "tap_btn_craft"})
    EXPECT_TRUE(seen_.contains(lesson)) << lesson;
}

INSTANTIATE_TEST_SUITE_P(Devices, TipRoadTest, testing::ValuesIn(kTipDevices),
                         [](const testing::TestParamInfo<TipDevice>& info) { return info.param.Label(); });

}  // namespace
}  // namespace curio::test
