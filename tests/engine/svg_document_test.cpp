/*
 * Tests of the document's path container and of OneColourThroughout. The first test pushes pieces
 * into a Path, shrinks it and walks it again, comparing numbers bit by bit through SameBits. The
 * second starts from a picture that is one colour throughout, applies one change at a time and
 * checks the verdict. Most of its changes are small, to show how little it takes to lose that
 * verdict.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/svg/document.h"

namespace curio::svg {
namespace {

using Kind = PathPiece::Kind;

// Compares bits rather than values: a NaN matches the same NaN, which == would deny, and -0.0 does
// not match 0.0, which == would allow.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

// Every piece comes back in its order, its kind and flags as given and each number that its kind has to its last bit,
// whether a float holds it or not: so a picture's outline is drawn and measured from the numbers that were read.
TEST(SvgDocumentTest, EveryPieceOfAPathComesBackToTheLastBitOfItsNumbers) {
  const double most_float = std::numeric_limits<float>::max();
  const double least_float = std::numeric_limits<float>::denorm_min();
  // The numbers lie on both sides of what a float holds. 0.1 is rounded in a float, 16'777'217 is
  // 2^24 + 1, the first whole number that a float skips, and 1e-300 would fall to zero. The
  // float's largest and smallest values fit, while twice the one and half the other do not. Pieces
  // of both sorts are mixed, so each must be found after neighbours of the other.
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
  // Shrinking comes before the reading, so the pieces must survive it.
  path.shrink_to_fit();
  ASSERT_EQ(path.size(), pieces.size());
  std::size_t at = 0;
  for (const PathPiece& piece : path) {
    ASSERT_LT(at, pieces.size());
    const PathPiece& given = pieces[at++];
    // The index has already moved on, so a failure names the piece counted from one.
    SCOPED_TRACE(at);
    EXPECT_EQ(piece.kind, given.kind);
    EXPECT_EQ(piece.large_arc, given.large_arc);
    EXPECT_EQ(piece.sweep, given.sweep);
    EXPECT_TRUE(SameBits(piece.to, given.to));
    // Controls that a piece leaves out are compared as well, and must come back as their defaults.
    EXPECT_TRUE(SameBits(piece.control1, given.control1));
    EXPECT_TRUE(SameBits(piece.control2, given.control2));
  }
  EXPECT_EQ(at, pieces.size());
  EXPECT_TRUE(SameBits(path.front().to, pieces.front().to));
  // A path is the same as another of the same pieces, and not as one of a piece more or other.
  const Path same{pieces[0], pieces[1], pieces[2]};
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(same, (Path{pieces[0], pieces[1], pieces[2]}));
  EXPECT_NE(same, (Path{pieces[0], pieces[1]}));
  EXPECT_NE(same, (Path{pieces[0], pieces[1], pieces[3]}));
  EXPECT_TRUE(Path().empty());
  // The two iterators belong to different empty paths and must still compare equal.
  EXPECT_EQ(Path().begin(), Path().end());
}

// A picture of one opaque rectangle upright in its pixels, reaching a pixel or more beyond every side, is one colour
// throughout; one that any shape, paint, opacity, turn or side short of that leaves otherwise is not.
Path Rectangle(double left, double top, double right, double bottom) {
  // Draws three sides as lines and leaves the fourth to the close, whose point is the one that the
  // move began at. Left may exceed right and top may exceed bottom, which only changes the
  // direction it is drawn in.
  return {{Kind::kMove, false, false, {left, top}},
          {Kind::kLine, false, false, {right, top}},
          {Kind::kLine, false, false, {right, bottom}},
          {Kind::kLine, false, false, {left, bottom}},
          {Kind::kClose, false, false, {left, top}}};
}

TEST(SvgDocumentTest, OnlyAnOpaqueUprightRectangleBeyondEverySideIsOneColourThroughout) {
  // The view box and the size are both 8 by 8, so a unit is a pixel and the rectangle reaches 2
  // pixels beyond every side. Each change gets a new document.
  const auto picture = [](auto change) {
    Document document;
    document.view_box = {0, 0, 8, 8};
    document.size = {8, 8};
    Shape shape;
    shape.path = Rectangle(-2, -2, 10, 10);
    shape.fill = {Paint::Kind::kColor, {{0.1, 0.2, 0.3}, 1}};
    document.shapes = {shape};
    document.items = {{Item::Kind::kShape, 0}};
    change(document);
    return OneColourThroughout(document);
  };
  // The unchanged picture must pass, or the refusals below would prove nothing.
  EXPECT_TRUE(picture([](Document&) {}));
  // A quarter turn takes (x, y) to (8 - y, x), so -2 to 10 maps onto itself both ways and the
  // sides stay upright.
  EXPECT_TRUE(picture([](Document& document) { document.shapes[0].to_root = {0, 1, -1, 0, 8, 0}; }));
  // Drawn from right to left and bottom to top, it spans -1 to 12 across and -3 to 9 down: exactly
  // one pixel beyond the left and the bottom is enough.
  EXPECT_TRUE(picture([](Document& document) { document.shapes[0].path = Rectangle(12, 9, -1, -3); }));
  EXPECT_TRUE(picture([](Document& document) {
    // Stretched by 100 across and 7.5 down, the rectangle still reaches beyond every side.
    document.size = {800, 60};
    document.fit.keep_proportions = false;
  }));
  const struct {
    const char* what;
    void (*change)(Document&);
  } otherwise[] = {
      {"within a pixel of a side", [](Document& document) { document.shapes[0].path = Rectangle(-2, -0.5, 10, 10); }},
      {"fitted within a size of other proportions",
       [](Document& document) {
         // With the proportions kept the scale is 7.5, so the rectangle is 90 pixels wide in a
         // picture of 800.
         document.size = {800, 60};
       }},
      {"translucent", [](Document& document) { document.shapes[0].fill.color.alpha = 0.5; }},
      {"faded", [](Document& document) { document.shapes[0].fill_opacity = 0.99; }},
      {"a gradient",
       [](Document& document) {
         document.shapes[0].fill = {Paint::Kind::kGradient, {}, 0};
       }},
      {"stroked",
       [](Document& document) {
         document.shapes[0].stroke = {Paint::Kind::kColor, {{1, 1, 1}, 1}};
       }},
      {"turned",
       [](Document& document) {
         document.shapes[0].to_root = Transform::Of({4, 4}, {1, 1}, 0.1);
       }},
      {"sheared", [](Document& document) { document.shapes[0].to_root = {1, 0.01, 0, 1, 0, 0}; }},
      {"a shape more",
       [](Document& document) {
         // The same opaque shape drawn twice would look no different, yet a second item is enough
         // to refuse it.
         document.items.push_back({Item::Kind::kShape, 0});
       }},
      {"on a layer",
       [](Document& document) {
         // A layer of full opacity is refused as well, though it fades nothing.
         document.layers = {{1}};
         document.items = {{Item::Kind::kBeginLayer, 0}, {Item::Kind::kShape, 0}, {Item::Kind::kEndLayer, 0}};
       }},
      {"drawn nowhere", [](Document& document) { document.items.clear(); }},
      {"declared taller than it reaches",
       [](Document& document) {
         // At a scale of 1 the rectangle is 12 pixels tall, no more than the picture, so it cannot
         // reach beyond both top and bottom wherever it is placed.
         document.size = {8, 12};
       }},
      {"a side there and back",
       [](Document& document) {
         // It has as many pieces as a rectangle, the same bounds and only upright sides, but
         // encloses nothing; the order of the corners has to be looked at.
         document.shapes[0].path = {{Kind::kMove, false, false, {-2, -2}},
                                    {Kind::kLine, false, false, {10, -2}},
                                    {Kind::kLine, false, false, {-2, -2}},
                                    {Kind::kLine, false, false, {-2, 10}},
                                    {Kind::kClose, false, false, {-2, -2}}};
       }},
      {"a curve for a side",
       [](Document& document) {
         // The curve ends on the right corner and bulges outwards, so the picture is still
         // covered, but a side that is not a line is refused.
         document.shapes[0].path = {{Kind::kMove, false, false, {-2, -2}},
                                    {Kind::kLine, false, false, {10, -2}},
                                    {Kind::kQuad, false, false, {10, 10}, {20, 4}},
                                    {Kind::kLine, false, false, {-2, 10}},
                                    {Kind::kClose, false, false, {-2, -2}}};
       }},
      {"two parts",
       [](Document& document) {
         document.shapes[0].path.push_back({Kind::kMove, false, false, {20, 20}});
         document.shapes[0].path.push_back({Kind::kLine, false, false, {30, 20}});
       }},
  };
  for (const auto& [what, change] : otherwise) EXPECT_FALSE(picture(change)) << what;
}

}  // namespace
}  // namespace curio::svg
