/*
 * Puts a table of hand-made saves through Account::IsGameState and compares each answer with the
 * expected one. The refused saves are mostly near misses of the accepted ones, so loosening the
 * rule by one condition should turn a row red.
 */
#include "core/account.h"

#include <gtest/gtest.h>

namespace curio::core {
namespace {

TEST(AccountTest, ASaveIsOfTheGameIfItHoldsAPlayerOrIsWhatADeletionLeft) {
  const Value player = Record{{"player/info", List{Record{{"level", 3}}}}};
  // The key social/facebook_save is what marks a deletion's save. An empty list under it still
  // counts, while collections without the key do not, even beside "volumes".
  const Value account_copy = Record{{"social/facebook_save", List{Record{{"level", 3}}}}};
  const struct {
    const char* what;
    Value state;
    bool of_the_game;
  } cases[] = {
      {"a player's", Record{{"collections", player}, {"time", Record{}}, {"volumes", Record{}}}, true},
      {"a deletion's, with the account's copy",
       Record{{"collections", account_copy}, {"packets", Record{}}, {"volumes", Record{}}, {"display", Record{}}},
       true},
      {"a deletion's, with an account that kept no copy",
       Record{{"collections", Record{{"social/facebook_save", List{}}}}, {"volumes", Record{}}}, true},
      {"nothing but the collections, with no account's copy", Record{{"collections", Record{}}}, false},
      {"a deletion's, with no account's copy", Record{{"collections", Record{}}, {"volumes", Record{}}}, false},
      {"nothing", Value(), false},
      {"an empty record", Record{}, false},
      {"collections with more than the account's copy", Record{{"collections", Record{{"player/quests", List{}}}}},
       false},
      {"a deletion's with more", Record{{"collections", Record{}}, {"time", Record{}}}, false},
      {"collections that are no record", Record{{"collections", List{}}}, false},
  };
  // The row's description is printed on failure, since the line is the same for every case.
  for (const auto& test : cases) EXPECT_EQ(Account::IsGameState(test.state), test.of_the_game) << test.what;
}

}  // namespace
}  // namespace curio::core
