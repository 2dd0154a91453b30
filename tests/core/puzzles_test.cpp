/*
 * Follows a puzzle from its first pack of pieces to the guessing game played for its rewards.
 * Packs fill the current puzzle, a whole puzzle can be started with a chosen list of rewards, and
 * the start sets a cooldown and opens the game, which is played through Action. Most calls go
 * through the QmPuzzle port, and the Complete helper brings a puzzle to the point where it can be
 * started.
 */
#include "core/puzzles/puzzles.h"

#include "core/rules_fixture.h"
#include "engine/engine.h"
#include "engine/time_events.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class PuzzlesTest : public RulesTest {
 protected:
  QmPuzzle& qm() { return core_->qm().Get<QmPuzzle>(); }
  TimeEvents& time_events() { return bare_->engine().time_events(); }

  // Opens packs of three pieces until the current puzzle is whole.
  void Complete() {
    // A puzzle has 12 pieces and a pack brings 3 new ones, so four packs are enough. ASSERT leaves
    // the function when a pack gives nothing, which keeps the loop from running for ever; it can
    // be used here because the function returns void.
    Get<Economy>().Add("puzzle_pack_3", 4);
    while (!qm().IsComplete(Get<Puzzles>().Current())) ASSERT_FALSE(qm().TryOpenPack("puzzle_pack_3").empty());
  }
  // The first two rewards are fixed, and the last three are the player's choice with counts 1, 1
  // and 2. The parameter changes the first chosen one, for example to "random".
  static Value Rewards(std::string_view third = "wand") {
    return List{Record{{"name", "coin"}, {"count", 150}}, Record{{"name", "star_dust"}, {"count", 25}},
                Record{{"name", third}, {"count", 1}}, Record{{"name", "feather"}, {"count", 1}},
                Record{{"name", "teapot"}, {"count", 2}}};
  }
  // Guesses until the game answers a right guess, buying tries as needed, or until it answers a miss.
  Value GuessUntil(bool right) {
    // The guess is always "lft", and it is right when model_action says the same. At zero tries
    // any guess is a miss, so a search for a right one has to buy a try before it goes on.
    for (;;) {
      const Value answer = qm().Action("lft");
      if ((answer["model_action"].TextView() == "lft") == right) return answer;
      if (answer["try"].Int() == 0) {
        EXPECT_TRUE(qm().Action("buy")["continue"].Flag());
      }
    }
  }
};

TEST_F(PuzzlesTest, APackAddsNewPiecesOfTheCurrentPuzzleOnly) {
  Launch();
  const std::string puzzle = Get<Puzzles>().Current();
  EXPECT_EQ(puzzle, "pz_castle") << "the first by name";
  EXPECT_TRUE(qm().TryOpenPack("puzzle_pack_2").empty()) << "none held";
  EXPECT_TRUE(qm().TryOpenPack("wand").empty()) << "no pack";

  Get<Economy>().Add("puzzle_pack_3", 5);
  std::vector<int> seen;
  // Four packs of three fill the puzzle. The pieces are numbered from 1 to 12, and none may turn
  // up twice, neither within a pack nor across packs.
  for (int pack = 0; pack < 4; ++pack) {
    const std::vector<int> pieces = qm().TryOpenPack("puzzle_pack_3");
    ASSERT_THAT(pieces, SizeIs(3));
    for (int piece : pieces) {
      EXPECT_THAT(piece, testing::AllOf(testing::Ge(1), testing::Le(12)));
      EXPECT_EQ(std::ranges::count(seen, piece), 0) << piece;
      seen.push_back(piece);
    }
  }
  EXPECT_TRUE(qm().IsComplete(puzzle));
  EXPECT_TRUE(qm().TryOpenPack("puzzle_pack_3").empty()) << "a whole puzzle takes no more";
  // The fifth pack was refused and is still held, so a refusal does not use it up.
  EXPECT_EQ(Count("puzzle_pack_3"), 1);
  Restart();
  EXPECT_TRUE(qm().IsComplete(puzzle));
}

TEST_F(PuzzlesTest, TheNextPuzzleIsChosenOnlyOnceTheCurrentOneIsWhole) {
  Launch();
  const Value next = Record{{"name", "pz_mill"}};
  // The name is valid, and the refusal comes from the unfinished current puzzle. Once that is
  // whole, only an unknown name is still refused.
  EXPECT_FALSE(Send("Request_Logic_TrySetCurrentPuzzle", next)["result"].Flag());
  Complete();
  EXPECT_FALSE(Send("Request_Logic_TrySetCurrentPuzzle", Record{{"name", "pz_none"}})["result"].Flag());
  EXPECT_TRUE(Send("Request_Logic_TrySetCurrentPuzzle", next)["result"].Flag());
  EXPECT_EQ(Get<Puzzles>().Current(), "pz_mill");
}

