// The player's own room and its lessons, played on from the chamber of mysteries by taps alone.

#include <optional>
#include <ostream>
#include <string>

#include "engine/documents/db_query.h"
#include "game/ports/hud.h"
#include "game/ports/quests.h"
#include "game/tutorials/room_fixture.h"
#include "game/tutorials/tip_devices.h"

namespace curio::test {
namespace {

using RoomRoadTest = Room;

TEST_F(RoomRoadTest, APlayerIsLedToTheirOwnRoomAndFurnishesItOnAComputer) {
  PlayRoom(/*restart=*/false);
  EXPECT_EQ(CountOf("pr+_table_tea"), 1);
  EXPECT_EQ(CountOf("room_key"), 0) << "three keys for the attic";
  EXPECT_EQ(Query(DbQuery::Find("player/rooms_own:name").Like("pr1"))["items"]["table"], "pr+_table_tea");
}

TEST_F(RoomRoadTest, APlayerIsLedToTheirOwnRoomAndFurnishesItOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlayRoom(/*restart=*/false);
}

TEST_F(RoomRoadTest, APlayerWhoQuitsAfterEveryStepOfTheRoomIsLedOnAllTheSame) { PlayRoom(/*restart=*/true); }

TEST_F(RoomRoadTest, AtChristmasAndInSpringThePlayerIsLedToTheHolidayPlacesOnAComputer) {
  PlaySeasons(/*restart=*/false);
  EXPECT_EQ(CountOf("room_key"), 0) << "four keys for the winter hall, five for the parlour";
}

TEST_F(RoomRoadTest, AtChristmasAndInSpringThePlayerIsLedToTheHolidayPlacesOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  PlaySeasons(/*restart=*/false);
}

TEST_F(RoomRoadTest, APlayerWhoQuitsAfterEveryHolidayStepIsLedOnAllTheSame) { PlaySeasons(/*restart=*/true); }

// Trina gives three keys, and the key's tip says so; the room takes the three as it opens, and its tip says that too.
TEST_F(RoomRoadTest, TheKeysTipsCountTheKeysThatTrinaGivesAndTheRoomTakes) {
  PlayRoom(/*restart=*/false, "the first room key");
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("get_first_room_key"); }));
  const std::string given = TextOf("txt_int_tutorial_get_first_room_key_text_mid_desc");
  EXPECT_THAT(given, testing::StartsWith("Three room keys"));
  TakeReward("room_key");
  PickUpRewards();
  UnlockRoom();
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("dialog_open_room"); }));
  EXPECT_EQ(CountOf("room_key"), 0);
  EXPECT_THAT(TextOf("txt_int_tutorial_dialog_open_room_text_mid_desc"), testing::HasSubstr("three keys"));
}

struct Screen {
  const char* device;
  std::optional<Size> size;
  friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.device; }
};

class CurioShopArrowTest : public Room, public testing::WithParamInterface<Screen> {};

// The arrow above the button that sets the chosen curio in its slot leaves the curio's name and price in sight.
TEST_P(CurioShopArrowTest, LeavesTheCuriosNameAndPriceInSight) {
  UseDevice(GetParam().device, GetParam().size);
  PlayRoom(/*restart=*/false, "the curio chosen");
  constexpr char kArrow[] = "spr_int_tutorial_tap_check_table_arrow_1_picture";
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(kArrow); }));
  player.Wait(1);
  const Object arrow = Find(kArrow);
  ASSERT_TRUE(arrow.ScreenBounds());
  for (const char* text : {"txt_int_prm_slotshop_mid_item", "txt_int_prm_slotshop_mid_price"}) {
    ASSERT_TRUE(IsShown(text)) << text;
    EXPECT_FALSE(arrow.Intersects(text)) << text << ": the arrow from " << arrow.ScreenBounds()->y << " to "
                                         << arrow.ScreenBounds()->Bottom() << ", the text to "
                                         << Find(text).ScreenBounds()->Bottom();
  }
  EXPECT_TRUE(player.CanTap("btn_int_prm_slotshop_mid_dialog_slot_set"));
}

