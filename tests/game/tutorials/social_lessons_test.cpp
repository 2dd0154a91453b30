// The lessons of the social screen, played in the real game from the buttons panel to the login.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/quests/quests.h"
#include "engine/documents/db_query.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/tutorials/tip_devices.h"
#include "game/ui/dialogs.h"
#include "game/ui/window_queue.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kPanelHandle[] = "btn_int_panel_buttons";
constexpr char kSocialButton[] = "btn_int_button_social";
constexpr char kBotAccept[] = "btn_int_social_lft_requests_panel_list_-2_requests_accept";
constexpr char kFindMore[] = "btn_int_social_mid_tab_friends_open_friends_add";
constexpr char kLogin[] = "btn_int_social_mid_facebook";

const std::vector<std::string> kLessons = {
    "tap_btn_panel_social",           "tap_btn_social", "tap_btn_add_friend", "first_postcard",
    "tap_adding_successfully_friend", "tap_btn_found",  "tap_btn_facebook"};

class SocialLessonsTest : public GameTest {
 protected:
  struct Step {
    const char* quest;
    std::function<void()> play;
  };

  void Start() {
    BeforeStart([this] { SetLevel(4); });
    StartWithLessons(kLessons);
  }
  QuestState State(std::string_view quest) { return Core<core::Quests>().State(quest); }
  bool Lesson(std::string_view id) const {
    return IsShown(Concat("spr_int_tutorial_", id, "_arrow_1")) ||
           IsShown(Concat("txt_int_tutorial_", id, "_text_mid_desc"));
  }
  void TapWhenTaught(std::string_view lesson, std::string_view object) {
    ASSERT_TRUE(player.WaitUntil([&] { return Lesson(lesson) && player.CanTap(object); }))
        << lesson << " points at " << object;
    player.Tap(object);
    player.Wait(0.5);
  }
  void TapAnywhereWhenTaught(std::string_view lesson) {
    ASSERT_TRUE(player.WaitUntil([&] { return Lesson(lesson); })) << lesson;
    player.Wait(0.4);
    player.TapAt({20, 400});
    player.Wait(0.5);
  }
  // After a restart the player finds the way back by the panel.
  void InSocialScreen() {
    if (CurrentRoom() == "int_social") return;
    if (!player.CanTap(kSocialButton)) {
      ASSERT_TRUE(player.TapWhenReady(kPanelHandle));
    }
    ASSERT_TRUE(player.TapWhenReady(kSocialButton));
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_social"; }));
    player.Wait(0.5);
  }

  std::vector<Step> Road() {
    return {
        {"tap_btn_panel_social", [&] { TapWhenTaught("tap_btn_panel_social", kPanelHandle); }},
        {"tap_btn_social",
         [&] {
           // Fresh from a start, the panel may have been too far out of sight to open by itself: the lesson waits
           // for the player to open it.
           player.Wait(1);
           if (!player.CanTap(kSocialButton)) player.Tap(kPanelHandle);
           TapWhenTaught("tap_btn_social", kSocialButton);
           EXPECT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_social"; }));
         }},
        {"tap_btn_add_friend",
         [&] {
           InSocialScreen();
           TapWhenTaught("tap_btn_add_friend", kBotAccept);
         }},
        {"tap_adding_successfully_friend",
         [&] {
           InSocialScreen();
           TapAnywhereWhenTaught("tap_adding_successfully_friend");
         }},
        {"tap_btn_found",
         [&] {
           InSocialScreen();
           ASSERT_TRUE(player.WaitUntil([&] { return Lesson("tap_btn_found"); }));
           // The tip beside the search button stays on the screen, whose right edge is near.
           const double right = Find("obj_int_tutorial_tap_btn_found_text").ScreenPosition().x +
                                170 * Service<Cmn>().GetInterfaceScale();
           EXPECT_LE(right, engine().scene().screen_size().w);
           TapWhenTaught("tap_btn_found", kFindMore);
           ASSERT_TRUE(WaitForWindow("int_dialog_friend"));
           EXPECT_NE(State("tap_btn_found"), QuestState::kCompleted) << "not before the search is closed";
           player.Tap("btn_int_dialog_friend_top_exit");
           player.Wait(0.5);
         }},
        {"tap_btn_facebook",
         [&] {
           InSocialScreen();
           TapAnywhereWhenTaught("tap_btn_facebook");
         }},
        {"first_postcard",
         [&] {
           InSocialScreen();
           // Last, the new friend's card shows the postcard that the friend has sent; a screen that opens shows one at
           // once.
           player.Wait(0.5);
           if (!Lesson("first_postcard")) {
             ASSERT_TRUE(player.TapWhenReady("obj_int_social_lft_friends_list_20417"));
           }
           TapAnywhereWhenTaught("first_postcard");
         }},
    };
  }