TEST_F(PuzzlesTest, APlayStartsOnlyWithTheTableRewardsAndStartsTheCooldown) {
  Launch();
  EXPECT_FALSE(qm().Start("pz_castle", Rewards())["result"].Flag()) << "not whole";
  Complete();
  EXPECT_FALSE(qm().Start("pz_castle", Rewards("random"))["result"].Flag());
  EXPECT_FALSE(qm().Start("pz_castle", List{Rewards().At(1), Rewards().At(0), Rewards().At(2), Rewards().At(3),
                                            Rewards().At(4)})["result"]
                   .Flag())
      << "the fixed ones out of place";

  const Value answer = qm().Start("pz_castle", Rewards());
  EXPECT_TRUE(answer["result"].Flag());
  EXPECT_EQ(answer["reward"], Rewards());
  EXPECT_TRUE(time_events().Exists("pz_castle_cooldown"));
  EXPECT_FALSE(qm().Start("pz_castle", Rewards())["result"].Flag()) << "cooling down";

  // No cooldown runs for this puzzle, so there is nothing to drop.
  EXPECT_FALSE(qm().DropCooldown("pz_mill"));
  // Without diamonds the drop is refused and the cooldown stays. Exactly 5 pay for it and leave
  // none.
  Get<Economy>().Take("diamond", Count("diamond"));
  EXPECT_FALSE(qm().DropCooldown("pz_castle"));
  Get<Economy>().Add("diamond", 5);
  EXPECT_TRUE(qm().DropCooldown("pz_castle"));
  EXPECT_FALSE(time_events().Exists("pz_castle_cooldown"));
  EXPECT_EQ(Count("diamond"), 0);
}

// The dialog closes the chosen items up with their counts when one is removed, so the choosable counts may come in
// any order; each is used once, and each chosen reward is another real item.
TEST_F(PuzzlesTest, TheChosenRewardsMayCarryTheChoosableCountsInAnyOrder) {
  struct Case {
    std::vector<std::pair<const char*, int>> chosen;
    bool accepted;
  };
  // The counts must be 1, 1 and 2 in some order: wand 2, feather 1, teapot 2 gives 1, 2, 2 and is
  // refused. The last three rows have fitting counts and fail by name: an item chosen twice, the
  // placeholder "random", and the coin that is already a fixed reward.
  const Case cases[] = {
      {{{"wand", 1}, {"feather", 1}, {"teapot", 2}}, true},  {{{"feather", 1}, {"teapot", 2}, {"wand", 1}}, true},
      {{{"teapot", 2}, {"wand", 1}, {"feather", 1}}, true},  {{{"wand", 2}, {"feather", 1}, {"teapot", 2}}, false},
      {{{"wand", 1}, {"feather", 1}, {"teapot", 1}}, false}, {{{"wand", 1}, {"feather", 3}, {"teapot", 2}}, false},
      {{{"wand", 1}, {"wand", 1}, {"teapot", 2}}, false},    {{{"wand", 1}, {"random", 1}, {"teapot", 2}}, false},
      {{{"coin", 1}, {"feather", 1}, {"teapot", 2}}, false},
  };
  Launch();
  Complete();
  for (const Case& c : cases) {
    Value rewards = List{Rewards().At(0), Rewards().At(1)};
    std::string shown;
    for (const auto& [name, count] : c.chosen) {
      rewards.Append(Record{{"name", name}, {"count", count}});
      shown += Concat(name, ' ', count, ' ');
    }
    EXPECT_EQ(qm().Start("pz_castle", rewards)["result"].Flag(), c.accepted) << shown;
    // An accepted start leaves a cooldown that would refuse each later case whatever its rewards.
    // It is cancelled so that each row is judged by its list alone.
    time_events().Cancel("pz_castle_cooldown");
  }
}

TEST_F(PuzzlesTest, TheGuessingGamePaysWhatWasWonOnce) {
  Launch();
  Complete();
  ASSERT_TRUE(qm().Start("pz_castle", Rewards())["result"].Flag());
  const int coins = Count("coin");
  const Value won = GuessUntil(true);
  // The index counts from 0 and points behind what has been won: after one right guess the coins
  // at 0 and the star dust at 1 are won, the wand at 2 is not.
  EXPECT_EQ(won["reward_idx"].Int(), 2);

  qm().Action("get");
  // The second "get" must pay nothing, so the coins rise by 150 and not by 300.
  qm().Action("get");
  EXPECT_EQ(Count("coin"), coins + 150);
  // 40 star dust and 2 wands are what the player already held; only the 25 star dust were added.
  EXPECT_EQ(Count("star_dust"), 40 + 25);
  EXPECT_EQ(Count("wand"), 2) << "the third was not won";
  EXPECT_FALSE(qm().Action("lft")["result"].Flag()) << "the game is over";
}

TEST_F(PuzzlesTest, MissesUseUpTheTriesAndATryCanBeBought) {
  Launch();
  Complete();
  ASSERT_TRUE(qm().Start("pz_castle", Rewards())["result"].Flag());
  // Collects the tries left after each miss until none remain. The values 2, 1, 0 show that right
  // guesses in between cost no try and that a game begins with three.
  std::vector<int> tries;
  while (tries.empty() || tries.back() > 0) tries.push_back(GuessUntil(false)["try"].Int());
  EXPECT_THAT(tries, ElementsAre(2, 1, 0));
  const Value blind = qm().Action("rgt");
  EXPECT_EQ(blind["model_action"].TextView(), "lft") << "no try left is a miss";
  EXPECT_EQ(blind["try"].Int(), 0);
  EXPECT_EQ(blind["price"].Int(), 4);

  // With an empty purse the purchase is refused and the lack of diamonds is announced. The quoted
  // price of 4 then buys the try and leaves nothing.
  Get<Economy>().Take("diamond", Count("diamond"));
  sent_.clear();
  EXPECT_FALSE(qm().Action("buy")["continue"].Flag());
  ASSERT_THAT(Sent("Event_Logic_NotEnoughItem"), SizeIs(1));
  EXPECT_EQ(Sent("Event_Logic_NotEnoughItem")[0]["item"].TextView(), "diamond");
  Get<Economy>().Add("diamond", 4);
  EXPECT_TRUE(qm().Action("buy")["continue"].Flag());
  EXPECT_EQ(Count("diamond"), 0);
}

}  // namespace
}  // namespace curio::core
