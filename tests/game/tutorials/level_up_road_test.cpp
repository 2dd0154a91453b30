// The level-ups of a new player's road: each level reached shows its window, once and in order, even across a game
// ended before the player closed it, and the lesson that begins beside one is there to follow once it has closed.

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/economy/profile.h"
#include "engine/scene/scene.h"
#include "game/tutorials/chapter_fixture.h"
#include "game/tutorials/tip_devices.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kBridgeTip[] = "obj_int_tutorial_tap_gate_rm_castlesquare_transparent";
constexpr char kLevelUpClose[] = "btn_int_dialog_levelup_bot_close";

// How the player meets the bridge lock's tip, which begins as the stone circle's quest is handed in.
struct Meeting {
  const char* name;
  bool tapped;  // at once, as the tip asks; else left standing while the quest's rewards collect themselves
};
void PrintTo(const Meeting& meeting, std::ostream* out) { *out << meeting.name; }

class LevelUpRoadTest : public ChapterOn<GameTest>, public testing::WithParamInterface<Meeting> {
 protected:
  // The levels that the windows showed within the time, each window closed as it came.
  std::vector<int> LevelUpsWithin(Seconds time) {
    std::vector<int> shown;
    for (Seconds passed = 0; passed < time; passed += 0.1) {
      player.Wait(0.1);
      if (TopWindow() == kLevelUp && player.CanTap(kLevelUpClose)) {
        shown.push_back(std::stoi(TextOf("txt_int_dialog_levelup_top_level")));
        Tap(kLevelUpClose, 1);
      }
    }
    return shown;
  }

  int ShownLevel() const { return Query(DbQuery::Find("player/info:level"))["level"].Int() + 1; }
  // Experience that brings the player to the start of that level as shown.
  void GainUpTo(int shown_level, int experience) {
    Core<core::Profile>().AddExperience(experience - Query(DbQuery::Find("player/info"))["experience"].Int());
    ASSERT_EQ(ShownLevel(), shown_level);
  }
};

TEST_P(LevelUpRoadTest, EachLevelReachedShowsItsWindowOnceAndInOrderBesideTheLessons) {
  PlayRoad(/*restart=*/false, "the circle's quest handed in");
  ASSERT_EQ(ShownLevel(), 2);
  const std::vector<Value>& closed = Watch("dialog_levelup:hide");

  AtGiver(kVampire);
  ASSERT_EQ(State("qst_vampire_2"), QuestState::kCompleted);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kBridgeTip); })) << "the bridge lock's lesson begins";
  if (GetParam().tapped) Tap(kBridgeTip, 0.1);

  // The quest's experience brings the third level, whose window comes whatever the tip does.
  EXPECT_THAT(LevelUpsWithin(40), ElementsAre(3));
  EXPECT_EQ(ShownLevel(), 3);
  EXPECT_EQ(closed.size(), 1U);
  if (!GetParam().tapped) {
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kBridgeTip); })) << "the tip comes back";
    Tap(kBridgeTip);
  }
  EXPECT_EQ(State("tap_gate_rm_castlesquare"), QuestState::kCompleted);

  // Two levels together while the fourth's window stands: the fifth's comes next, then the sixth's, though the panel
  // shows the sixth at once.
  GainUpTo(4, 480);
  ASSERT_TRUE(WaitForWindow(kLevelUp));
  GainUpTo(6, 1200);
  EXPECT_THAT(LevelUpsWithin(10), ElementsAre(4, 5, 6));
  EXPECT_EQ(closed.size(), 4U);
  EXPECT_EQ(TopWindow(), "");
}

// A game ended while one window stands and the next waits in the queue leaves both levels unseen: their windows come
// again at the next start, in order, and once closed, never more.
TEST_F(LevelUpRoadTest, LevelsWhoseWindowsWereNeverClosedShowThemAtTheNextStartOnce) {
  PlayRoad(/*restart=*/false, "the circle's quest handed in");
  AtGiver(kVampire);
  ASSERT_TRUE(player.WaitUntil([&] { return TopWindow() == kLevelUp; }, 40)) << "the third level's window";
  GainUpTo(4, 480);

  Restart();
  EXPECT_THAT(LevelUpsWithin(30), ElementsAre(3, 4));
  Restart();
  EXPECT_THAT(LevelUpsWithin(30), ElementsAre());
  EXPECT_EQ(ShownLevel(), 4);
}

// On the tablet the window of the third level comes up where the bridge lock's arrow points, its button over the lock.
// A player who taps there as the lesson asks, and goes on tapping the lock that the first tap did not open, takes the
// experience that lay beside it, and with it the level: the window that comes up under the finger waits for a tap that
// is meant for it.
TEST_F(LevelUpRoadTest, OnTheTabletTheTapsAimedAtTheBridgeLockLeaveTheThirdLevelsWindowStanding) {
  UseDevice("ios", Size{2048, 1536});
  PlayRoad(/*restart=*/false, "the circle's quest handed in");
  std::vector<int> shown;
  bus().AddSubscriber("interface:window_showed", [&](const Value& window) {
    if (window.Text() == kLevelUp) shown.push_back(std::stoi(TextOf("txt_int_dialog_levelup_top_level")));
  });
  const std::vector<Value>& closed = Watch("dialog_levelup:hide");

  AtGiver(kVampire);
  ASSERT_EQ(State("qst_vampire_2"), QuestState::kCompleted);
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kBridgeTip); }));
  const std::optional<TipArrow> arrow = TipArrow::AtReach(Find("spr_int_tutorial_tap_gate_rm_castlesquare_arrow_1"));
  ASSERT_TRUE(arrow);
  const Vec2 aim = arrow->point;
  ASSERT_TRUE(Find("btn_castlegate_rm_castlesquare_repair").ScreenBounds()->Contains(aim));
  player.TapAt(aim);
  player.Wait(0.5);
  const std::string experience = Numbered(engine().scene(), "spr_experience_");
  ASSERT_FALSE(experience.empty()) << "the quest's experience lies on the map";
  ASSERT_TRUE(player.Tap(experience));
  for (int tap = 0; tap < 12; ++tap) {
    player.Wait(0.2);
    if (TopWindow() == kLevelUp && Find(kLevelUp).input()) {
      ASSERT_TRUE(Find(kLevelUpClose).ScreenBounds()->Contains(aim)) << "the window's button lies over the lock";
    }
    player.TapAt(aim);
  }
  EXPECT_EQ(TopWindow(), kLevelUp);
  EXPECT_EQ(closed.size(), 0U) << "closed by a tap aimed at the lock";
  EXPECT_THAT(LevelUpsWithin(5), ElementsAre(3));

  // Levels that come while the player goes on tapping there come each in its window, once, in order.
  GainUpTo(4, 480);
  for (int tap = 0; tap < 8; ++tap) {
    player.Wait(0.2);
    player.TapAt(aim);
  }
  EXPECT_EQ(TopWindow(), kLevelUp);
  GainUpTo(6, 1200);
  EXPECT_THAT(LevelUpsWithin(10), ElementsAre(4, 5, 6));
  EXPECT_THAT(shown, ElementsAre(3, 4, 5, 6));
  EXPECT_EQ(closed.size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(Meetings, LevelUpRoadTest,
                         testing::Values(Meeting{"TipTappedAtOnce", true}, Meeting{"TipLeftStanding", false}),
                         [](const testing::TestParamInfo<Meeting>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curio::test
