/*
 * Checks when the raven speaks, what it says and what a press on the background of its text does.
 * The texts come from direct calls, which wait behind windows, from a timed hint over a main quest
 * that stands still, and from tips that count as seen once their quest is completed. Level, season
 * and completed quests are set before the start, because the tips come by themselves after it.
 * Delays are bracketed by a WaitUntil that must stay false and a shorter one that must come true.
 */
#include <algorithm>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/collections/avatars_fixture.h"
#include "game/quests/quests_fixture.h"

namespace curio::test {
namespace {

constexpr const char* kText = "txt_int_guide_text_mid_description";
constexpr const char* kCatcher = "obj_int_guide_background";

using RavenGuideTest = QuestsTest;

TEST_F(RavenGuideTest, TextsWaitForWindowsAndComeOneAfterAnother) {
  StartFreePlay();
  OpenQuest("qst_guide_1", false);
  // Both calls come while the quest window is open, so neither text shows yet. The second also
  // names a character, whose picture the raven's sprite takes while that text is up.
  operations().GuideShow("str_rm_castlegate");
  operations().GuideShow("str_rm_castlesquare", {}, false, "vampire");
  EXPECT_FALSE(operations().IsGuideShow());
  CloseWith("btn_int_dialog_quest_bot_close");
  EXPECT_EQ(TextOf(kText), "Castle Gate");

  player.TapWhenReady(kCatcher);
  player.Wait(0.3);
  EXPECT_EQ(TextOf(kText), "Castle Square");
  EXPECT_EQ(Find("spr_int_guide_raven").resource(), "assets/content/characters/vampire/vampire_0");
  player.TapWhenReady(kCatcher);
  player.Wait(0.3);
  EXPECT_FALSE(IsShown("obj_int_guide"));
  EXPECT_TRUE(player.CanTap("obj_intersection_ho_carriage_gate"));
}

TEST_F(RavenGuideTest, AFadeThatIsCutShortStillEndsOnce) {
  StartFreePlay();
  // Watched before the first hide so that its event would be counted too. The four calls follow
  // each other with no wait between them, and both callbacks raise the same counter, which would
  // read 2 if each hide ended on its own.
  const auto& hides = Watch("int_guide:hide");
  int done = 0;
  operations().GuideHide([&] { ++done; });
  operations().GuideShow("str_rm_castlegate");
  operations().GuideHide([&] { ++done; });
  operations().GuideShow("str_rm_castlesquare");
  player.Wait(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(hides.size(), 1u);
  EXPECT_TRUE(IsShown("obj_int_guide"));
  EXPECT_TRUE(player.CanTap(kCatcher));
}

TEST_F(RavenGuideTest, PointsAtAMainQuestThatStandsStill) {
  StartStoryAt("qst_guide_1", "rm_intersection");
  quests().Accept("qst_guide_1");
  CloseAllWindows();
  const auto speaks = [&] { return operations().IsGuideShow(); };
  ASSERT_TRUE(player.WaitUntil(speaks, 70, 0.1));
  const Vec2 icon = Find("obj_int_panel_quests_quest_qst_guide_1").ScreenPosition();
  EXPECT_NEAR(Find("spr_int_guide_arrow_1").ScreenPosition().x, icon.x + 80, 5);
  EXPECT_NEAR(Find("spr_int_guide_arrow_1").ScreenPosition().y, icon.y, 1);
  player.TapWhenReady(kCatcher);
  EXPECT_FALSE(Find("spr_int_guide_arrow_1").Exists());

  operations().PanelQuestsHide();
  EXPECT_FALSE(player.WaitUntil(speaks, 100, 0.1)) << "not while the panel is away";
  operations().PanelQuestsShow();
  // Brackets the delay after the panel's return: 14 s of silence, then 3 s within which the text
  // must come.
  EXPECT_FALSE(player.WaitUntil(speaks, 14, 0.1));
  ASSERT_TRUE(player.WaitUntil(speaks, 3, 0.1));
  player.TapWhenReady(kCatcher);

  Own("rm_castlegate");
  EXPECT_FALSE(player.WaitUntil(speaks, 55, 0.1)) << "progress earns a whole further period";
}

// The raven's hint over a main quest that stands still is told whole over everything, and one press anywhere, even on
// the settings button, ends it and gives the buttons back. A player who comes back to the square from their card and
// its likeness picker after a period hears it 15 s later; one who comes back sooner, a whole period after the press.
using StuckQuestHintTest = WithPlayerCard<QuestsTest>;

TEST_F(StuckQuestHintTest, IsToldWholeAndOnePressEndsItAfterTheCardToo) {
  constexpr char kSettings[] = "btn_int_panel_top_rgt_settings";
  StartStoryAt("qst_guide_1", "rm_castlesquare");
  quests().Accept("qst_guide_1");
  CloseAllWindows();
  const auto speaks = [&] { return operations().IsGuideShow(); };
  // Expects a hint that is already up, and ends it. A failed ASSERT leaves only the lambda, not
  // the test, and it compiles only where nothing is returned, so this helper and the next one
  // return void.
  const auto heard_and_ended = [&] {
    player.Wait(0.6);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_EQ(Find("obj_int_guide").alpha(), 1);
    EXPECT_EQ(TextOf(kText), engine().strings().Get("str_checker_quest_guide"));
    const Size screen = engine().scene().screen_size();
    const Rect text = Find(kText).ScreenBounds().value();
    EXPECT_TRUE(IsShown(kText) && text.x >= 0 && text.y >= 0 && text.Right() <= screen.w && text.Bottom() <= screen.h)
        << "the words stand whole on the screen";
    EXPECT_GE(Find("grd_int_guide_text_mid_tile").ScreenBounds().value().h, text.h) << "and on their panel";
    EXPECT_TRUE(IsShown("spr_int_guide_arrow_1"));
    const Vec2 button = Find(kSettings).ScreenPosition();
    // The catcher lies over the button, so the tap below is aimed at a point and not at an object
    // by name. That the button itself works again is shown afterwards, when a second tap opens the
    // settings.
    EXPECT_EQ(engine().scene().input().HitTest(button).name(), kCatcher);

    player.TapAt(button);
    player.Wait(0.5);
    EXPECT_FALSE(speaks());
    EXPECT_FALSE(IsShown("obj_int_guide"));
    EXPECT_EQ(TopWindow(), "") << "the press ends the words only";
    for (const char* hud : {kSettings, "btn_int_panel_top_rgt_bank", "btn_int_panel_buttons"}) {
      EXPECT_TRUE(player.CanTap(hud)) << hud;
    }
    ASSERT_TRUE(player.TapWhenReady(kSettings));
    ASSERT_TRUE(WaitForWindow("int_dialog_settings"));
    CloseAllWindows();
  };
  // The time away is spent in the picker; opening and closing the windows comes on top of it. The
  // helper ends once the square is the current room, so a wait that follows counts from the
  // return.
  const auto back_on_the_square = [&](Seconds away) {
    OpenCard();
    OpenPicker();
    player.Wait(away);
    ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_player_avatars_close_button"));
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_exit"));
    ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_castlesquare"; }));
  };
  ASSERT_TRUE(player.WaitUntil(speaks, 70, 0.1));
  heard_and_ended();

  // Longer than the period: its check finds the quests panel away, and waits for it.
  back_on_the_square(31);
  EXPECT_FALSE(player.WaitUntil(speaks, 14, 0.1)) << "not before the panel has stood 15 s";
  ASSERT_TRUE(player.WaitUntil(speaks, 2, 0.1));
  heard_and_ended();

  back_on_the_square(1);
  EXPECT_FALSE(player.WaitUntil(speaks, 20, 0.1)) << "entering the square again does not bring it";
  EXPECT_TRUE(player.WaitUntil(speaks, 10, 0.1)) << "a period after the press";
}

TEST_F(RavenGuideTest, SeasonalTipsComeOneByOneAndOnlyOnce) {
  UseSeason("halloween");
  BeforeStart([this] {
    SetLevel(3);
    // Without its row among the completed quests a tip counts as unseen, so it can come again in
    // this game.
    for (const char* tip : {"see_guide_ghost", "see_guide_hidden_anims"}) {
      Query(DbQuery::DeleteAll("player/quests_completed:name").Like(tip));
    }
  });
  StartFreePlay();
  for (int tip = 0; tip < 2; ++tip) player.TapWhenReady(kCatcher);
  player.Wait(1);
  EXPECT_FALSE(operations().IsGuideShow());
  EXPECT_EQ(quests().State("see_guide_ghost"), QuestState::kCompleted);
  EXPECT_EQ(quests().State("see_guide_hidden_anims"), QuestState::kCompleted);
}

// During the anniversary its word comes first and the word on the scenery after it; at any other time the word on the
// scenery comes alone, and the anniversary's quests wait.
struct TipsInTurn {
  const char* season;
  // Tips whose completed rows are removed before the start. A tip left out here stays as the save
  // has it.
  std::vector<const char*> unseen;
  std::vector<const char*> words;
};

class RavenTipsInTurnTest : public RavenGuideTest, public testing::WithParamInterface<TipsInTurn> {};

TEST_P(RavenTipsInTurnTest, TheAnniversarysWordComesBeforeTheWordOnTheScenery) {
  UseSeason(GetParam().season);
  BeforeStart([this] {
    SetLevel(3);
    for (const char* tip : GetParam().unseen) Query(DbQuery::DeleteAll("player/quests_completed:name").Like(tip));
  });
  StartFreePlay();
  std::vector<std::string> words;
  // Collects texts until ten seconds pass without one, so a surplus word fails the comparison just
  // as a missing one does. Each text is read before the tap that ends it, and the half second
  // keeps a fading text from being taken twice.
  while (player.WaitUntil([&] { return player.CanTap(kCatcher); }, 10, 0.1)) {
    words.push_back(TextOf(kText));
    player.TapWhenReady(kCatcher);
    player.Wait(0.5);
  }
  std::vector<std::string> expected;
  for (const char* word : GetParam().words) expected.push_back(engine().strings().Get(word));
  EXPECT_EQ(words, expected);
  EXPECT_EQ(quests().State("see_guide_hidden_anims"), QuestState::kCompleted);
  // Out of it, the anniversary's word waits unseen for its day.
  const bool anniversary = std::string_view(GetParam().season) == "birthday";
  const std::vector<const char*>& unseen = GetParam().unseen;
  // The string_view makes find compare characters and not pointers. With "birthday" and all three
  // tips unseen, both quests must end up completed, though only one anniversary word is heard.
  // With "none" both must stay open. Where they were not made unseen, they are completed from the
  // outset.
  for (const std::string_view quest : {"see_guide_birthday20", "see_guide_birthday"}) {
    const bool was_unseen = std::ranges::find(unseen, quest) != unseen.end();
    EXPECT_EQ(quests().State(std::string(quest)) == QuestState::kCompleted, anniversary || !was_unseen) << quest;
  }
}

constexpr const char* kAnniversaryTips[] = {"see_guide_birthday20", "see_guide_birthday", "see_guide_hidden_anims"};

// Cases are named by season and number of unseen tips: birthday3, birthday1, none3 and spring4.
// The names must differ within the suite, so a further case needs a new pair of season and count.
INSTANTIATE_TEST_SUITE_P(
    Seasons, RavenTipsInTurnTest,
    testing::Values(
        TipsInTurn{"birthday",
                   {std::begin(kAnniversaryTips), std::end(kAnniversaryTips)},
                   {"str_see_guide_birthday20", "str_see_guide_hidden_anims"}},
        // A player who heard the anniversary's word in an earlier year.
        TipsInTurn{"birthday", {"see_guide_hidden_anims"}, {"str_see_guide_hidden_anims"}},
        TipsInTurn{"none", {std::begin(kAnniversaryTips), std::end(kAnniversaryTips)}, {"str_see_guide_hidden_anims"}},
        TipsInTurn{"spring",
                   {"see_guide_spring_eggs", "see_guide_birthday20", "see_guide_birthday", "see_guide_hidden_anims"},
                   {"str_see_guide_spring_eggs", "str_see_guide_hidden_anims"}}),
    [](const auto& info) { return Concat(info.param.season, info.param.unseen.size()); });

TEST_F(RavenGuideTest, TheHintEndsWithTheChapter) {
  StartFreePlay();
  // Asks whether the timer exists at all, so the test need not sit through a period of silence.
  EXPECT_FALSE(Find("tmr_checkerquest_timer").Exists());
}

// The word that the tournaments are open comes at the first start after the seventh level, and once only.
TEST_F(RavenGuideTest, TheTournamentsWordComesOnceAfterTheSeventhLevel) {
  BeforeStart([this] {
    SetLevel(8);
    Query(DbQuery::DeleteAll("player/quests_completed:name").Like("see_guide_tourney"));
  });
  StartFreePlay("rm_castlegate");
  // Fetches the operations anew on each call, so the same lambda serves the game that starts after
  // Quit.
  const auto speaks = [&] { return operations().IsGuideShow(); };
  ASSERT_TRUE(player.WaitUntil(speaks, 10, 0.1));
  EXPECT_NE(TextOf(kText).find("The tournaments are open to you now"), std::string::npos);
  player.TapWhenReady(kCatcher);
  EXPECT_EQ(quests().State("see_guide_tourney"), QuestState::kCompleted);

  Quit();
  StartGame();
  EXPECT_FALSE(player.WaitUntil(speaks, 10, 0.1));
}

// The word that the tournaments are open comes with the tournament button's lesson, which waits for the monthly tasks'
// button, and not a level before it, when nothing would lead there yet.
TEST_F(RavenGuideTest, TheTournamentsWordComesWithTheLessonThatLeadsThere) {
  BeforeStart([this] { SetLevel(8); });
  StartWithLessons({"get_level_7", "see_guide_tourney", "tap_btn_monthly_tasks1", "tap_btn_tourney"}, "rm_castlegate");
  const auto speaks = [&] { return operations().IsGuideShow(); };
  EXPECT_FALSE(player.WaitUntil(speaks, 3, 0.1)) << "no word while the monthly tasks' lesson waits";

  // Completes the lesson by command, without a tap on its button. The tournament lesson is then
  // checked while the raven's text is still up, before any press could move things on.
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "tap_btn_monthly_tasks1"}});
  ASSERT_TRUE(player.WaitUntil(speaks, 10, 0.1));
  EXPECT_NE(TextOf(kText).find("The tournaments are open to you now"), std::string::npos);
  EXPECT_TRUE(IsCurrent(quests().State("tap_btn_tourney"))) << "the tournament button's lesson is in sight";
}

}  // namespace
}  // namespace curio::test