  void Play(std::size_t from, std::size_t to) {
    const std::vector<Step> road = Road();
    for (std::size_t i = from; i < to; ++i) {
      SCOPED_TRACE(road[i].quest);
      road[i].play();
      ASSERT_EQ(State(road[i].quest), QuestState::kCompleted);
    }
  }
};

TEST_F(SocialLessonsTest, LeadFromThePanelToTheBotsFriendshipTheSearchAndTheLogin) {
  Start();
  Play(0, Road().size());
  EXPECT_EQ(Query(DbQuery::Find("social/friends:userId").Like(-2))["state"], "friend");
  EXPECT_FALSE(IsShown("obj_int_tutorial_tap_btn_facebook_transparent"));
  EXPECT_TRUE(player.CanTap("btn_int_social_lft_friends_add"));
}

// The message after the bot's friendship speaks of the friends as the list shows them: the pack's players who are
// friends from the start stand in it beside the bot.
TEST_F(SocialLessonsTest, TheMessageOnTheBotsFriendshipAgreesWithTheFriendsListed) {
  Start();
  Play(0, 3);
  InSocialScreen();
  ASSERT_TRUE(player.WaitUntil([&] { return Lesson("tap_adding_successfully_friend"); }));
  int friends = 0;
  const Value listed = Query(DbQuery::FindAll("social/friends:userId"));
  for (const Value& one : listed.Items()) {
    if (one["state"] == "friend") ++friends;
  }
  ASSERT_GT(friends, 1);
  EXPECT_THAT(TextOf("txt_int_tutorial_tap_adding_successfully_friend_text_mid_desc"),
              testing::Not(testing::HasSubstr("first friend")));
}

// Quit at any step, and the next start takes the player on from there.
class SocialLessonsAfterAQuitTest : public SocialLessonsTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(SocialLessonsAfterAQuitTest, NeverLeaveThePlayerBlocked) {
  Start();
  Play(0, GetParam());
  Quit();
  StartGame();
  Play(GetParam(), Road().size());
}

INSTANTIATE_TEST_SUITE_P(Steps, SocialLessonsAfterAQuitTest, testing::Range<std::size_t>(0, 7));

// A window that waits in the queue cannot come out while the social screen is open: the lessons there go on.
TEST_F(SocialLessonsTest, AWindowWaitingBehindTheSocialScreenHoldsNoLessonUp) {
  Start();
  Play(0, 1);
  ASSERT_TRUE(player.WaitUntil([&] { return Lesson("tap_btn_social"); }));
  // Frozen, as the map leaves it while it switches rooms, so that the level-up waits.
  Service<WindowQueue>().FreezeWindowQueue(true);
  Int<ShopOperations>().DialogLevelUpShow({.level = 5});
  TapWhenTaught("tap_btn_social", kSocialButton);
  ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_social"; }));
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueReleased()) << "the level-up waits";
  Play(2, Road().size());
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_exit"));
  EXPECT_TRUE(WaitForWindow("int_dialog_levelup")) << "back on the map it comes out";
}

class FriendSearchTipTest : public SocialLessonsTest, public testing::WithParamInterface<TipDevice> {};

// The box of the object, or of the first of its parts that has one, as the login's copy has.
std::optional<Rect> BoxOf(Object object) {
  if (const std::optional<Rect> box = object.ScreenBounds()) return box;
  for (const Object part : object.Children()) {
    if (const std::optional<Rect> box = BoxOf(part)) return box;
  }
  return std::nullopt;
}

