/*
 * Plays the daily gift in its chest form, where the player picks one of three chests or pays to
 * open all of them. The constructor rewrites the content before the game starts, switching the
 * chests on and setting a known list of rewards. StartOnTheNextDay then brings the window up and
 * notes the balances, and Gained measures every payment against that note. What a chest holds is
 * read from its picture, so a test can compare what the player sees with what was credited.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/ports/shop.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_daily_bonus";
constexpr Seconds kDay = 24 * 60 * 60;
constexpr Seconds kPickRevealed = 2.1;  // the picked chest has opened and shows its reward
constexpr Seconds kAllRevealed = 1.6;
// The day's list, in its order.
const std::vector<std::pair<std::string, int>> kRewards{{"coin", 120}, {"diamond", 4}, {"wand", 1}, {"crystalball", 2}};

class DailyBonusBoxesTest : public GameTest {
 protected:
  DailyBonusBoxesTest() {
    List settings;
    // Kept in a variable so that the value lives on while the loop walks its items.
    const Value current = content.Records("logic_settings");
    for (const Value& setting : current.Items()) {
      // Any record already there for this setting is dropped before the new one is added, so the
      // list ends with exactly one and the two cannot disagree.
      if (setting["type"].TextView() != "new_daily_bonus_enabled") settings.Append(setting);
    }
    settings.Append(Record{{"type", "new_daily_bonus_enabled"}, {"value", true}});
    content.Replace("logic_settings", std::move(settings));
    List day;
    for (const auto& [item, count] : kRewards) day.Append(Record{{"name", item}, {"count", count}});
    content.Replace("daily_bonus", List{Record{{"name", "daily_bonus"}, {"rewards", List{day}}}});
  }

  // Free play has had today's chests closed for it: the next day opens them.
  void StartOnTheNextDay() {
    StartFreePlay();
    Quit(kDay);
    StartGame();
    ASSERT_TRUE(WaitForWindow(kDialog));
    // Noted once the window is up and before a chest is touched, so that Gained counts only what
    // the chests pay or cost.
    for (const auto& [item, count] : kRewards) before_[item] = CountOf(item);
  }

  // Puts the box's name between the three-letter prefix and the rest of the part: Box(3,
  // "txt_count") is "txt_int_dialog_daily_bonus_new_box3_count", and Box(3, "anm") ends at "box3".
  std::string Box(int box, std::string_view part) const {
    return Concat(part.substr(0, 3), "_int_dialog_daily_bonus_new_box", box, part.substr(3));
  }
  // The item whose picture the box shows.
  std::string ShownItem(int box) const {
    const std::string& picture = Find(Box(box, "spr_reward")).resource();
    // Takes what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps it
    // to 0, so the whole string is kept.
    const std::string name = picture.substr(picture.rfind('/') + 1);
    if (name == "icon_coins") return "coin";
    if (name == "icon_diamonds") return "diamond";
    return name;
  }
  // Works only for the items of kRewards, since at() throws for a name that StartOnTheNextDay did
  // not note.
  int Gained(const std::string& item) const { return CountOf(item) - before_.at(item); }

  std::map<std::string, int, std::less<>> before_;
};

TEST_F(DailyBonusBoxesTest, APickedChestHoldsWhatTheCoreGrantsAndTheOthersShowTheRest) {
  StartOnTheNextDay();
  EXPECT_FALSE(Find("obj_int_dialog_daily_bonus").IsOnScreen());
  EXPECT_TRUE(IsShown("btn_int_dialog_daily_bonus_new_bot_buyall"));
  EXPECT_FALSE(IsShown("btn_int_dialog_daily_bonus_new_bot_take"));

  ASSERT_TRUE(player.Tap(Box(3, "anm")));
  EXPECT_FALSE(IsShown("btn_int_dialog_daily_bonus_new_bot_buyall"));
  EXPECT_FALSE(player.CanTap(Box(1, "anm")));
  player.Wait(kPickRevealed);

  // The test does not decide which reward falls to the chest. It reads the picture and holds the
  // balances to it.
  const std::string won = ShownItem(3);
  std::vector<std::string> rest;
  for (const auto& [item, count] : kRewards) {
    EXPECT_EQ(Gained(item), item == won ? count : 0) << "only the picked reward is credited: " << won;
    if (item == won) {
      // A single item goes without a count, as the wand does.
      EXPECT_EQ(IsShown(Box(3, "txt_count")), count > 1);
    } else {
      rest.push_back(item);
    }
  }
  // A picture that matched no reward would leave all four names in rest, so this has to hold
  // before the boxes are compared.
  ASSERT_EQ(rest.size(), kRewards.size() - 1) << "the chest shows no reward of the day: " << won;
  player.Wait(0.8);
  // The other boxes take the remaining rewards in list order: if the diamond was won, box 1 shows
  // the coin, box 2 the wand, and the crystalball is not seen.
  EXPECT_EQ(ShownItem(1), rest[0]);
  EXPECT_EQ(ShownItem(2), rest[1]);

  ASSERT_TRUE(player.Tap("btn_int_dialog_daily_bonus_new_bot_take"));
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");

  // Three hours on it is still the same day, so the new start must not offer another gift.
  Quit(kDay / 8);
  StartGame();
  EXPECT_TRUE(Sent("Command_Logic_ShowDailyBonus").empty()) << "one gift a day";
}

TEST_F(DailyBonusBoxesTest, OpeningAllChargesAndOffersTheTakeButton) {
  StartOnTheNextDay();
  GiveItem("diamond", 9);
  // The balance was changed after StartOnTheNextDay had noted it, so the note is brought into
  // line.
  before_["diamond"] = 9;
  ASSERT_TRUE(player.Tap("btn_int_dialog_daily_bonus_new_bot_buyall"));
  EXPECT_FALSE(player.CanTap(Box(2, "anm")));
  player.Wait(kAllRevealed);

  EXPECT_EQ(ShownItem(1), "coin");
  EXPECT_EQ(ShownItem(2), "diamond");
  EXPECT_EQ(ShownItem(3), "wand");
  EXPECT_EQ(TextOf(Box(2, "txt_count")), "×4");
  EXPECT_FALSE(IsShown(Box(3, "txt_count")));
  EXPECT_EQ(Gained("coin"), 120);
  // The chest pays 4 and opening them all costs 5, which takes the 9 diamonds to 8.
  EXPECT_EQ(Gained("diamond"), 4 - 5);
  EXPECT_EQ(Gained("wand"), 1);
  // Three chests hold the first three rewards of the list; the fourth is not paid.
  EXPECT_EQ(Gained("crystalball"), 0);

  ASSERT_TRUE(player.Tap("btn_int_dialog_daily_bonus_new_bot_take"));
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(Int<ShopOperations>().IsDialogDailyBonusShowed());
}

TEST_F(DailyBonusBoxesTest, ARefusedOpeningLeavesTheChestsToPickAndTheBackKeyCloses) {
  UseDevice("android");
  StartOnTheNextDay();
  // Only the next request is refused, so the pick further down goes through as usual.
  AnswerOnce("Request_Logic_GetDailyBonusReward", Record{{"result", false}});
  ASSERT_TRUE(player.Tap("btn_int_dialog_daily_bonus_new_bot_buyall"));
  player.Wait(kAllRevealed);
  EXPECT_TRUE(IsShown("btn_int_dialog_daily_bonus_new_bot_buyall"));
  EXPECT_EQ(Gained("coin") + Gained("diamond") + Gained("wand"), 0);

  ASSERT_TRUE(player.Tap(Box(1, "anm")));
  player.Wait(kPickRevealed);
  EXPECT_TRUE(IsShown("btn_int_dialog_daily_bonus_new_bot_take"));
  player.PressBack();
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(DailyBonusBoxesTest, TheBackKeyDuringAnOpeningLeavesTheChestsClosedForTomorrow) {
  UseDevice("android");
  StartOnTheNextDay();
  ASSERT_TRUE(player.Tap(Box(2, "anm")));
  // One second in, the picked chest is still short of its 2.1 second reveal. The wait after the
  // back key covers that whole time, so a late step of the opening would show itself.
  player.Wait(1);
  player.PressBack();
  player.Wait(kPickRevealed);
  EXPECT_EQ(TopWindow(), "");

  SkipTime(kDay);
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_inventory"));
  player.Wait(1);
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_exit"));
  ASSERT_TRUE(WaitForWindow(kDialog));
  // The window comes back for the new day, and nothing of the broken-off opening may remain on it.
  for (int box = 1; box <= 3; ++box) {
    EXPECT_FALSE(IsShown(Box(box, "spr_reward"))) << box;
    EXPECT_TRUE(player.CanTap(Box(box, "anm"))) << box;
  }
  EXPECT_FALSE(IsShown("btn_int_dialog_daily_bonus_new_bot_take"));
}

}  // namespace
}  // namespace curio::test
