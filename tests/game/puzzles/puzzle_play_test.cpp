/*
 * Plays a whole puzzle the way a player does, from the gallery through the reward settings to the
 * board of twelve pieces and the guessing game after it, and checks what the screens show and what
 * is paid out. Tests go through StartAtLevel, then StartPlay, and those about guessing continue
 * with OpenEnd and GuessLeft. ScriptGuesses puts its own handler in place of the core's action and
 * has to run before the first guess, since answers are used up in order, one a guess. Tests
 * without it leave the core's own handler in place.
 */
#include <gmock/gmock.h>

#include "engine/documents/db_query.h"
#include "game/ports/shop.h"
#include "game/puzzles/puzzle_fixture.h"
#include "game/runtime/event_bus.h"

namespace curio::test {
namespace {

constexpr char kEnd[] = "int_dialog_puzzle_end";

class PuzzlePlayTest : public WithPuzzles<GameTest> {
 protected:
  // From the gallery through the reward settings into the puzzle.
  void StartPlay() {
    // Done before the gallery opens, so that the gallery comes up with a whole puzzle and its play
    // button leads on.
    CompleteCurrent();
    OpenCollection();
    player.TapWhenReady("btn_int_puzzle_collection_play");
    ASSERT_TRUE(WaitForWindow("int_dialog_puzzle_settings_reward"));
    // Two of the five slots come filled, so three choices are needed before the next button leads
    // into the room. A choice takes the other items of its type out of the list, so places 4 and 5
    // are counted in the list as the earlier taps left it.
    for (const char* cell :
         {"obj_int_dialog_puzzle_settings_reward_mid_item_1_1", "obj_int_dialog_puzzle_settings_reward_mid_item_1_4",
          "obj_int_dialog_puzzle_settings_reward_mid_item_1_5"}) {
      player.Tap(cell);
    }
    player.Tap("btn_int_dialog_puzzle_settings_reward_bot_next");
    player.Wait(0.5);
    ASSERT_EQ(CurrentRoom(), "int_puzzle");
  }
  void PlacePiece(int piece) {
    // A piece belongs to the slot of its own number, so one number names both ends of the drag.
    player.Drag(Concat("obj_int_puzzle_piece_", piece), Concat("spr_int_puzzle_slot_", piece));
    player.Wait(0.2);
  }
  void PlaceAll() {
    for (int piece = 1; piece <= 12; ++piece) PlacePiece(piece);
  }
  // Past the explanation of its first opening.
  void OpenEnd() {
    PlaceAll();
    ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
    player.Tap("btn_int_dialog_common_information_top_exit");
    ASSERT_TRUE(WaitForWindow(kEnd));
  }
  // The stored value maps a puzzle's name to the items its last play paid out, and is an empty
  // Value when nothing was stored.
  Value LastRewards() const {
    return Query(DbQuery::Find("local/other:name").Like("last_rewards_puzzle").Select("value"));
  }
  // Stands in for the core's answers to the guesses, and counts the collections.
  void ScriptGuesses(std::vector<Value> answers) {
    scripted_ = std::move(answers);
    // The handler captures the fixture, so a flag that a test changes later counts from the next
    // call on. Any step other than "get" and "buy" takes the front answer, and front() of an empty
    // vector is undefined, so a test must script at least as many answers as it makes guesses.
    puzzle_core().Action = [this](const std::string& step) -> Value {
      if (step == "get") {
        ++gets_;
        return Record{{"result", true}};
      }
      if (step == "buy") return Record{{"continue", buy_succeeds_}};
      Value answer = scripted_.front();
      scripted_.erase(scripted_.begin());
      return answer;
    };
  }
  // The hand is the one that holds the prize, so "rgt" is a miss for GuessLeft. Guess("rgt", 1, 0)
  // means a miss, with only the first reward won and no tries left.
  static Value Guess(std::string_view hand, int won, int tries) {
    return Record{{"model_action", hand}, {"reward_idx", won}, {"try", tries}, {"price", 4}};
  }
  // A turn: "next", the boy's mixing, a guess of the left hand, and the boy's answer.
  void GuessLeft() {
    player.TapWhenReady("btn_int_dialog_puzzle_end_btn_next");
    player.TapWhenReady("obj_int_dialog_puzzle_end_boy_select_lft");
    player.Wait(2);
  }

