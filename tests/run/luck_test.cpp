// One seed, one save and the same taps give the same game, whatever the frame rate.

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "game/tutorials/chapter_fixture.h"

namespace curio::test {
namespace {

class LuckTest : public Chapter {
 protected:
  struct Search {
    // The things to find, each at its place, in the order that the carriage lays them out.
    std::vector<std::string> laid;
    // What the player holds once it is won.
    std::map<std::string, int> outcome;
    bool operator==(const Search&) const = default;
  };

  // A new player's first search, played at that frame rate from an empty save, with the same taps, each after the
  // player has looked at the screen for `looking` more.
  Search FirstSearch(std::uint64_t seed, Seconds frame, Seconds looking) {
    save = {};
    setup.engine.seed = seed;
    player.SetFrame(frame);
    Begin();
    Search search;
    for (const Step& step : Road()) {
      if (step.name == std::string_view("the task list read")) {
        for (const Object& item : Find("obj_ho_carriage").Children()) {
          if (item.name().starts_with("itm_")) search.laid.push_back(item.name());
        }
      }
      if (step.name == std::string_view("the compass opened")) break;
      player.Wait(looking);
      step.play();
      Settle();
    }
    search.outcome = Outcome();
    return search;
  }
};

TEST_F(LuckTest, OneSeedLaysTheSameFirstSearchWithTheSameRewardsAtEveryFrameRateAndAnotherSeedAnother) {
  const Search first = FirstSearch(7, kFrame, 0);
  ASSERT_FALSE(first.laid.empty());
  EXPECT_EQ(first.outcome.at("win_ho_carriage"), 1);
  EXPECT_EQ(FirstSearch(7, 1.0 / 24, 3.7), first);
  EXPECT_EQ(FirstSearch(7, 1.0 / 144, 0.3), first);
  EXPECT_NE(FirstSearch(8, kFrame, 0).laid, first.laid);
}

}  // namespace
}  // namespace curio::test
