// Lessons and the windows and screens that come over them: a lesson never holds the player's presses or the back key
// on something that they cover.

#include <algorithm>

#include "core/quests/quests.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/shop.h"
#include "game/ports/tutorials.h"
#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

constexpr char kLevelUpButton[] = "btn_int_dialog_levelup_bot_close";
constexpr char kCarriageLesson[] = "obj_int_tutorial_win_ho_carriage";

// The first chapter in a developer run, whose panel raises the level and wins scenes.
class LessonWindowsTest : public Chapter {
 protected:
  LessonWindowsTest() { setup.engine.device.developer = true; }

  void Grant(std::string_view grant) {
    Tap("btn_cheater", 0.5);
    Tap("obj_cheater_items_name", 0.2);
    player.Type(grant);
    Tap("btn_cheater_items", 0.5);
    if (IsShown("obj_cheater")) Tap("btn_cheater", 0.5);
  }
  void WinScene() {
    Tap("btn_cheater", 0.5);
    Tap("btn_cheater_ho", 0.5);
    Tap("btn_cheater", 0.5);
  }
  // Where a finger goes: the button's middle, not a corner that a spotlight happens to leave clear.
  void TapMiddleOf(std::string_view object) {
    const std::optional<Rect> bounds = Find(object).ScreenBounds();
    ASSERT_TRUE(bounds) << object;
    player.TapAt(bounds->Center());
    player.Wait(1);
  }
  void PlayOn(std::initializer_list<std::string_view> steps) {
    for (const Step& step : Road()) {
      if (std::ranges::find(steps, step.name) == steps.end()) continue;
      SCOPED_TRACE(step.name);
      step.play();
      ASSERT_TRUE(step.done());
    }
  }
};

TEST_F(LessonWindowsTest, LevelUpsOverTheCarriageLessonTakeTheirPressesAndTheBackKeyWhileTheLessonWaits) {
  UseDevice("android", Size{2340, 1080});
  setup.engine.device.developer = true;
  PlayRoad(false, "a look at the compass");
  ASSERT_TRUE(WaitForWindow("int_dialog_mtg"));
  Grant("experience 3000");
  Tap("btn_int_button_exit", 2);
  ASSERT_TRUE(WaitForWindow(kLevelUp));
  EXPECT_FALSE(IsShown(kCarriageLesson)) << "the spotlight stands aside while the dialog covers the carriage";

  const std::vector<Value>& closed = Watch("dialog_levelup:hide");
  TapMiddleOf(kLevelUpButton);
  ASSERT_EQ(closed.size(), 1U) << "Splendid! closes the dialog";
  ASSERT_TRUE(WaitForWindow(kLevelUp));
  player.PressBack();
  player.Wait(1);
  ASSERT_EQ(closed.size(), 2U) << "so does the back key";
  for (int most = 12; most > 0 && WaitForWindow(kLevelUp, 2); --most) TapMiddleOf(kLevelUpButton);
  ASSERT_EQ(TopWindow(), "");

  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(kCarriageLesson); })) << "the lesson comes back";
  // The raven has a word on the new levels.
  while (player.WaitUntil([&] { return player.CanTap("obj_int_guide_background"); }, 2)) Settle();
  PlayOn({"into the carriage"});
}

// The panel's level-up at the first lesson plays the first quests through: the compass opens over the carriage's
// spotlight, which must leave the compass its exit.
TEST_F(LessonWindowsTest, TheLevelUpButtonAtTheFirstLessonLeavesTheWindowsThatFollowTheirButtons) {
  UseDevice("android", Size{2340, 1080});
  setup.engine.device.developer = true;
  PlayRoad(false, "the compass");
  ASSERT_TRUE(IsShown("obj_int_tutorial_get_compass"));
  Tap("btn_cheater", 0.5);
  Tap("btn_cheater_exp", 3);
  Tap("btn_cheater", 0.5);
  ASSERT_TRUE(WaitForWindow("int_dialog_mtg"));
  EXPECT_FALSE(IsShown(kCarriageLesson));
  Tap("btn_int_button_exit", 2);
  for (int most = 4; most > 0 && !TopWindow().empty(); --most) {
    EXPECT_FALSE(IsShown(kCarriageLesson)) << TopWindow();
    if (TopWindow() == "int_dialog_quest") Tap(kQuestButton, 2);
    Settle();
  }
  ASSERT_EQ(TopWindow(), "");
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown(kCarriageLesson); }));
  Tap(kCarriageGate, 3);
  EXPECT_EQ(CurrentRoom(), kCarriage);
}

// A scene won from the panel ends before its lessons do: they must not come back over the result, the map or the
// compass, nor leave anything behind that takes presses.
class SceneWonFromThePanelTest : public LessonWindowsTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Lessons, SceneWonFromThePanelTest, testing::Values("the task list read", "the first item"),
                         [](const auto& info) { return info.index == 0 ? "TaskList" : "FirstItem"; });

