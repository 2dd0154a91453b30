// Where a tip's box stands: where its lesson puts it, unless there it leaves the screen or covers more than a sliver of
// what it must leave in sight; and why it stands elsewhere.

#include "game/tutorials/overlay/tip_place.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
  std::vector<std::string> why;     // none: it stays
  std::vector<InSight> about = {};  // the texts and buttons about them, which a moved box keeps clear of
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
    // A door whose name it stands on, over a panel of a text and a button near the screen's foot: straight under
    // the door it would cover the panel; it stands beside the door, above the panel.
    {"ClearOfTheTextsAndButtonsAbout",
     {342, 527, 340, 150},
     {{"btn_door", {397, 80, 230, 460}}},
     {"over btn_door"},
     {{"txt_stage", {430, 610, 160, 30}}, {"btn_wheel", {392, 650, 240, 50}}, {"spr_panel", {282, 600, 460, 104}}}},
    // Nor does what lies about move a box that stands clear of what it must leave in sight.
    {"NotMovedForWhatLiesAbout", {300, 300, 340, 150}, {}, {}, {{"txt_over", {350, 350, 100, 30}}}},
};

class TipPlaceTest : public testing::TestWithParam<Case> {};

TEST_P(TipPlaceTest, StaysAtItsPlaceUnlessThereItLeavesTheScreenOrCoversMoreThanASliver) {
  const Case& c = GetParam();
  const TipPlace place = PlaceTip(Whole(c.body), c.body, kScreen, c.in_sight, kSliver, c.about);
  EXPECT_THAT(place.why, testing::ElementsAreArray(c.why));
  if (c.why.empty()) {
    EXPECT_EQ(place.shift, Vec2{});
    return;
  }
  // Moved, it stands whole on the screen and clear of all, and of what lies about them.
  const Rect body{c.body.x + place.shift.x, c.body.y + place.shift.y, c.body.w, c.body.h};
  const Rect whole = Whole(body);
  EXPECT_TRUE(whole.x >= 0 && whole.y >= 0 && whole.Right() <= kScreen.w && whole.Bottom() <= kScreen.h);
  for (const InSight& thing : c.in_sight) EXPECT_FALSE(body.Intersects(thing.box)) << thing.name;
  for (const InSight& thing : c.about) {
    const Rect both = body.Intersection(thing.box);
    EXPECT_TRUE(both.IsEmpty() || std::min(both.w, both.h) <= kSliver) << thing.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Tips, TipPlaceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curio::tutorials