  std::vector<Value> scripted_;
  int gets_ = 0;
  // Purchases are refused until a test turns this on.
  bool buy_succeeds_ = false;
};

TEST_F(PuzzlePlayTest, PiecesStayOnlyInTheirOwnPlaces) {
  StartAtLevel(2);
  StartPlay();
  EXPECT_EQ(TextOf("txt_int_puzzle_count"), "0 of 12 pieces in place");
  // Copied before the drag, because a later Find reads the piece where it lies by then.
  const Vec2 home = Find("obj_int_puzzle_piece_1").position();
  player.Drag("obj_int_puzzle_piece_1", "spr_int_puzzle_slot_2");
  player.Wait(0.2);
  EXPECT_EQ(Find("obj_int_puzzle_piece_1").position(), home);
  EXPECT_TRUE(player.CanTap("obj_int_puzzle_piece_1"));

  PlacePiece(1);
  EXPECT_EQ(TextOf("txt_int_puzzle_count"), "1 of 12 pieces in place");
  EXPECT_EQ(Find("obj_int_puzzle_piece_1").position(), Find("spr_int_puzzle_slot_1").position());
  EXPECT_FALSE(player.CanTap("obj_int_puzzle_piece_1")) << "a piece in place stays";
}

// On a screen of four by three as on a wide phone, the title sits between the top panel's two corners.
class PuzzleLookTest : public PuzzlePlayTest, public testing::WithParamInterface<std::pair<const char*, Size>> {
 protected:
  // The device is set in the constructor, before a test body starts the game.
  PuzzleLookTest() { UseDevice(GetParam().first, GetParam().second); }
};
// 1024 by 768 is exactly 4:3, and 2340 by 1080 is 19.5:9. The device name becomes the suffix of
// the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Devices, PuzzleLookTest,
                         testing::Values(std::pair{"pc", Size{1024, 768}}, std::pair{"android", Size{2340, 1080}}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_P(PuzzleLookTest, TheTitleStandsClearOfTheTopPanelsCorners) {
  StartAtLevel(2);
  StartPlay();
  const Object title = Find("spr_int_puzzle_title_plaque");
  EXPECT_FALSE(title.Intersects(Find("obj_int_panel_top_lft").Children().front()));
  EXPECT_FALSE(title.Intersects("grd_int_panel_top_rgt_back"));
  EXPECT_FALSE(title.Intersects("btn_int_panel_top_rgt_settings"));
}

TEST_F(PuzzlePlayTest, LeavingAPlayHalfDoneStillPaysItsRewardsOut) {
  StartAtLevel(2);
  StartPlay();
  // Eleven of the twelve pieces are still loose, yet leaving goes through the same explanation and
  // end window as a whole picture.
  PlacePiece(3);
  player.TapWhenReady("btn_int_button_exit");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  player.Tap("btn_int_dialog_common_information_top_exit");
  ASSERT_TRUE(WaitForWindow(kEnd));
  EXPECT_FALSE(player.CanTap("obj_int_puzzle_piece_4"));
  player.TapWhenReady("btn_int_dialog_puzzle_end_btn_get");
  EXPECT_TRUE(WaitForRoom("rm_intersection"));
}

TEST_F(PuzzlePlayTest, AWholePictureOpensTheGameWhoseFirstRewardIsWonAndCollectedOnce) {
  StartAtLevel(2);
  StartPlay();
  // Counted after StartPlay, so that only what the end of the play pays is measured. A reward
  // collected twice would show as 300 more instead of 150.
  const int coins = CountOf("coin");
  PlaceAll();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  player.Wait(0.5);
  EXPECT_EQ(TextOf("txt_int_dialog_puzzle_end_column_items_1"), "150");
  // The first reward is won by the picture itself, so its check is opaque before any guess. The
  // second is still to win: no check, and its icon dimmed to 0.3. The fifth is the last, so no
  // arrow leads on from it.
  EXPECT_EQ(Find("spr_int_dialog_puzzle_end_column_items_1_check").alpha(), 1);
  EXPECT_EQ(Find("spr_int_dialog_puzzle_end_column_items_2_check").alpha(), 0);
  EXPECT_EQ(Find("spr_int_dialog_puzzle_end_column_items_2").alpha(), 0.3);
  EXPECT_FALSE(IsShown("spr_int_dialog_puzzle_end_column_items_5_arrow"));
  // The first opening on this device explains the game.
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_THAT(TextOf("txt_int_dialog_common_information_mid_description"),
              testing::HasSubstr("the first prize: Coins."));
  player.Tap("btn_int_dialog_common_information_top_exit");
  ASSERT_TRUE(WaitForWindow(kEnd));
  // The info button stands in the corner under the close button, clear of the top panel's counts.
  player.Wait(1);
  ASSERT_TRUE(player.CanTap("btn_int_dialog_puzzle_end_top_info"));
  const Rect info = Find("btn_int_dialog_puzzle_end_top_info").ScreenBounds().value();
  for (const char* count : {"txt_int_panel_top_rgt_diamonds", "txt_int_panel_top_rgt_gold"}) {
    EXPECT_FALSE(info.Intersects(Find(count).ScreenBounds().value())) << count;
  }

  player.TapWhenReady("btn_int_dialog_puzzle_end_btn_get");
  EXPECT_TRUE(WaitForRoom("rm_intersection"));
  EXPECT_EQ(CountOf("coin"), coins + 150);
  EXPECT_EQ(LastRewards(), Value()) << "coins are not remembered";
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(PuzzlePlayTest, RightGuessesWinTheRewardsInTurnUntilAllAreWon) {
  StartAtLevel(2);
  StartPlay();
  // The first reward is already won, so four right guesses carry the index from 2 to 5, and the
  // tries stay at 3 because none is missed. One turn is played alone for its check, and the loop
  // plays the other three.
  ScriptGuesses({Guess("lft", 2, 3), Guess("lft", 3, 3), Guess("lft", 4, 3), Guess("lft", 5, 3)});
  OpenEnd();
  GuessLeft();
  EXPECT_EQ(Find("spr_int_dialog_puzzle_end_column_items_2_check").alpha(), 1);
  for (int turn = 0; turn < 3; ++turn) GuessLeft();
  EXPECT_FALSE(IsShown("btn_int_dialog_puzzle_end_btn_next"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_confirmation_top_header"), "Every Prize Is Yours!");
  player.Tap("btn_int_dialog_common_confirmation_top_exit");
  EXPECT_TRUE(WaitForRoom("rm_intersection"));
  // Closing the last window is what collects, and it does so once.
  EXPECT_EQ(gets_, 1);
  const Value remembered = LastRewards()["pz_castle"];
  // Five rewards without the coins leave four names, with the second fixed reward now at index 0.
  ASSERT_EQ(remembered.size(), 4u);
  EXPECT_EQ(remembered.At(0).Text(), "star_dust");
}

TEST_F(PuzzlePlayTest, MissesAskAtTheLastTryAndOfferToBuyOneWhenNoneIsLeft) {
  StartAtLevel(2);
  StartPlay();
  // The misses leave 2, 1 and 0 tries: the first asks nothing, the second brings "One Try Left",
  // the third "No Tries Left". The last answer serves the guess made with the bought try.
  ScriptGuesses({Guess("rgt", 1, 2), Guess("rgt", 1, 1), Guess("rgt", 1, 0), Guess("lft", 2, 1)});
  OpenEnd();
  player.TapWhenReady("btn_int_dialog_puzzle_end_btn_next");
  player.TapWhenReady("obj_int_dialog_puzzle_end_boy_select_lft");
  // Stops in the middle of the answer, while the hands are open. With the 1.2 seconds below it
  // adds up to the 2 seconds of GuessLeft.
  player.Wait(0.8);
  EXPECT_TRUE(IsShown("spr_int_dialog_puzzle_end_boy_item_rgt")) << "the other hand shows the prize";
  EXPECT_EQ(Find("spr_int_dialog_puzzle_end_boy_item_lft").resource(), "") << "the chosen hand opens empty";
  player.Wait(1.2);
  EXPECT_EQ(TopWindow(), kEnd) << "two tries left ask nothing";
  GuessLeft();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_confirmation_top_header"), "One Try Left");
  player.Tap("btn_int_dialog_common_confirmation_bot_close");
  ASSERT_TRUE(WaitForWindow(kEnd));

  GuessLeft();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_confirmation_top_header"), "No Tries Left");
  GiveItem("diamond", 0);
  player.Tap("btn_int_dialog_common_confirmation_bot_close");
  player.Wait(1);
  EXPECT_EQ(gets_, 0);
  // The scripted "buy" only answers that the play does not continue, so the test opens the bank's
  // window itself, with the price of 4 that the answers carry. Closing that window must bring the
  // offer back.
  Int<ShopOperations>().DialogNomoneyShow("diamond", 4);
  ASSERT_TRUE(WaitForWindow("int_dialog_nomoney"));
  player.Tap("btn_int_dialog_nomoney_top_exit");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation")) << "offered again";
  EXPECT_EQ(TextOf("txt_int_dialog_common_confirmation_top_header"), "No Tries Left");
  // Set before the tap, since the handler reads it at the moment of the purchase.
  buy_succeeds_ = true;
  player.Tap("btn_int_dialog_common_confirmation_bot_close");
  ASSERT_TRUE(WaitForWindow(kEnd));
  GuessLeft();
  EXPECT_EQ(Find("spr_int_dialog_puzzle_end_column_items_2_check").alpha(), 1);
}

TEST_F(PuzzlePlayTest, ClosingStopsTheBoyAndDropsTheWaitForTheBank) {
  StartAtLevel(2);
  StartPlay();
  // A single miss that leaves no tries goes straight to the offer to buy one.
  ScriptGuesses({Guess("rgt", 1, 0)});
  OpenEnd();
  GuessLeft();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_confirmation"));
  player.Tap("btn_int_dialog_common_confirmation_bot_close");  // a refused purchase waits for the bank
  player.Wait(0.5);
  player.TapWhenReady("btn_int_dialog_puzzle_end_btn_get");
  EXPECT_TRUE(WaitForRoom("rm_intersection"));
  EXPECT_EQ(gets_, 1);
  // The reference goes on filling as events arrive. The count of one below proves that the close
  // was sent, so the empty window name cannot come from an event that never went out.
  const std::vector<Value>& closes = Watch("int_dialog_nomoney:close");
  bus().CallInstantEventHandler("int_dialog_nomoney:close");
  player.Wait(0.5);
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_EQ(TopWindow(), "") << "no purchase offered for a finished game";
}

TEST_F(PuzzlePlayTest, CollectingWhileTheBoyWaitsForAGuessStopsHim) {
  StartAtLevel(2);
  StartPlay();
  OpenEnd();
  player.TapWhenReady("btn_int_dialog_puzzle_end_btn_next");
  // Long enough for the mixing to end and the boy to hold out his hands, which the rest of the
  // test relies on.
  player.Wait(1.5);
  ASSERT_EQ(Find("anm_int_dialog_puzzle_end_boy").clip(), "select");
  player.Tap("btn_int_dialog_puzzle_end_btn_get");
  EXPECT_TRUE(WaitForRoom("rm_intersection"));
  EXPECT_FALSE(Find("anm_int_dialog_puzzle_end_boy").playing());
  // A step of the boy still waiting after the collection would have time to change his clip here.
  player.Wait(3);
  EXPECT_EQ(Find("anm_int_dialog_puzzle_end_boy").clip(), "select") << "it did not start over";
}

}  // namespace
}  // namespace curio::test