TEST_P(SceneWonFromThePanelTest, EndsItsLessonsAndTheCompassArrowStillFits) {
  PlayRoad(false, GetParam());
  ASSERT_EQ(CurrentRoom(), kCarriage);
  WinScene();
  ASSERT_TRUE(WaitForWindow("int_dialog_ho"));
  CloseResult();
  for (const char* lesson : {"opn_ho_1", "tap_ho_item"})
    EXPECT_FALSE(Find(Concat("obj_int_tutorial_", lesson)).Exists());
  EXPECT_FALSE(Find("obj_tutorial_opn_ho_1").Exists());
  PlayOn({"the compass arrow", "the compass opened", "the arrow fitted"});
}

// A tip that points at the map leaves the drawer free, and the back key must close what the player opens from it.
class TipUnderWindowsTest : public WithHud<GameTest> {
 protected:
  void ShowTip() {
    UseDevice("android", Size{2340, 1080});
    StartAtLevel(20, {"amulets"});
    GiveItem("amulet_ho_cooldown_dec", 1);
    Int<TutorialOperations>().TutorialShow(
        "tip", {.arrows = {{.pos = {-60, -60}, .target = "obj_intersection_ho_carriage_gate", .level_space = true}}});
    player.Wait(0.5);
    ASSERT_TRUE(IsShown("obj_int_tutorial_tip"));
  }
};

TEST_F(TipUnderWindowsTest, TheBackKeyClosesAWindowOrAScreenOpenedFromTheDrawer) {
  ShowTip();
  OpenDrawer();
  TapAndWait("btn_int_button_amulets");
  ASSERT_TRUE(WaitForWindow("int_dialog_amulets"));
  EXPECT_FALSE(IsShown("obj_int_tutorial_tip"));
  player.PressBack();
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(IsShown("obj_int_tutorial_tip"));

  if (!player.CanTap("btn_int_button_social")) OpenDrawer();
  TapAndWait("btn_int_button_social");
  ASSERT_TRUE(WaitForRoom("int_social"));
  EXPECT_FALSE(IsShown("obj_int_tutorial_tip"));
  player.PressBack();
  EXPECT_TRUE(WaitForRoom("rm_intersection"));
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_tip"); }));
}

TEST_F(TipUnderWindowsTest, ATipThatEndsUnderAWindowFadesOutOfSight) {
  ShowTip();
  OpenDrawer();
  TapAndWait("btn_int_button_amulets");
  ASSERT_TRUE(WaitForWindow("int_dialog_amulets"));
  Int<TutorialOperations>().TutorialHide("tip", {});
  player.Wait(0.1);
  EXPECT_FALSE(IsShown("obj_int_tutorial_tip"));
  EXPECT_FALSE(IsShown("spr_int_tutorial_tip_arrow_1"));
}

// A tip on a button of the drawer, which every window covers.
TEST_F(TipUnderWindowsTest, ALevelUpOverTheAmuletTipTakesItsPressesAndTheTipComesBack) {
  const std::string tip = "obj_int_tutorial_tap_amulet_first";
  BeforeStart([this] { SetLevel(8); });
  StartWithLessons({"tap_btn_participate", "tap_amulet_first"}, "rm_keymasterworkshop");
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "tap_btn_participate"}});
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown(tip); }));
  Int<ShopOperations>().DialogLevelUpShow({.level = 8});
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  EXPECT_FALSE(IsShown(tip));
  const std::optional<Rect> splendid = Find("btn_int_dialog_levelup_bot_close").ScreenBounds();
  ASSERT_TRUE(splendid);
  player.TapAt(splendid->Center());
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown(tip); }));
}

// The laboratory's lesson may start under the level-up window that told of its level: its tip, which points at no
// object, would stand over the window's text. It waits for the window.
TEST_F(TipUnderWindowsTest, TheLaboratoryTipWaitsForTheLevelUpWindow) {
  const std::string tip = "obj_int_tutorial_tap_btn_laboratory";
  // The satchel's lesson has a curio to spare to point at, and leads nowhere else.
  BeforeStart([this] {
    SetLevel(6);
    GiveItem("coach_horn", 1);
  });
  StartWithLessons({"see_disenchant_tap_btn_inventory", "see_disenchant_button", "tap_btn_laboratory", "tap_btn_craft",
                    "qst_guide_3"},
                   "rm_keymasterworkshop");
  Int<ShopOperations>().DialogLevelUpShow({.level = 6});
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "see_disenchant_tap_btn_inventory"}});
  ASSERT_EQ(Core<core::Quests>().State("tap_btn_laboratory"), QuestState::kStarted);
  player.Wait(2);
  EXPECT_FALSE(IsShown(tip)) << "over the level-up window";
  TapAndWait(kLevelUpButton);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown(tip); }));
}

}  // namespace
}  // namespace curio::test
