/*
 * Lets a callback replace itself while it runs, and converts and calls empty ones.
 */
#include "base/callback.h"

#include <gtest/gtest.h>

#include <string>

namespace curio {
namespace {

TEST(Callback, OutlivesItsOwnReplacement) {
  std::string seen;
  Action slot;
  slot = [&, kept = std::string(100, 'x')] {
    slot = {};
    // The capture is read after the slot was emptied, so the running callable must outlive that
    // assignment.
    seen = kept;
  };
  slot();
  EXPECT_EQ(seen, std::string(100, 'x'));
  EXPECT_FALSE(slot);
}

TEST(Callback, AnEmptyOneStaysEmptyWhenConverted) {
  const Callback<void(int)> converted = Action();
  EXPECT_FALSE(converted);
  EXPECT_EQ(Callback<int()>()(), 0);
}

}  // namespace
}  // namespace curio
