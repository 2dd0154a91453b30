#include <algorithm>

#include "engine/documents/db_query.h"
#include "game/collections/avatars_fixture.h"

namespace curio::test {
namespace {

class PlayerCardTutorialsTest : public WithPlayerCard<GameTest> {
 protected:
  bool IsOverlayShown(std::string_view lesson) const { return IsShown(Concat("obj_int_tutorial_", lesson)); }
  bool IsCompleted(std::string_view quest) const {
    return Query(DbQuery::Find("player/quests_completed:name").Like(quest)).IsSet();
  }
  // A press anywhere ends a lesson.
  void Dismiss() {
    player.TapAt({20, 700});
    player.Wait(0.6);
  }
};

TEST_F(PlayerCardTutorialsTest, TheCardTeachesItsControlsAtItsNextOpening) {
  StartWithLessons({"opn_int_player"});
  player.Wait(0.5);
  EXPECT_FALSE(IsOverlayShown("opn_int_player"));
  OpenCard();
  player.Wait(0.5);
  EXPECT_TRUE(IsOverlayShown("opn_int_player"));
  EXPECT_EQ(CurrentRoom(), "int_player") << "the card opens as it always does";
  Dismiss();
  EXPECT_FALSE(IsOverlayShown("opn_int_player"));
  EXPECT_TRUE(IsCompleted("opn_int_player"));
}

// The lesson's box stands beside the controls that its arrows point at, on every shape of screen.
TEST_F(PlayerCardTutorialsTest, TheCardsLessonLeavesItsControlsInSight) {
  const struct {
    std::string device;
    std::optional<Size> screen;
  } cases[] = {{"pc", {}}, {"android", Size{2340, 1080}}, {"android", Size{1920, 1080}}, {"iphonex", {}}, {"ios", {}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.device);
    UseDevice(test.device, test.screen);
    StartWithLessons({"opn_int_player"});
    OpenCard();
    player.Wait(1);
    ASSERT_TRUE(IsOverlayShown("opn_int_player"));
    for (const char* part :
         {"grd_int_tutorial_opn_int_player_text_mid_bg", "grd_int_tutorial_opn_int_player_text_top_line",
          "grd_int_tutorial_opn_int_player_text_bot_line"}) {
      ASSERT_TRUE(Find(part).IsOnScreen()) << part;
    }
    // Its middle covers no more than a sliver of them, 8 units of the interface across; the rods of its edges'
    // ornaments may pass over them.
    const Rect middle = *Find("grd_int_tutorial_opn_int_player_text_mid_bg").ScreenBounds();
    const double sliver = 8 * middle.w / 340;
    for (const char* control :
         {"spr_int_player_avatar_edit_bg", "btn_int_player_name", "spr_int_player_achievements_chapter_search_bg",
          "spr_int_player_achievements_chapter_magic_bg", "spr_int_tutorial_opn_int_player_arrow_1_picture",
          "spr_int_tutorial_opn_int_player_arrow_2_picture"}) {
      const Rect both = middle.Intersection(*Find(control).ScreenBounds());
      EXPECT_TRUE(both.IsEmpty() || std::min(both.w, both.h) <= sliver) << "the box over " << control;
    }
  }
}

TEST_F(PlayerCardTutorialsTest, ThePickerTeachesItsListThenItsSorting) {
  StartWithLessons({"opn_int_dialog_player_avatars", "opn_int_dialog_player_avatars_sort"});
  OpenCard();
  OpenPicker();
  player.Wait(0.5);
  EXPECT_TRUE(IsOverlayShown("opn_int_dialog_player_avatars"));
  Dismiss();
  EXPECT_TRUE(IsCompleted("opn_int_dialog_player_avatars"));
  // The sorting lesson follows the list's, while the picker is still open.
  player.Wait(1.6);
  EXPECT_TRUE(IsOverlayShown("opn_int_dialog_player_avatars_sort"));
  Dismiss();
  EXPECT_TRUE(IsCompleted("opn_int_dialog_player_avatars_sort"));

  player.TapWhenReady("btn_int_dialog_player_avatars_close_button");
  player.Wait(0.5);
  OpenPicker();
  player.Wait(2);
  EXPECT_FALSE(IsOverlayShown("opn_int_dialog_player_avatars_sort"));
}

TEST_F(PlayerCardTutorialsTest, TheAchievementsShowAtTheCardsOpeningAndTheChaptersFollowAtOnce) {
  StartWithLessons({"opn_int_player_achievements", "opn_int_player_achievements_chapters"});
  OpenCard();
  EXPECT_TRUE(IsOverlayShown("opn_int_player_achievements"));
  Dismiss();
  EXPECT_TRUE(IsCompleted("opn_int_player_achievements"));

  // With the card open and the picker closed, the chapters' lesson shows at once.
  player.Wait(0.6);
  EXPECT_TRUE(IsOverlayShown("opn_int_player_achievements_chapters"));
  Dismiss();
  EXPECT_TRUE(IsCompleted("opn_int_player_achievements_chapters"));
  EXPECT_TRUE(player.CanTap("btn_int_player_achievements_chapter_magic"));

  OpenPicker();
  player.TapWhenReady("btn_int_dialog_player_avatars_close_button");
  player.Wait(0.6);
  EXPECT_FALSE(IsOverlayShown("opn_int_player_achievements"));
}

}  // namespace
}  // namespace curio::test
