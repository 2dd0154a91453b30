// Where a tip's box stands: where its lesson puts it, unless there it leaves the screen or covers more than a sliver of
// what it must leave in sight; and why it stands elsewhere.

#include "game/tutorials/overlay/tip_place.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curio::tutorials {
namespace {

constexpr Size kScreen{1024, 768};
constexpr double kSliver = 8;

struct Case {
  const char* name;
  Rect body;  // the box's middle, whose ornaments stand 10 past its sides and 24 above and below
  std::vector<InSight> in_sight;
  std::vector<std::string> why;  // none: it stays
};

Rect Whole(const Rect& body) { return {body.x - 10, body.y - 24, body.w + 20, body.h + 48}; }

const Case kCases[] = {
    {"ClearOfAll", {300, 300, 340, 150}, {{"btn_far", {800, 50, 60, 60}}}, {}},
    {"OverASliver", {300, 300, 340, 150}, {{"btn_beside", {632, 320, 60, 60}}}, {}},
    {"UnderItsOrnamentsOnly", {300, 300, 340, 150}, {{"btn_above", {400, 250, 60, 30}}}, {}},
    {"OverMoreThanASliver", {300, 300, 340, 150}, {{"btn_beside", {631, 320, 60, 60}}}, {"over btn_beside"}},
    {"OrnamentsPastTheEdge", {680, 300, 340, 150}, {}, {"past the screen's right edge"}},
    {"PastTheEdgeAndOver",
     {-20, 600, 340, 150},
     {{"btn_close", {100, 640, 40, 40}}},
     {"past the screen's left edge", "past the screen's bottom edge", "over btn_close"}},
};

class TipPlaceTest : public testing::TestWithParam<Case> {};

TEST_P(TipPlaceTest, StaysAtItsPlaceUnlessThereItLeavesTheScreenOrCoversMoreThanASliver) {
  const Case& c = GetParam();
  const TipPlace place = PlaceTip(Whole(c.body), c.body, kScreen, c.in_sight, kSliver);
  EXPECT_THAT(place.why, testing::ElementsAreArray(c.why));
  if (c.why.empty()) {
    EXPECT_EQ(place.shift, Vec2{});
    return;
  }
  // Moved, it stands whole on the screen and clear of all.
  const Rect whole = Whole({c.body.x + place.shift.x, c.body.y + place.shift.y, c.body.w, c.body.h});
  EXPECT_TRUE(whole.x >= 0 && whole.y >= 0 && whole.Right() <= kScreen.w && whole.Bottom() <= kScreen.h);
  for (const InSight& thing : c.in_sight) {
    EXPECT_FALSE((Rect{c.body.x + place.shift.x, c.body.y + place.shift.y, c.body.w, c.body.h}).Intersects(thing.box))
        << thing.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Tips, TipPlaceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curio::tutorials
