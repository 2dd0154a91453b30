#include "storage/picture/path_data.h"

#include <gmock/gmock.h>

namespace curio::storage::picture {
namespace {

using Kind = svg::PathPiece::Kind;

// Path data is read to its first fault, each piece absolute, with what came before.
TEST(PathDataTest, PathDataIsReadToItsFirstFaultEachPieceAbsolute) {
  using svg::PathPiece;
  const struct {
    const char* data;
    svg::Path path;
  } cases[] = {
      {"M1 2 3 4l1 1",
       {{Kind::kMove, false, false, {1, 2}}, {Kind::kLine, false, false, {3, 4}}, {Kind::kLine, false, false, {4, 5}}}},
      {"m1,2h3v-1H0",
       {{Kind::kMove, false, false, {1, 2}},
        {Kind::kLine, false, false, {4, 2}},
        {Kind::kLine, false, false, {4, 1}},
        {Kind::kLine, false, false, {0, 1}}}},
      // A smooth curve reflects the control point of a curve of its kind, and takes the current point after another.
      {"M0 0C1 1 2 1 3 0S5-1 6 0Q7 1 8 0T10 0s1 1 2 0",
       {{Kind::kMove, false, false, {0, 0}},
        {Kind::kCubic, false, false, {3, 0}, {1, 1}, {2, 1}},
        {Kind::kCubic, false, false, {6, 0}, {4, -1}, {5, -1}},
        {Kind::kQuad, false, false, {8, 0}, {7, 1}},
        {Kind::kQuad, false, false, {10, 0}, {9, -1}},
        {Kind::kCubic, false, false, {12, 0}, {10, 0}, {11, 1}}}},
      // Packed flags and numbers; an arc's radii and turn as given.
      {"M0 0a5 4 30 1013 0",
       {{Kind::kMove, false, false, {0, 0}}, {Kind::kArc, true, false, {13, 0}, {5, 4}, {30, 0}}}},
      // A part after a close begins where the closed one did.
      {"M1 1L2 2zl1 0",
       {{Kind::kMove, false, false, {1, 1}},
        {Kind::kLine, false, false, {2, 2}},
        {Kind::kClose, false, false, {1, 1}},
        {Kind::kMove, false, false, {1, 1}},
        {Kind::kLine, false, false, {2, 1}}}},
      {"M1.5.5-2 1e1 L", {{Kind::kMove, false, false, {1.5, 0.5}}, {Kind::kLine, false, false, {-2, 10}}}},
      {"M1 1L2 2 3", {{Kind::kMove, false, false, {1, 1}}, {Kind::kLine, false, false, {2, 2}}}},
      {"M1 1L2 2 x 3 3", {{Kind::kMove, false, false, {1, 1}}, {Kind::kLine, false, false, {2, 2}}}},
      {"M1 1z 2 2", {{Kind::kMove, false, false, {1, 1}}, {Kind::kClose, false, false, {1, 1}}}},
      {"M1 1L1e400 0", {{Kind::kMove, false, false, {1, 1}}}},
      {"L1 1", {}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ReadPathData(each.data), each.path) << each.data;
  }
}

// A list of points is read to its first fault, an odd number left out; a polygon's is closed.
TEST(PathDataTest, PointsAreReadToTheirFirstFault) {
  EXPECT_EQ(ReadPoints("1,2 3-4 5", true), (svg::Path{{Kind::kMove, false, false, {1, 2}},
                                                      {Kind::kLine, false, false, {3, -4}},
                                                      {Kind::kClose, false, false, {1, 2}}}));
  EXPECT_EQ(ReadPoints("1 2,3 4 x 5 6", false),
            (svg::Path{{Kind::kMove, false, false, {1, 2}}, {Kind::kLine, false, false, {3, 4}}}));
  EXPECT_EQ(ReadPoints("", true), svg::Path{});
}

}  // namespace
}  // namespace curio::storage::picture
