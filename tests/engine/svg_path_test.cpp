#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/svg/document.h"

namespace curio::svg {
namespace {

using Kind = PathPiece::Kind;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

// Every piece comes back in its order, its kind and flags as given and each number that its kind has to its last bit,
// whether a float holds it or not: so a picture's outline is drawn and measured from the numbers that were read.
TEST(SvgPathTest, EveryPieceComesBackToTheLastBitOfItsNumbers) {
  const double most_float = std::numeric_limits<float>::max();
  const double least_float = std::numeric_limits<float>::denorm_min();
  const std::vector<PathPiece> pieces = {
      {Kind::kMove, false, false, {1, 2}},
      {Kind::kLine, false, false, {0.1, -0.0}},
      {Kind::kLine, false, false, {16'777'217, 0.5}},
      {Kind::kQuad, false, false, {-0.25, 3}, {1e-300, 7}},
      {Kind::kCubic, false, false, {most_float, least_float}, {1, 1}, {2, 2}},
      {Kind::kCubic, false, false, {most_float * 2, least_float / 2}, {1e300, -1e300}, {1.0 / 3, 5}},
      {Kind::kArc, true, false, {8, 9}, {3, 4}, {30, 0}},
      {Kind::kArc, false, true, {8.3, 9}, {3, 4.7}, {-12.5, 0}},
      {Kind::kLine, false, false, {std::nan(""), std::numeric_limits<double>::infinity()}},
      {Kind::kClose, false, false, {1, 2}},
  };
  Path path;
  for (const PathPiece& piece : pieces) path.push_back(piece);
  path.shrink_to_fit();
  ASSERT_EQ(path.size(), pieces.size());
  std::size_t at = 0;
  for (const PathPiece& piece : path) {
    ASSERT_LT(at, pieces.size());
    const PathPiece& given = pieces[at++];
    SCOPED_TRACE(at);
    EXPECT_EQ(piece.kind, given.kind);
    EXPECT_EQ(piece.large_arc, given.large_arc);
    EXPECT_EQ(piece.sweep, given.sweep);
    EXPECT_TRUE(SameBits(piece.to, given.to));
    EXPECT_TRUE(SameBits(piece.control1, given.control1));
    EXPECT_TRUE(SameBits(piece.control2, given.control2));
  }
  EXPECT_EQ(at, pieces.size());
  EXPECT_TRUE(SameBits(path.front().to, pieces.front().to));
  // A path is the same as another of the same pieces, and not as one of a piece more or other.
  const Path same{pieces[0], pieces[1], pieces[2]};
  EXPECT_EQ(same, (Path{pieces[0], pieces[1], pieces[2]}));
  EXPECT_NE(same, (Path{pieces[0], pieces[1]}));
  EXPECT_NE(same, (Path{pieces[0], pieces[1], pieces[3]}));
  EXPECT_TRUE(Path().empty());
  EXPECT_EQ(Path().begin(), Path().end());
}

}  // namespace
}  // namespace curio::svg
