/*
 * Draws from two generators with equal seeds and compares them, number by number.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <set>

namespace curio {
namespace {

TEST(Random, RepeatsForASeedAndReachesBothEnds) {
  Random first(7);
  Random second(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int drawn = first.Int(-2, 2);
    EXPECT_EQ(drawn, second.Int(-2, 2));
    seen.insert(drawn);
  }
  // Equality also rules out a draw outside the range.
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
}

}  // namespace
}  // namespace curio
