/*
 * Follows a tournament through its cycle of 60 minutes of play and a 30 minute break, with the
 * clock moved by PassTo. At the end the core ranks the player against made-up rivals, stores the
 * place and sends a prize letter; after the break it starts the next tournament with an empty
 * score. The tests read the outcome from the stored settings, standings and letters.
 */
#include "core/events/tournaments.h"

#include "core/rules_fixture.h"
#include "engine/clock.h"

namespace curio::core {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

Value Gift(std::string_view item, int count) { return Record{{"item", item}, {"count", count}}; }

class TournamentsTest : public RulesTest {
 protected:
  TournamentsTest() {
    const auto rival = [](int id, int score) {
      return Record{{"userId", id}, {"name", "x"}, {"tournament_score", score}};
    };
    // The fourth rival has no score at all and must not disturb the ranking.
    collections_["social_players"] = List{rival(1, 500), rival(2, 300), rival(3, 100), Record{{"userId", 4}}};
    collections_["tournament_settings"] =
        List{Record{{"setting", "activeMins"}, {"value", 60}}, Record{{"setting", "breakMins"}, {"value", 30}}};
    // The places are out of order on purpose of the lookup: second place has to get its own 50
    // coins, although the record for place 10 comes first.
    collections_["tournament_prizes"] = List{Record{{"place", 10}, {"attach", List{Gift("coin", 5)}}},
                                             Record{{"place", 1}, {"attach", List{Gift("diamond", 10)}}},
                                             Record{{"place", 2}, {"attach", List{Gift("coin", 50)}}}};
  }
  Value Setting(std::string_view setting) {
    return bare_->engine()
        .documents()
        .Run(DbQuery::Find("social/current_tournament:setting").Like(setting))
        .result["value"];
  }
  Value Standing(std::string_view type) {
    return bare_->engine().documents().Run(DbQuery::Find("player/tournament_data:type").Like(type)).result["value"];
  }
  void SetScore(int score) {
    bare_->engine().documents().Upsert("player/tournament_data:type", "score", Record{{"value", score}});
  }
  // Moves the clock on to `minutes` after the tournament's start, and lets the core see it.
  void PassTo(int minutes) {
    Clock& clock = bare_->engine().clock();
    // The start is read anew at each call, so once the next tournament has begun the minutes count
    // from that one. The old offset is added back because Now() already includes it.
    clock.SetDebugOffset(Setting("dateStart").Int64() + minutes * kSecondsPerMinute - clock.Now() +
                         clock.debug_offset());
    // The core notices the new time only on a tick; until then the stored state stays as it was.
    core_->Tick(0.1);
  }
  std::vector<Value> Letters() { return bare_->All("social/server_letters"); }
};

TEST_F(TournamentsTest, AtItsEndTheTournamentRanksThePlayerSendsThePrizeAndAfterTheBreakTheNextBegins) {
  Launch();
  EXPECT_EQ(Setting("state"), "current");
  const int first = Setting("tournamentId").Int();
  SetScore(400);
  PassTo(59);
  EXPECT_EQ(Setting("state"), "current");

  // Cleared so that the check below counts only the updates sent at the tournament's end.
  sent_.clear();
  PassTo(60);
  EXPECT_EQ(Setting("state"), "ended");
  EXPECT_EQ(Setting("tournamentId"), first);
  EXPECT_EQ(Standing("score"), 400) << "kept for the hall until the next begins";
  // Only the rival with 500 is ahead of 400, so the place is 2.
  EXPECT_EQ(Standing("place"), 2);
  EXPECT_THAT(Sent("Event_Tournament_InfoUpdated"), SizeIs(1));
  ASSERT_THAT(Letters(), SizeIs(1));
  EXPECT_EQ(Letters()[0]["subject"], "#mail_tournament_reward_header#");
  EXPECT_EQ(Letters()[0]["text"], "#tournament_place=2##mail_tournament_reward#");
  EXPECT_EQ(Letters()[0]["attach"], List{Gift("coin", 50)}) << "the record that covers the place most closely";
  EXPECT_FALSE(Send("Request_Tournament_SpinWheel")["result"].Flag()) << "an ended tournament takes no more points";

  Restart();
  PassTo(89);
  EXPECT_EQ(Setting("state"), "ended");
  EXPECT_THAT(Letters(), SizeIs(1)) << "one letter a tournament, also across a restart";
  // 60 minutes of play and 30 of break end here, and the score and the place are cleared together.
  PassTo(90);
  EXPECT_EQ(Setting("state"), "current");
  EXPECT_EQ(Setting("tournamentId"), first + 1);
  EXPECT_EQ(Standing("score"), 0);
  EXPECT_TRUE(Standing("place").IsNothing());
}

TEST_F(TournamentsTest, APlayerWhoScoredNothingGetsNoLetterAndAGameClosedThroughTheBreakFindsTheNextRunning) {
  Launch();
  const int first = Setting("tournamentId").Int();
  // One tick jumps over both the end at 60 and the end of the break at 90. The id still rises by
  // just one.
  PassTo(120);
  EXPECT_EQ(Setting("state"), "current");
  EXPECT_EQ(Setting("tournamentId"), first + 1);
  EXPECT_THAT(Letters(), testing::IsEmpty());
}

// Begun at the first start after a break that passed while the game was closed, it runs its whole length from then.
TEST_F(TournamentsTest, ATournamentBegunAfterABreakRunsItsWholeLength) {
  Launch();
  const Timestamp first_start = Setting("dateStart").Int64();
  PassTo(60);
  ASSERT_EQ(Setting("state"), "ended");
  Restart();
  PassTo(107);
  ASSERT_EQ(Setting("state"), "current");
  // The new start is the moment at which the core saw that the break was over, minute 107, and not
  // minute 90 when it ended.
  EXPECT_EQ(Setting("dateStart").Int64(), first_start + 107 * kSecondsPerMinute);
  // Counted from the new start, so this is minute 166 of the first tournament's time.
  PassTo(59);
  EXPECT_EQ(Setting("state"), "current");
  PassTo(60);
  EXPECT_EQ(Setting("state"), "ended");
}

TEST_F(TournamentsTest, ThePlaceCountsTheMadeUpPlayersWhoScoredMoreAndTiesGoToThePlayer) {
  Launch();
  std::vector<int> places;
  // The place is one more than the number of rivals with a strictly higher score: 500 ties with
  // the best and is first, 499 is second, and 1 has three rivals above it.
  for (const int score : {900, 500, 499, 300, 101, 1}) places.push_back(Get<Tournaments>().PlaceOf(score));
  EXPECT_THAT(places, ElementsAre(1, 1, 2, 2, 3, 4));
}

}  // namespace
}  // namespace curio::core
