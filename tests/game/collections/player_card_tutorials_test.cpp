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