// The tips beside the button that opens the search and beside the login stand whole on the screen, and leave the
// button and the arrow on it in sight.
TEST_P(FriendSearchTipTest, LeavesTheButtonsAndTheirArrowsInSightOnTheScreen) {
  UseDevice(GetParam().name, GetParam().screen);
  Start();
  Play(0, 4);
  InSocialScreen();
  const Size screen = engine().scene().screen_size();
  for (const auto& [lesson, button] : {std::pair{"tap_btn_found", kFindMore}, {"tap_btn_facebook", kLogin}}) {
    SCOPED_TRACE(lesson);
    ASSERT_TRUE(player.WaitUntil([&] { return Lesson(lesson); }));
    player.Wait(1);
    const Object tip = Find(Concat("grd_int_tutorial_", lesson, "_text_mid_bg"));
    ASSERT_TRUE(tip.ScreenBounds());
    const Rect box = *tip.ScreenBounds();
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Right() <= screen.w && box.Bottom() <= screen.h)
        << "the tip from " << box.x << "," << box.y << " to " << box.Right() << "," << box.Bottom();
    for (const std::string& shown : {std::string(button), Concat("spr_int_tutorial_", lesson, "_arrow_1_picture")}) {
      ASSERT_TRUE(IsShown(shown)) << shown;
      const std::optional<Rect> other = BoxOf(Find(shown));
      ASSERT_TRUE(other) << shown;
      EXPECT_FALSE(box.Intersects(*other)) << shown << " from " << other->x << " to " << other->Right()
                                           << ", the tip from " << box.x << " to " << box.Right();
    }
    if (lesson == std::string_view("tap_btn_found")) {
      TapWhenTaught(lesson, button);
      ASSERT_TRUE(WaitForWindow("int_dialog_friend"));
      ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_friend_top_exit"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, FriendSearchTipTest,
                         testing::Values(TipDevice{"pc", {}}, TipDevice{"pc", Size{1280, 960}},
                                         TipDevice{"ios", Size{2048, 1536}}, TipDevice{"android", Size{2340, 1080}},
                                         TipDevice{"iphonex", {}}),
                         [](const testing::TestParamInfo<TipDevice>& info) { return info.param.Label(); });

// What the lessons light for a tap takes a press anywhere on it: at its left edge and at its right edge, halfway up.
// Each arrow there comes to what it points at.
struct LitPress {
  TipDevice device;
  const char* lesson;
  const char* target;
  std::size_t road;  // the steps played before it
  const char* edge;
  double across;  // of the target's width, from its left
  friend void PrintTo(const LitPress& press, std::ostream* out) {
    PrintTo(press.device, out);
    *out << " " << press.lesson << " " << press.edge;
  }
};

class LitPressTest : public SocialLessonsTest, public testing::WithParamInterface<LitPress> {};

TEST_P(LitPressTest, ReachesWhatTheLessonLightsWhereverItIsPressed) {
  const LitPress& press = GetParam();
  UseDevice(press.device.name, press.device.screen);
  Start();
  Play(0, press.road);
  if (press.road > 2) InSocialScreen();
  ASSERT_TRUE(player.WaitUntil([&] { return Lesson(press.lesson) && player.CanTap(press.target); }));
  player.Wait(1);
  EXPECT_THAT(ArrowMisses(engine().scene(), {{press.lesson, {press.target}}}), testing::IsEmpty());
  const Rect box = *Find(press.target).ScreenBounds();
  // A finger's width inside the edge.
  const double inset = std::min(8.0, box.w / 20);
  const Vec2 at{box.x + inset + (box.w - 2 * inset) * press.across, box.y + box.h / 2};
  const std::string reached = engine().scene().input().HitTest(at).name();
  player.TapAt(at);
  player.Wait(0.5);
  // The search that the last one opens ends its quest when it closes.
  EXPECT_TRUE(State(press.lesson) == QuestState::kCompleted || TopWindow() == "int_dialog_friend")
      << "the press at " << at.x << "," << at.y << " on " << press.target << " from " << box.x << "," << box.y << " to "
      << box.Right() << "," << box.Bottom() << " went to " << reached;
}

std::vector<LitPress> LitPresses() {
  std::vector<LitPress> presses;
  for (const TipDevice& device : kTipDevices) {
    for (const auto& [lesson, target, road] : {std::tuple{"tap_btn_panel_social", kPanelHandle, 0},
                                               {"tap_btn_social", kSocialButton, 1},
                                               {"tap_btn_add_friend", kBotAccept, 2},
                                               {"tap_btn_found", kFindMore, 4}}) {
      presses.push_back({device, lesson, target, static_cast<std::size_t>(road), "left", 0});
      presses.push_back({device, lesson, target, static_cast<std::size_t>(road), "right", 1});
    }
  }
  return presses;
}

INSTANTIATE_TEST_SUITE_P(Devices, LitPressTest, testing::ValuesIn(LitPresses()),
                         [](const testing::TestParamInfo<LitPress>& info) {
                           return Concat(info.param.device.Label(), "_", info.param.lesson, "_", info.param.edge);
                         });

TEST_F(SocialLessonsTest, ThePanelLessonIsSkippedForAPlayerWhoIsFurtherOn) {
  BeforeStart([this] { SetLevel(6); });
  StartWithLessons(kLessons);
  EXPECT_EQ(State("tap_btn_panel_social"), QuestState::kCompleted);
  TapWhenTaught("tap_btn_social", kSocialButton);
}

// Closed while the arrow stands on the social button, the game starts again before the panel has slid in: the lesson
// opens the panel once it is there and points at the button again, with no hand of the player's on the handle.
class SocialButtonAfterAQuitTest : public SocialLessonsTest, public testing::WithParamInterface<TipDevice> {};

TEST_P(SocialButtonAfterAQuitTest, PointsAtTheButtonAgain) {
  UseDevice(GetParam().name, GetParam().screen);
  BeforeStart([this] { SetLevel(6); });
  StartWithLessons(kLessons);
  ASSERT_TRUE(player.WaitUntil([&] { return Lesson("tap_btn_social") && player.CanTap(kSocialButton); }));
  Quit();
  StartGame();
  EXPECT_TRUE(player.WaitUntil([&] { return Lesson("tap_btn_social") && player.CanTap(kSocialButton); }))
      << "nothing points at the social button";
  TapWhenTaught("tap_btn_social", kSocialButton);
  EXPECT_EQ(State("tap_btn_social"), QuestState::kCompleted);
}

INSTANTIATE_TEST_SUITE_P(Devices, SocialButtonAfterAQuitTest,
                         testing::Values(TipDevice{"pc", {}}, TipDevice{"android", Size{2340, 1080}}),
                         [](const testing::TestParamInfo<TipDevice>& info) { return info.param.Label(); });

TEST_F(SocialLessonsTest, WithTheBotAFriendAlreadyItsLessonEndsWithoutAnOverlay) {
  BeforeStart([this] { SetLevel(6); });
  StartWithLessons(kLessons);
  Send("Request_Social_TryAcceptFriendRequest", Record{{"userId", -2}});
  TapWhenTaught("tap_btn_social", kSocialButton);
  ASSERT_TRUE(player.WaitUntil([this] { return State("tap_btn_add_friend") == QuestState::kCompleted; }));
  EXPECT_FALSE(Lesson("tap_btn_add_friend"));
  // The lessons after it come all the same, the friend's postcard last.
  Play(3, Road().size());
}

// The postcard's tip asks for a tap anywhere, which it takes, then for one on the card: that one reads the card, and
// no lesson after it stands in the way.
TEST_F(SocialLessonsTest, TheNewFriendsPostcardIsReadAtTheSecondTapOnIt) {
  constexpr char kPostcard[] = "obj_int_social_mid_tab_friends_postcard";
  Start();
  Play(0, Road().size() - 1);
  InSocialScreen();
  ASSERT_TRUE(player.WaitUntil([&] { return Lesson("first_postcard") && IsShown(kPostcard); }));
  player.Wait(0.4);
  const Vec2 card = Find(kPostcard).ScreenBounds()->Center();
  player.TapAt(card);
  player.Wait(0.5);
  EXPECT_EQ(State("first_postcard"), QuestState::kCompleted);
  EXPECT_EQ(TopWindow(), "") << "the tip took the first tap";
  player.TapAt(card);
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_THAT(TextOf("txt_int_dialog_common_information_mid_description"),
              testing::HasSubstr(TextOf("tad_int_social_mid_tab_friends_name")))
      << "it is the card of the friend chosen";
}

}  // namespace
}  // namespace curio::test
