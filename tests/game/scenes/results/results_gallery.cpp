#include "game/ports/scenes.h"
#include "game/scenes/play/play_fixture.h"
#include "game/scenes/results/sample_results.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using ResultsGallery = InScene<Gallery>;

TEST_F(ResultsGallery, FirstWin) {
  StartIn();
  player.Tap("btn_int_ho_timer_info");
  player.Wait(0.6);
  Snap("scene_info");
  player.Tap("btn_int_ho_dialog_info_top_exit");
  player.Wait(1);
  FindAll();
  ASSERT_TRUE(WaitForWindow("int_dialog_ho"));
  player.Wait(2.5);
  Snap("result_first_win");
}

TEST_F(ResultsGallery, LevelRiseAmongFriends) {
  StartIn();
  int id = 900;
  for (const char* name : {"Ann", "Bartholomew Grey", "Cid", "Dora"}) {
    Store("social/friends:userId", ++id, Record{{"name", name}});
    Store("social/followingrating:userId", id, Record{{"ratingName", "ho_carriage"}, {"value", (id - 900) * 700}});
  }
  Store("player/statistics:name", "ho_carriage", Record{{"value", 1'350}});
  Int<SceneOperations>().DialogHoWinShow("ho_carriage", LevelRiseResult());
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup_ho"));
  Snap("result_level_up");
  player.Tap("btn_int_dialog_levelup_ho_bot_close");
  player.Wait(1.5);
  Snap("result_ranking");
}

TEST_F(ResultsGallery, Tournament) {
  StartFreePlay();
  EnterTourney();
  // The best play of the scene before this one, whose rows are the result's bests.
  Store("player/tournament_data:type", "best_scores", Record{{"value", Record{{kTourneyScene, 2'240}}}});
  Int<SceneOperations>().DialogHoTourneyWinShow(kTourneyScene, TourneyResult());
  player.Wait(3);
  Snap("result_tournament");
}

// A play on a phone, where accuracy earns no points and the total adds up the other rows.
TEST_F(ResultsGallery, TournamentOnAPhone) {
  UseDevice("android");
  StartFreePlay();
  EnterTourney();
  for (const std::string& chip : play().GetAvailableChips()) player.Tap(chip);
  FindAll();
  ASSERT_TRUE(WaitForWindow("int_dialog_ho_tourney"));
  player.Wait(4);
  Snap("result_tournament_phone");
}

}  // namespace
}  // namespace curio::test
