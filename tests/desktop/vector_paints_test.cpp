#include "desktop/draw/vector/paints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curio::desktop::vector {
namespace {

// A level or an opacity that is no number lays nothing of itself, and never a colour of chance.
TEST(PaintsTest, LevelsThatAreNoNumberAreNone) {
  EXPECT_EQ(RampOf({{0, {1, 0, 0}, 1}}, 1)[0], 0xffff0000);
  EXPECT_EQ(RampOf({{0, {NAN, 1, 0}, 1}}, 1)[0], 0xff00ff00);
  EXPECT_EQ(RampOf({{0, {1, 0, 0}, NAN}}, 1)[0], 0U);
  EXPECT_EQ(RampOf({{0, {1, 0, 0}, 1}}, NAN)[128], 0U);
  EXPECT_EQ(RampOf({{0, {INFINITY, -INFINITY, 0}, 1}}, 1)[255], 0xffff0000);
}

}  // namespace
}  // namespace curio::desktop::vector
