/*
 * Brings the puzzle screens into chosen states and snaps them, once on each of two devices.
 * Progress is set up through the core first, a wait lets the counts of new items float away, and
 * then the windows are opened by taps as a player would. SnapAfter puts page and device into the
 * picture's name, so the two runs do not write over each other.
 */
#include "game/puzzles/puzzle_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class PuzzlesGallery : public WithPuzzles<Gallery>, public testing::WithParamInterface<std::string> {
 protected:
  PuzzlesGallery() {
    // The "pc" run keeps the device the base class starts with.
    if (GetParam() == "android") UseDevice("android", Size{2340, 1080});
  }
  void SnapAfter(Seconds time, const std::string& page) {
    // Gives the screen time to settle. SnapAfter(0.8, "list_lock") on android snaps
    // "puzzles_list_lock_android".
    player.Wait(time);
    Snap(Concat("puzzles_", page, "_", GetParam()));
  }
  void OpenList() {
    player.Tap("btn_int_puzzle_collection_list");
    ASSERT_TRUE(WaitForWindow("int_dialog_puzzle_list"));
  }
};

INSTANTIATE_TEST_SUITE_P(Devices, PuzzlesGallery, testing::Values("pc", "android"));

TEST_P(PuzzlesGallery, Collection) {
  StartAtLevel(2);
  GiveItem("puzzle_pack_3", 3);
  for (int pack = 0; pack < 3; ++pack) puzzle_core().TryOpenPack("puzzle_pack_3");
  player.Wait(4);  // for the counts of the packs taken to float away
  OpenCollection();
  SnapAfter(0.5, "collection");
  OpenList();
  SnapAfter(0.8, "list_lock");
}

TEST_P(PuzzlesGallery, ListOfCompletePuzzles) {
  StartAtLevel(2);
  CompleteCurrent();
  // CompleteCurrent fills whichever puzzle is current, so the switch has to come between the two
  // calls. The second switch leaves two whole puzzles behind and a third one current.
  Send("Request_Logic_TrySetCurrentPuzzle", Record{{"name", "pz_harbour"}});
  CompleteCurrent();
  Send("Request_Logic_TrySetCurrentPuzzle", Record{{"name", "pz_mill"}});
  // 5000 seconds are 1 hour, 23 minutes and 20 seconds, so the puzzle still rests when the list is
  // snapped.
  StartCooldown("pz_harbour", 5000);
  player.Wait(4);
  OpenCollection();
  OpenList();
  player.Tap("btn_int_puzzle_list_top_unlock");
  SnapAfter(0.5, "list_unlock");
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

TEST_P(PuzzlesGallery, PacksAtChristmas) {
  // Set before the game starts, so that it starts in the season.
  UseSeason("christmas");
  StartAtLevel(2);
  OpenCollection();
  player.Tap("btn_int_puzzle_collection_packs");
  ASSERT_TRUE(WaitForWindow("int_dialog_puzzle_packs"));
  SnapAfter(1.2, "packs_christmas");
}

TEST_P(PuzzlesGallery, Packs) {
  StartAtLevel(2);
  GiveItem("puzzle_pack_2", 2);
  OpenCollection();
  player.Tap("btn_int_puzzle_collection_packs");
  ASSERT_TRUE(WaitForWindow("int_dialog_puzzle_packs"));
  SnapAfter(1.2, "packs");
  player.Tap("btn_int_dialog_puzzle_packs_mid_slots_open");
  SnapAfter(0.9, "packs_burst");
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

TEST_P(PuzzlesGallery, RewardSettings) {
  StartAtLevel(2);
  CompleteCurrent();
  player.Wait(4);
  OpenCollection();
  player.TapWhenReady("btn_int_puzzle_collection_play");
  ASSERT_TRUE(WaitForWindow("int_dialog_puzzle_settings_reward"));
  // Two choices for three free slots, so that the picture shows filled slots beside an empty one.
  player.Tap("obj_int_dialog_puzzle_settings_reward_mid_item_1_1");
  player.Tap("obj_int_dialog_puzzle_settings_reward_mid_item_1_4");
  SnapAfter(0.6, "reward_settings");
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

TEST_P(PuzzlesGallery, PlayAndItsEnd) {
  StartAtLevel(2);
  CompleteCurrent();
  player.Wait(4);
  OpenCollection();
  player.TapWhenReady("btn_int_puzzle_collection_play");
  ASSERT_TRUE(WaitForWindow("int_dialog_puzzle_settings_reward"));
  for (const char* cell :
       {"obj_int_dialog_puzzle_settings_reward_mid_item_1_1", "obj_int_dialog_puzzle_settings_reward_mid_item_1_4",
        "obj_int_dialog_puzzle_settings_reward_mid_item_1_5"}) {
    player.Tap(cell);
  }
  player.Tap("btn_int_dialog_puzzle_settings_reward_bot_next");
  player.Wait(1);
  // Half of the twelve pieces, so the picture shows places both filled and open. The second loop
  // lays exactly the other six, which makes the picture whole and opens the end.
  for (int piece : {1, 2, 5, 6, 7, 11}) {
    player.Drag(Concat("obj_int_puzzle_piece_", piece), Concat("spr_int_puzzle_slot_", piece));
  }
  SnapAfter(0.5, "play");
  for (int piece : {3, 4, 8, 9, 10, 12}) {
    player.Drag(Concat("obj_int_puzzle_piece_", piece), Concat("spr_int_puzzle_slot_", piece));
  }
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  player.Tap("btn_int_dialog_common_information_top_exit");
  ASSERT_TRUE(WaitForWindow("int_dialog_puzzle_end"));
  SnapAfter(0.5, "end");
  player.TapWhenReady("btn_int_dialog_puzzle_end_btn_next");
  // Time for the boy to finish mixing and hold out his hands. No guess follows, so no answers need
  // to be scripted.
  SnapAfter(1.5, "end_select");
  player.TapWhenReady("btn_int_dialog_puzzle_end_top_exit");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
  SnapAfter(0.4, "end_exit");
}

}  // namespace
}  // namespace curio::test
