/*
 * Opens, spins and leaves the tournament's wheel and compares what it shows with the content
 * pack's table of sectors and with the stored standing. The sector that a spin reached is read
 * back from the circle's angle and looked up in that table, so the main test holds whichever
 * sector comes up. A result is told in a box; once that closes, the wheel shrinks to a scale of
 * 0.35 and its panel takes input again. Leaving the wheel asks for the stage to be completed,
 * while a forced close does not.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/events/tourney_fixture.h"
#include "storage/content_pack.h"

namespace curio::test {
namespace {

constexpr char kRotate[] = "btn_int_dialog_tourneywheel_interface_rotate";
constexpr char kBox[] = "wnd_int_dialog_common_information";

class TourneyWheelTest : public WithTournament<GameTest> {
 protected:
  // The order of the table matters: its first item is sector 1 on the wheel, which is why the
  // tests look up Landed() less one.
  std::vector<Value> Sectors() const {
    return SharedPack().ReadCollection("assets/content/database/tournament_wheel").value().Items();
  }
  // The sector under the pointer, from 1.
  int Landed() const {
    // The circle turns towards negative angles, one step for each sector. With ten sectors a step
    // would be 36 degrees, and a circle at minus 108 degrees gives 3. Rounding takes up the small
    // error of the angle. A circle that has not turned gives 0, which is no sector, so this is for
    // use after a spin.
    const double step = 2 * std::numbers::pi / static_cast<double>(Sectors().size());
    return static_cast<int>(std::lround(-Find("obj_int_dialog_tourneywheel_mid_circle").angle() / step));
  }
  double WheelScale() const { return Find("obj_int_dialog_tourneywheel_mid").scale().x; }
};

TEST_F(TourneyWheelTest, ASpinCostsItsChipsAndLandsOnTheSectorThatTheCoreNamed) {
  StartTournament(200, 2);
  const auto& scores = Watch("tourney:update_score");
  const auto& showed = Watch("interface:tourney_wheel_showed");
  ASSERT_TRUE(OpenWheel());
  EXPECT_EQ(showed.size(), 1u);
  EXPECT_EQ(TextOf("txt_int_dialog_tourneywheel_interface_mid_score"), "200");
  EXPECT_EQ(TextOf("txt_int_dialog_tourneywheel_interface_rotate_count"), "2");
  EXPECT_FALSE(Find("obj_int_panel_top_lft").visible());
  EXPECT_TRUE(Find("int_panel_topleft_tourney").IsInside(Find(kWheel)));

  ASSERT_TRUE(player.Tap(kRotate));
  // The whole spin has to pass before the box can be looked for, and the angle read below is then
  // the one at rest.
  player.Wait(kSpinToResult);
  ASSERT_TRUE(WaitForWindow(kBox));
  // Two chips were given and none are left, so a spin costs two; the numbers of chips in the other
  // tests rest on this.
  EXPECT_EQ(CountOf("tournament_chip"), 0);
  EXPECT_EQ(scores.back(), (Record{{"score", Standing("stageScore")}}));
  const Value sector = Sectors().at(static_cast<std::size_t>(Landed() - 1));
  const double multiplier = sector["multiplier"].Number();
  // The multiplier is a percentage added to the points: 50 makes 300 of 200, and -100 makes 0. The
  // value 100 is a case apart that leaves the 200 as they are, where the sum would give 400.
  const int expected = multiplier == 100 ? 200 : static_cast<int>(std::lround(200 * (1 + multiplier / 100)));
  EXPECT_EQ(Standing("stageScore"), expected);
  EXPECT_EQ(TextOf(Concat("txt_int_dialog_tourneywheel_sector_description_", Landed())), sector["text"].Text());

  player.Tap("btn_int_dialog_common_information_bot_close");
  player.Wait(1.3);
  EXPECT_EQ(WheelScale(), 0.35);
  EXPECT_TRUE(Find("obj_int_dialog_tourneywheel_interface").input());
  EXPECT_FALSE(Find(kRotate).visible()) << "the last chips are spent";
  // The return to the small wheel is not a new showing, so the event is still counted once.
  EXPECT_EQ(showed.size(), 1u);
}

TEST_F(TourneyWheelTest, TheBackKeyOnTheResultAlsoTakesTheWheelBack) {
  UseDevice("android", Size{2340, 1080});
  // Four chips leave two after the spin, so Spin must still be there at the end, unlike in the
  // test that starts with two.
  StartTournament(200, 4);
  ASSERT_TRUE(OpenWheel());
  ASSERT_TRUE(player.Tap(kRotate));
  player.Wait(kSpinToResult);
  ASSERT_TRUE(WaitForWindow(kBox));
  player.PressBack();
  // A single press has to both close the box and bring the wheel back, so the wait covers the two
  // together.
  player.Wait(1.8);
  EXPECT_EQ(TopWindow(), kWheel);
  EXPECT_EQ(WheelScale(), 0.35);
  EXPECT_TRUE(player.CanTap(kRotate));
}

// The phone's back key leaves the wheel as its leave button does: the stage is completed and the hall opens again.
class TourneyWheelLeftTest : public TourneyWheelTest, public testing::WithParamInterface<bool> {};

TEST_P(TourneyWheelLeftTest, TheStageIsCompletedAndTheHallOpens) {
  const bool by_key = GetParam();
  UseDevice("android", Size{2340, 1080});
  StartTournament(200, 2);
  ASSERT_TRUE(OpenWheel());
  if (by_key) {
    player.PressBack();
  } else {
    ASSERT_TRUE(player.Tap("btn_int_dialog_tourneywheel_interface_mid_leave"));
  }
  player.Wait(1);
  // The key must be used up by the wheel; if it went on to the game, it would ask to quit.
  EXPECT_FALSE(game().IsQuitRequested());
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(Sent("Request_Tournament_TryCompleteStage").size(), 1u);
  EXPECT_EQ(CurrentRoom(), "int_tourney_top");
  // The player's corner was moved into the wheel on opening and must be handed back to its own
  // place, or it would go with the closed window.
  EXPECT_TRUE(Find("int_panel_topleft_tourney").IsInside(Find("hub_int_panel_topleft_tourney")));
}

INSTANTIATE_TEST_SUITE_P(, TourneyWheelLeftTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByTheBackKey" : "ByItsLeaveButton"; });

TEST_F(TourneyWheelTest, ASpinWhoseTextNoSectorCarriesGoesBackToTheSmallWheel) {
  StartTournament(200, 2);
  ASSERT_TRUE(OpenWheel());
  // Replaces the next answer to this request only, so it is set just before the tap. The spin is
  // granted, but its text matches no sector and there is nowhere to land.
  AnswerOnce("Request_Tournament_SpinWheel", Record{{"result", true}, {"sector", Record{{"text", "nowhere"}}}});
  ASSERT_TRUE(player.Tap(kRotate));
  // The last 1.3 s are the same return to the small wheel that the other tests wait for after the
  // result box.
  player.Wait(0.2 + 1.0 + 1.3);
  EXPECT_EQ(TopWindow(), kWheel);
  EXPECT_EQ(WheelScale(), 0.35);
  EXPECT_TRUE(Find("obj_int_dialog_tourneywheel_interface").input());
}

// The two lacks are told in different ways. Without points Spin stays, and pressing it brings a
// box and sends no request; without enough chips Spin is hidden and the panel says why.
TEST_F(TourneyWheelTest, ASpinNeedsPointsAndEnoughChips) {
  StartTournament(0, 2);
  ASSERT_TRUE(OpenWheel());
  ASSERT_TRUE(player.Tap(kRotate));
  ASSERT_TRUE(WaitForWindow(kBox));
  EXPECT_TRUE(Contains(TextOf("txt_int_dialog_common_information_mid_description"), "no points"));
  EXPECT_TRUE(Sent("Request_Tournament_SpinWheel").empty());
  player.Tap("btn_int_dialog_common_information_bot_close");
  player.Wait(0.4);

  GiveItem("tournament_chip", 1);
  player.Tap("btn_int_dialog_tourneywheel_interface_mid_leave");
  player.Wait(0.4);
  // The stage is completed on leaving even though it had no points.
  EXPECT_EQ(Sent("Request_Tournament_TryCompleteStage").size(), 1u);
  EXPECT_TRUE(Find("obj_int_panel_top_lft").Exists());
  ASSERT_TRUE(OpenWheel());
  EXPECT_FALSE(Find(kRotate).visible()) << "one chip fewer than a spin costs";
  EXPECT_EQ(TextOf("txt_int_dialog_tourneywheel_interface_mid_description"),
            "You have too few chips to turn the wheel. Find them in the tournament's scenes.");
}

// Spin leaves the panel with the last chips; the panel says why in its place.
TEST_F(TourneyWheelTest, WhenASpinTakesTheLastChipsThePanelSaysWhySpinIsGone) {
  StartTournament(200, 2);
  ASSERT_TRUE(OpenWheel());
  ASSERT_TRUE(player.Tap(kRotate));
  player.Wait(kSpinToResult);
  ASSERT_TRUE(WaitForWindow(kBox));
  player.Tap("btn_int_dialog_common_information_bot_close");
  player.Wait(1.3);
  EXPECT_FALSE(Find(kRotate).visible());
  EXPECT_EQ(TextOf("txt_int_dialog_tourneywheel_interface_mid_description"),
            "You have too few chips to turn the wheel. Find them in the tournament's scenes.");
}

// Each label reads clearly on its sector, dark ink on the light ones and pale gold on the dark ones, and says what it
// does to the stage's points.
TEST_F(TourneyWheelTest, EverySectorsLabelStandsOutFromItsGroundAndNamesItsChange) {
  // The relative luminance of WCAG: each channel is made linear, then weighted, with green
  // counting most. It expects channels from 0 to 1, hence the divisions by 255 below.
  const auto luminance = [](Color c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  // The grounds are written here by hand and not read from the pictures, so repainting a sector's
  // picture means changing its colour here too.
  const struct {
    const char* picture;
    Color ground;
  } grounds[] = {{"round_good", {0xf5 / 255.0, 0xe8 / 255.0, 0xc6 / 255.0}},
                 {"round_bad", {0x1f / 255.0, 0x33 / 255.0, 0x59 / 255.0}}};
  StartTournament(200, 2);
  ASSERT_TRUE(OpenWheel());
  const std::size_t count = Sectors().size();
  for (std::size_t sector = 1; sector <= count; ++sector) {
    const Object label = Find(Concat("txt_int_dialog_tourneywheel_sector_description_", sector));
    const std::string& picture = Find(Concat("spr_int_dialog_tourneywheel_sector_", sector)).resource();
    int matched = 0;
    for (const auto& ground : grounds) {
      if (!picture.ends_with(ground.picture)) continue;
      ++matched;
      const double ink = luminance(label.style().color);
      const double back = luminance(ground.ground);
      // The lighter goes over the darker whichever of the two is the ink. White on black gives
      // 1.05 / 0.05 = 21, and 4.5 is what WCAG asks of normal text.
      EXPECT_GE((std::max(ink, back) + 0.05) / (std::min(ink, back) + 0.05), 4.5) << label.DisplayedText();
    }
    // A picture with neither ending would skip the contrast check without a word, so exactly one
    // match is required.
    EXPECT_EQ(matched, 1) << picture;
    EXPECT_THAT(label.DisplayedText(), testing::ContainsRegex("[0-9]|BUST")) << "sector " << sector;
  }
}

TEST_F(TourneyWheelTest, AForcedCloseCompletesNothingAndStopsTheSpin) {
  StartTournament(200, 2);
  ASSERT_TRUE(OpenWheel());
  ASSERT_TRUE(player.Tap(kRotate));
  // Two seconds in, the wheel is still turning and the result has not been told.
  player.Wait(2);
  Int<EventOperations>().DialogTourneywheelHide(true);
  // Waits a whole spin longer, so that a spin still running after the close would have time to
  // bring up its box and fail the checks below.
  player.Wait(kSpinToResult);
  EXPECT_TRUE(Sent("Request_Tournament_TryCompleteStage").empty());
  EXPECT_FALSE(Int<EventOperations>().DialogTourneywheelIsOpen());
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "int_tourney_top"; }));
  EXPECT_EQ(TextOf("txt_int_dialog_tourneywheel_interface_mid_best"), "…");
}

}  // namespace
}  // namespace curio::test