INSTANTIATE_TEST_SUITE_P(Devices, CurioShopArrowTest,
                         testing::Values(Screen{"pc", {}}, Screen{"android", Size{2340, 1080}}, Screen{"iphonex", {}}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return Concat(info.param.device, info.param.size ? info.param.size->w : 0);
                         });

// At the first start after the seventh level the raven says that the tournaments are open; the buttons panel's lesson
// waits until the raven is done, so that its tip never stands under the raven's words.
TEST_F(RoomRoadTest, TheButtonsPanelsLessonWaitsForTheRavensWord) {
  BeforeStart([this] { SetLevel(8); });
  StartWithLessons({"see_guide_tourney", "tap_btn_panel_playerroom", "tap_btn_playerroom"}, "rm_mysterychamber");
  const auto speaks = [&] { return Int<QuestOperations>().IsGuideShow(); };
  ASSERT_TRUE(player.WaitUntil(speaks));
  player.Wait(1);
  EXPECT_FALSE(Tip("tap_btn_panel_playerroom"));
  player.TapWhenReady("obj_int_guide_background");
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("tap_btn_panel_playerroom"); }));
  EXPECT_FALSE(speaks());
  Go(kPanelButton, 1);
  EXPECT_EQ(State("tap_btn_panel_playerroom"), QuestState::kCompleted);
}

// Closed while the arrow stands on the room button, the game starts again before the buttons panel has slid in: the
// lesson opens the panel once it is there and points at the button again, with no hand of the player's on the handle.
class RoomButtonAfterAQuitTest : public Room, public testing::WithParamInterface<Screen> {};

TEST_P(RoomButtonAfterAQuitTest, PointsAtTheButtonAgain) {
  UseDevice(GetParam().device, GetParam().size);
  BeforeStart([this] { SetLevel(6); });
  StartWithLessons({"tap_btn_panel_playerroom", "tap_btn_playerroom"}, "rm_mysterychamber");
  const auto pointed = [&] { return Tip("tap_btn_playerroom") && player.CanTap(kRoomButton); };
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("tap_btn_panel_playerroom"); }));
  Go(kPanelButton, 1);
  ASSERT_TRUE(player.WaitUntil(pointed));
  Quit();
  StartGame();
  ASSERT_TRUE(player.WaitUntil(pointed)) << "nothing points at the room button";
  Go(kRoomButton, 1.5);
  EXPECT_EQ(State("tap_btn_playerroom"), QuestState::kCompleted);
}

INSTANTIATE_TEST_SUITE_P(Devices, RoomButtonAfterAQuitTest,
                         testing::Values(Screen{"pc", {}}, Screen{"android", Size{2340, 1080}}),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.device); });

// Closed once the room is unlocked and before its tip was read, the game shows the tip again at the next start, where
// the buttons panel has not slid out: it opens the panel first, so that the button that "takes you there" stands on the
// screen beside the tip, which stands whole on the screen too.
class RoomTipAfterAQuitTest : public Room, public testing::WithParamInterface<Screen> {};

TEST_P(RoomTipAfterAQuitTest, ShowsTheButtonItSpeaksOf) {
  UseDevice(GetParam().device, GetParam().size);
  BeforeStart([this] { SetLevel(6); });
  StartWithLessons({"dialog_open_room"}, "rm_mysterychamber");
  ASSERT_TRUE(player.WaitUntil([&] { return Tip("dialog_open_room"); }));
  player.Wait(1);
  EXPECT_TRUE(Int<HudOperations>().IsPanelButtonsOpened()) << "the panel is closed";
  EXPECT_TRUE(Find(kRoomButton).IsOnScreen());
  const Size screen = engine().scene().screen_size();
  const std::optional<Rect> box = TipBoxOf(engine().scene(), "dialog_open_room");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->x >= 0 && box->y >= 0 && box->Right() <= screen.w && box->Bottom() <= screen.h)
      << "the tip from " << box->x << "," << box->y << " to " << box->Right() << "," << box->Bottom();
  EXPECT_THAT(ArrowMisses(engine().scene(), {{"dialog_open_room", {kRoomButton}}}), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Devices, RoomTipAfterAQuitTest,
                         testing::Values(Screen{"pc", {}}, Screen{"ios", Size{2048, 1536}}),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.device); });

}  // namespace
}  // namespace curio::test
