/*
 * Drives the quest panel in a running game and reads back the order of its cells, the marks, the
 * arrows and what a press lands on. The errand tests add their quests before the start, then act
 * through the player, the quests or the operations and let game time pass while icons move. One
 * test turns to the widget of a generated quest, and the last one only walks the rules in the
 * content.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/quests/panel/quests_panel.h"
#include "game/quests/quests_fixture.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

class QuestsPanelTest : public QuestsTest {
 protected:
  Object Icon(std::string_view quest) const { return Find(Concat("obj_int_panel_quests_quest_", quest)); }

  // The last letter of each cell's name, from the top: "a" for "qst_a", "1" for the first dummy.
  std::string Cells() const {
    // The map sorts the cells by height, so the string starts at the smallest y. Two cells at the
    // same y would merge into one letter, so a size check on the result also tells that the cells
    // stand apart.
    std::map<double, char> by_height;
    for (const Object& cell : Find("scc_int_panel_quests").Children()) by_height[cell.y()] = cell.name().back();
    std::string cells;
    for (const auto& [y, letter] : by_height) cells += letter;
    return cells;
  }
};

TEST_F(QuestsPanelTest, NewQuestsStandOnTopAndThoseThatAdvanceMoveUp) {
  AddErrand("qst_a", "feather");
  for (const char* quest : {"qst_b", "qst_c", "qst_d"}) AddErrand(quest, "moonstone");
  StartFreePlay();
  EXPECT_EQ(Cells(), "dcba");
  EXPECT_EQ(Icon("qst_d").z(), 0) << "a new icon keeps depth 0 until its position next changes";
  EXPECT_EQ(Icon("qst_c").z(), 2);
  EXPECT_EQ(Find("spr_int_panel_quests_arrow_top").clip(), "arrow_quest_1");
  EXPECT_EQ(Find("spr_int_panel_quests_arrow_bot").clip(), "arrow_quest_2");
  // Moves the list off its start, so that the check for scroll position 0 further down has
  // something to prove: the quest's progress must bring the list back.
  player.DragBy("obj_int_panel_quests_quest_qst_b", {0, -90});
  player.Wait(0.5);
  EXPECT_EQ(Find("spr_int_panel_quests_arrow_top").clip(), "arrow_quest_2");

  GiveItem("feather", 2);
  // Either of the first two places will do. A missing cell fails as well, since npos is the
  // largest value.
  EXPECT_LT(Cells().find('a'), 2u);
  EXPECT_EQ(Find("scc_int_panel_quests").scroll_position(), 0);
  EXPECT_EQ(TextOf("txt_int_panel_quests_quest_qst_a_mark"), "Progress!");
}

// The list's crop leaves room for the marks, over the room's left side, where locks and doors stand too.
TEST_F(QuestsPanelTest, TheListTakesPressesOnlyInItsColumnOfIcons) {
  for (const char* quest : {"qst_a", "qst_b", "qst_c", "qst_d"}) AddErrand(quest, "moonstone");
  StartFreePlay();
  const Rect crop = *Find("scc_int_panel_quests").ScreenBounds();
  const Vec2 beside_icons{crop.Right() - 20, crop.Center().y};
  const Object list = Find("scc_int_panel_quests");
  EXPECT_NE(engine().scene().input().HitTest(beside_icons).name(), list.name());
  player.DragAlong(Icon("qst_c").ScreenPosition(), Icon("qst_c").ScreenPosition() + Vec2{0, -90});
  player.Wait(0.5);
  EXPECT_GT(list.scroll_position(), 0) << "the icons still scroll the list";

  for (const char* quest : {"qst_a", "qst_b", "qst_c"}) quests().Complete(quest);
  player.Wait(1);
  EXPECT_NE(engine().scene().input().HitTest(Find("obj_int_panel_quests_quest_dummy_3").ScreenPosition()).name(),
            list.name())
      << "nor, with nowhere to go, between them";
}

TEST_F(QuestsPanelTest, ADummyTakesThePlaceOfAnIconOnceItHasGone) {
  for (const char* quest : {"qst_a", "qst_b"}) AddErrand(quest, "moonstone");
  StartFreePlay();
  EXPECT_EQ(Cells(), "ba1");
  // The three cells are two icons and a dummy at first. The finished icon keeps its cell for a
  // moment but takes no taps; 0.7 s later qst_a has moved up and a second dummy closes the list,
  // so "ba1" has become "a12".
  quests().Complete("qst_b");
  EXPECT_EQ(Cells().size(), 3u);
  EXPECT_FALSE(player.CanTap("obj_int_panel_quests_quest_qst_b"));
  player.Wait(0.7);
  EXPECT_EQ(Cells(), "a12");

  operations().PanelQuestsHide();
  player.Wait(0.4);
  quests().Complete("qst_a");
  EXPECT_EQ(Cells(), "123") << "at once, under a hidden panel";
}

TEST_F(QuestsPanelTest, TheMainQuestIsHandedInFromItsSlot) {
  StartStoryAt("qst_guide_1", "rm_intersection");
  quests().Accept("qst_guide_1");
  CloseAllWindows();
  EXPECT_EQ(Icon("qst_guide_1").Parent().name(), "obj_int_panel_quests_main");
  Own("rm_castlegate");
  player.TapWhenReady("obj_intersection_rm_castlegate_gate");
  ASSERT_TRUE(player.WaitUntil([&] { return quests().State("qst_guide_1") == QuestState::kReadyToComplete; }));
  EXPECT_EQ(TextOf("txt_int_panel_quests_quest_qst_guide_1_mark"), "Completed!");

  player.TapWhenReady("obj_int_panel_quests_quest_qst_guide_1");
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  // Closing the window hands the quest in. The icon may go later than the state changes, so it is
  // looked up by name again on each poll.
  CloseWith("btn_int_dialog_quest_bot_close");
  EXPECT_EQ(quests().State("qst_guide_1"), QuestState::kCompleted);
  EXPECT_TRUE(player.WaitUntil([&] { return !Icon("qst_guide_1").Exists(); }));
}

TEST_F(QuestsPanelTest, TheOlderEntryPointsSortByPositionAskTheContentAndMarkAQuestSeen) {
  for (const char* quest : {"qst_a", "qst_b", "qst_c"}) AddErrand(quest, "moonstone");
  StartFreePlay();
  quests::QuestsPanel& panel = *context().modules().Find<quests::QuestsPanel>("int_panel_quests");
  EXPECT_EQ(panel.SortPOS(), (std::vector<std::string>{"qst_c", "qst_b", "qst_a"}));
  // The test never accepts this quest, so the answer cannot come from the icons on the panel. An
  // unknown name gives false, not an error.
  EXPECT_TRUE(panel.IsMainQuest("qst_guide_1"));
  EXPECT_FALSE(panel.IsMainQuest("qst_a"));
  EXPECT_FALSE(panel.IsMainQuest("no_such_quest"));

  panel.QuestGoto("qst_b");
  ASSERT_EQ(Sent("Event_Logic_QuestViewed").size(), 1u);
  EXPECT_EQ(Sent("Event_Logic_QuestViewed").front()["name"].Text(), "qst_b");
  EXPECT_TRUE(Icon("qst_b").Exists()) << "the quest stays on the panel";
}

TEST_F(QuestsPanelTest, TheWidgetAcceptsAGeneratedQuestAndMarksItsProgress) {
  content.Add("quests", List{Record{{"name", "start_generation_quest"}, {"hidden", true}}});
  StartWithGeneratedQuest();
  ControlsOf(context()).ControlAdd("int_generation_quests");
  operations().GenerationQuestsShow();
  player.Wait(0.5);
  EXPECT_TRUE(player.CanTap("obj_int_generation_quests"));
  EXPECT_EQ(operations().PanelQuestsGetGenQuest(), "gen_qst_vampire");
  EXPECT_FALSE(IsShown("obj_int_generation_quests_mark"));

  GiveItem("old_letter", 2);
  player.Wait(0.5);
  EXPECT_TRUE(IsShown("obj_int_generation_quests_mark"));
  EXPECT_EQ(TextOf("txt_int_generation_quests_text_mark"), "Progress!");
  operations().GenerationQuestsHide();
  player.Wait(0.5);
  EXPECT_FALSE(Find("int_generation_quests").visible());
}

// The raven's quests share the main slot, which shows one: of any two in the pack, one is offered only once the other
// is completed. A quest that needs another only started still needs what that one needed.
TEST_F(QuestsPanelTest, ThePackGivesTheRavenOneQuestAtATime) {
  std::map<std::string, Value, std::less<>> rules;
  std::vector<std::string> raven;
  const Value quests = content.Records("quests");
  for (const Value& rule : quests.Items()) {
    rules[rule["name"].Text()] = rule;
    if (rule["character"] == "guide") raven.push_back(rule["name"].Text());
  }
  // Every quest that must be completed before this one is offered.
  const auto before = [&](const std::string& quest) {
    std::set<std::string> done;
    std::set<std::string> seen;
    std::vector<std::string> open{quest};
    while (!open.empty()) {
      const std::string next = open.back();
      open.pop_back();
      // Each name is expanded once, so the walk ends even if the rules form a circle. A name
      // without a rule stops here, before rules[next] could create an empty entry for it; it still
      // counts in done if some quest needed it completed.
      if (!seen.insert(next).second || !rules.contains(next)) continue;
      for (const Value& needed : rules[next]["requires"].Items()) {
        done.insert(needed.Text());
        open.push_back(needed.Text());
      }
      // Walked, but not added to done. If C needs B started and B needs A completed, the answer
      // for C is A alone: B may still be current beside C.
      for (const Value& started : rules[next]["requires_started"].Items()) open.push_back(started.Text());
    }
    return done;
  };
  // With fewer than two names the loops below would check nothing and the test would pass. Four
  // names make six pairs, each taken once because j starts after i.
  ASSERT_GE(raven.size(), 4u);
  for (std::size_t i = 0; i < raven.size(); ++i) {
    for (std::size_t j = i + 1; j < raven.size(); ++j) {
      EXPECT_TRUE(before(raven[i]).contains(raven[j]) || before(raven[j]).contains(raven[i]))
          << raven[i] << " and " << raven[j] << " can be current at once";
    }
  }
}

}  // namespace
}  // namespace curio::test
