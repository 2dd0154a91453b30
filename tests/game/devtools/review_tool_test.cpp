#include "engine/scene/scene.h"
#include "game/devtools/cheat_panel_fixture.h"
#include "game/ports/devtools.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

constexpr int kF12 = 123;
constexpr int kPause = 19;
constexpr int kPlus = 187;

class ReviewToolTest : public CheatPanelTest {
 protected:
  ReviewToolTest() { StartAs(true); }

  ReviewPort& review() { return *context().modules().Find<ReviewPort>("review"); }
  void Note(Vec2 at, std::string_view text) {
    player.TapAt(at);
    player.Type(text);
    player.PressEnter();
  }
};

TEST_F(ReviewToolTest, FreezesTheGameTakesMarksWithNotesAndClearsOnceTheScreenshotIsSaved) {
  Key(kF12);
  ASSERT_TRUE(Find("obj_review_field").Exists());
  EXPECT_FALSE(engine().scene().level_root().active());
  EXPECT_FALSE(review().IsReviewTextEditing());

  player.TapAt({700, 300});
  EXPECT_TRUE(review().IsReviewTextEditing());
  EXPECT_EQ(Find("spr_review_field_mark_1").position(), (Vec2{700, 300}));
  EXPECT_EQ(Find("spr_review_field_bcgr_1").position(), (Vec2{514, 300}));   // on the left half, to the left
  EXPECT_NEAR(Find("grd_review_field_link_1").Vertex(0).x, 700 - 32, 0.05);  // the band starts at the mark's edge
  player.TapAt({100, 600});                                                  // no second mark while a note is typed
  EXPECT_FALSE(Find("spr_review_field_mark_2").Exists());
  player.Type("str_ok <b>{0}</b>");
  player.PressEnter();
  EXPECT_FALSE(review().IsReviewTextEditing());
  EXPECT_EQ(TextOf("txt_review_field_text_1"), "str_ok <b>{0}</b>");
  EXPECT_FALSE(Find("ted_review_field_text_1").Exists());

  Note({512, 100}, "");  // an empty note takes its mark away, and its number stays used
  EXPECT_FALSE(Find("spr_review_field_mark_2").Exists());
  Note({512, 100}, "too dark");
  // Each mark bears its number, for the notes to be told apart on the screenshot.
  for (const int mark : {1, 3}) {
    const Object number = Find(Concat("txt_review_field_mark_", mark));
    EXPECT_EQ(number.DisplayedText(), std::to_string(mark));
    EXPECT_TRUE(number.IsInside(Find(Concat("spr_review_field_mark_", mark))));
    EXPECT_TRUE(number.IsOnScreen());
  }
  EXPECT_EQ(Find("spr_review_field_bcgr_3").position(), (Vec2{698, 100}));

  Key(kPause);
  EXPECT_EQ(Sent("Command_Application_SaveScreenshot").size(), 1u);
  player.Wait(0.1);
  EXPECT_FALSE(Find("obj_review_field").Exists());
  EXPECT_FALSE(Find("txt_review_field_text_1").Exists());
  EXPECT_TRUE(engine().scene().level_root().active());
}

TEST_F(ReviewToolTest, TheToggleCommitsTheNoteInHandAndPlusGrowsOnlyTheDraggedMark) {
  Key(kF12);
  Note({300, 300}, "door");
  Key(kPlus);
  EXPECT_EQ(Find("spr_review_field_mark_1").scale().x, 1);
  player.Press("spr_review_field_mark_1");
  Key(kPlus);
  Key(kPlus);
  EXPECT_NEAR(Find("spr_review_field_mark_1").scale().y, 1.2, 1e-9);
  player.Release();

  player.TapAt({600, 500});
  player.Type("window");
  Send("Event_Logic_CheatKeyPressed", Record{{"key", kF12}});
  EXPECT_EQ(TextOf("txt_review_field_text_2"), "window");
  EXPECT_FALSE(review().IsReviewTextEditing());
}

TEST_F(ReviewToolTest, SubscribingAtEveryStartListensOnce) {
  context().modules().Find<Module>("review")->Init();
  Key(kF12);
  EXPECT_TRUE(Find("obj_review_field").Exists());  // a second toggle would already have asked for the screenshot
  EXPECT_TRUE(Sent("Command_Application_SaveScreenshot").empty());
}

}  // namespace
}  // namespace curio::test
