/*
 * Checks the level window: one window for each level gained, a description of its own for each
 * level, and a list of rewards that is shown but not paid. The tests reach it either by adding
 * experience to the core's profile or by sending the level event directly, which lets them choose
 * the level and the rewards.
 */
#include <set>

#include "core/economy/profile.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_levelup";

class LevelUpDialogTest : public GameTest {
 protected:
  LevelUpDialogTest() { StartFreePlay(); }
};

TEST_F(LevelUpDialogTest, ShowsEachLevelGainedInAWindowOfItsOwn) {
  const std::vector<Value>& closes = Watch("dialog_levelup:hide");
  // Enough for two levels in a single call: 80 leads to level 2 and 160 more to level 3. The
  // second window has to wait until the first is closed.
  Core<core::Profile>().AddExperience(80 + 160);

  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_levelup_top_level"), "2");
  const std::string second = TextOf("txt_int_dialog_levelup_mid_description");
  player.Tap("btn_int_dialog_levelup_bot_close");

  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_levelup_top_level"), "3");
  EXPECT_NE(TextOf("txt_int_dialog_levelup_mid_description"), second) << "each early level has a word of its own";
  player.Tap("btn_int_dialog_levelup_top_exit");

  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(closes.size(), 2u);
}

TEST_F(LevelUpDialogTest, EachLevelOfThePackHasAWordOfItsOwn) {
  constexpr int kLastLevelOfThePack = 11;
  std::set<std::string> words;
  for (int shown = 2; shown <= kLastLevelOfThePack; ++shown) {
    // The event carries the level before the one on display, so sending 1 shows level 2.
    Send("Event_Logic_PlayerLevelUp", Record{{"level", shown - 1}});
    ASSERT_TRUE(WaitForWindow(kDialog)) << shown;
    ExpectNoRawTexts();
    // insert reports false for a text that is already in the set, so a repeated description fails
    // at the level that repeats it.
    EXPECT_TRUE(words.insert(TextOf("txt_int_dialog_levelup_mid_description")).second) << "level " << shown;
    player.Tap("btn_int_dialog_levelup_bot_close");
  }
}

TEST_F(LevelUpDialogTest, ListsTheRewardsInOrderWithoutCreditingThem) {
  const int coins = CountOf("coin");
  const List rewards{Record{{"name", "coin"}, {"count", 100}}, Record{{"name", "wand"}, {"count", 1}}};
  Send("Event_Logic_PlayerLevelUp", Record{{"level", 9}, {"rewards", rewards}});
  ASSERT_TRUE(WaitForWindow(kDialog));

  EXPECT_EQ(TextOf("txt_int_dialog_levelup_reward_1_count"), "100");
  EXPECT_EQ(Find("spr_int_dialog_levelup_reward_1_icon").clip(), "icon_coins");
  EXPECT_TRUE(Contains(Find("spr_int_dialog_levelup_reward_2_icon").resource(), "wand"));
  EXPECT_LT(Find("obj_int_dialog_levelup_reward_1").x(), Find("obj_int_dialog_levelup_reward_2").x());

  player.Tap("btn_int_dialog_levelup_bot_close");
  // The reward rows go with the window, so a later level cannot show the old ones.
  EXPECT_FALSE(Find("obj_int_dialog_levelup_reward_1").Exists());
  // The window only tells of the 100 coins. Sending the event must leave the balance as it was.
  EXPECT_EQ(CountOf("coin"), coins);
}

}  // namespace
}  // namespace curio::test
