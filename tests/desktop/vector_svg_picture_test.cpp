#include "desktop/draw/vector/svg_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/draw/bitmap.h"
#include "engine/svg/document.h"
#include "storage/asset_folder.h"
#include "storage/picture/svg_reading.h"

namespace curio::desktop::vector {
namespace {

using Kind = svg::PathPiece::Kind;

// Documents as the reading makes them, of a root of units 0 to 10 each way.
svg::Paint Plain(Color color, double alpha = 1) { return {svg::Paint::Kind::kColor, {color, alpha}, 0}; }
svg::Paint Graded(std::size_t gradient) { return {svg::Paint::Kind::kGradient, {}, gradient}; }

svg::Path Box(double x, double y, double w, double h) {
  return {{Kind::kMove, false, false, {x, y}, {}, {}},
          {Kind::kLine, false, false, {x + w, y}, {}, {}},
          {Kind::kLine, false, false, {x + w, y + h}, {}, {}},
          {Kind::kLine, false, false, {x, y + h}, {}, {}},
          {Kind::kClose, false, false, {x, y}, {}, {}}};
}

class Picture {
 public:
  Picture() { document_.view_box = {0, 0, 10, 10}, document_.size = {10, 10}; }

  svg::Shape& Add(svg::Path path, svg::Paint fill, svg::Paint stroke = {}) {
    svg::Shape shape;
    shape.path = std::move(path);
    shape.fill = fill;
    shape.stroke = stroke;
    document_.items.push_back({svg::Item::Kind::kShape, document_.shapes.size()});
    document_.shapes.push_back(std::move(shape));
    return document_.shapes.back();
  }
  void Begin(double opacity) {
    document_.items.push_back({svg::Item::Kind::kBeginLayer, document_.layers.size()});
    document_.layers.push_back({opacity});
  }
  void End() { document_.items.push_back({svg::Item::Kind::kEndLayer, 0}); }
  svg::Gradient& Gradient(svg::Gradient::Kind kind, std::vector<svg::Gradient::Stop> stops) {
    svg::Gradient gradient;
    gradient.kind = kind;
    gradient.stops = std::move(stops);
    document_.gradients.push_back(std::move(gradient));
    return document_.gradients.back();
  }
  std::size_t last_gradient() const { return document_.gradients.size() - 1; }
  svg::Document& document() { return document_; }

  // Drawn at so many pixels, its root stretched to them, in the rows from `top` to `bottom` alone where they are given.
  Bitmap Drawn(PixelSize size = {20, 20}, int top = 0, int bottom = -1, const ShapeFilter& lays = {}) const {
    Bitmap bitmap(size);
    const Transform to_pixels{size.width / 10.0, 0, 0, size.height / 10.0, 0, 0};
    DrawSvg(document_, to_pixels, {bitmap.Row(0), size.width, size}, top, bottom < 0 ? size.height : bottom, lays);
    return bitmap;
  }

 private:
  svg::Document document_;
};

// The picture of the SVG's content in a root of units 0 to 10 each way, read as the game reads it, drawn at so many
// pixels as its root fits its view box to them.
Bitmap Drawn(const std::string& content, PixelSize size = {20, 20}, const std::string& root = "") {
  const std::string text =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'" + root + ">" + content + "</svg>";
  const storage::picture::SvgRead read = storage::picture::ReadSvgDocument(storage::SourceFile("test.svg", text));
  Bitmap bitmap(size);
  EXPECT_TRUE(read.document) << read.refused;
  if (!read.document) return bitmap;
  DrawSvg(*read.document, svg::ToPixels(*read.document, {1.0 * size.width, 1.0 * size.height}),
          {bitmap.Row(0), size.width, size}, 0, size.height);
  return bitmap;
}

int Alpha(Pixel pixel) { return static_cast<int>(pixel >> 24); }
int Red(Pixel pixel) { return static_cast<int>(pixel >> 16 & 0xff); }

const Color kWhite{1, 1, 1};
const std::vector<svg::Gradient::Stop> kBlackToWhite{{0, {{0, 0, 0}, 1}}, {1, {kWhite, 1}}};

bool Same(const Bitmap& a, const Bitmap& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    if (!std::equal(a.Row(y), a.Row(y) + a.width(), b.Row(y))) return false;
  }
  return true;
}

TEST(SvgPictureTest, ShapesAreFilledThenStrokedInTheirOrder) {
  Picture picture;
  picture.Add(Box(1, 1, 4, 4), Plain({1, 0, 0}));
  svg::Shape& edged = picture.Add(Box(4, 4, 4, 4), Plain({0, 0, 1}), Plain(kWhite));
  edged.pen.width = 1;
  const Bitmap drawn = picture.Drawn();
  EXPECT_EQ(drawn.Row(3)[3], 0xffff0000);
  EXPECT_EQ(drawn.Row(12)[12], 0xff0000ff);
  // The stroke lies over the fill, and over the shape before.
  EXPECT_EQ(drawn.Row(8)[8], 0xffffffff);
  EXPECT_EQ(drawn.Row(8)[12], 0xffffffff);
  EXPECT_EQ(drawn.Row(0)[0], 0U);
}

// An element or a group faded as one is laid whole, then faded: where what it holds overlaps, the upper part hides
// the lower, and the layer lies over what is below it at its opacity alone.
TEST(SvgPictureTest, ALayerIsDrawnWholeThenFaded) {
  Picture picture;
  picture.Add(Box(0, 0, 10, 10), Plain({1, 0, 0}));
  picture.Begin(0.5);
  svg::Shape& ringed = picture.Add(Box(2, 2, 4, 4), Plain({0, 0, 1}), Plain(kWhite));
  ringed.pen.width = 2;
  picture.Add(Box(4, 4, 4, 4), Plain({0, 0, 1}));
  picture.End();
  const Bitmap drawn = picture.Drawn();
  // Half of blue over red, where the two squares overlap as where only one lies.
  EXPECT_EQ(drawn.Row(9)[9], drawn.Row(15)[15]);
  EXPECT_NEAR(Red(drawn.Row(15)[15]), 128, 1);
  EXPECT_NEAR(static_cast<int>(drawn.Row(15)[15] & 0xff), 128, 1);
  // Half of white over red on the ring, where its inner half lies over the fill.
  EXPECT_EQ(drawn.Row(4)[3], drawn.Row(4)[4]);
  EXPECT_NEAR(Red(drawn.Row(4)[4]), 255, 1);
  EXPECT_NEAR(static_cast<int>(drawn.Row(4)[4] & 0xff), 128, 1);
  EXPECT_EQ(drawn.Row(1)[18], 0xffff0000);
}

// Layers within layers, deeper than any picture of the pack nests them, are each laid as one, and beyond a depth that
// bounds the pixels that they hold, the shapes of the deepest are faded each where they stand.
TEST(SvgPictureTest, LayersWithinLayersFadeByAllTheirOpacities) {
  for (const int depth : {2, 8, 12}) {
    SCOPED_TRACE(depth);
    Picture picture;
    for (int layer = 0; layer < depth; ++layer) picture.Begin(0.9);
    picture.Add(Box(0, 0, 10, 10), Plain(kWhite));
    for (int layer = 0; layer < depth; ++layer) picture.End();
    EXPECT_NEAR(Alpha(picture.Drawn().Row(10)[10]), 255 * std::pow(0.9, depth), depth / 2.0 + 1);
  }
}

// A gradient over the shape's box stretches with it, its transform in the box's units; one in user space stands in
// the shape's own units, through its transform.
TEST(SvgPictureTest, GradientsStandInTheirShapesBoxOrInTheirUserSpace) {
  Picture picture;
  picture.Gradient(svg::Gradient::Kind::kRadial, kBlackToWhite);
  picture.Add(Box(0, 0, 10, 2), Graded(picture.last_gradient()));
  picture.Gradient(svg::Gradient::Kind::kLinear, kBlackToWhite).transform = {0, 1, -1, 0, 0, 0};
  picture.Add(Box(0, 2, 10, 2), Graded(picture.last_gradient()));
  svg::Gradient& user = picture.Gradient(svg::Gradient::Kind::kLinear, kBlackToWhite);
  user.in_user_space = true;
  user.end = {5, 0};
  picture.Add(Box(0, 2, 5, 1), Graded(picture.last_gradient())).to_root = {1, 0, 0, 2, 0, 0};
  const Bitmap drawn = picture.Drawn({40, 40});
  // An ellipse: as far along its width as across its height, of the same colour.
  EXPECT_NEAR(Red(drawn.Row(3)[37]), Red(drawn.Row(7)[22]), 2);
  EXPECT_GT(Red(drawn.Row(4)[38]), 200);
  EXPECT_LT(Red(drawn.Row(4)[20]), 40);
  // Turned a quarter in the box's units: from its top to its bottom, whatever its width.
  EXPECT_LT(Red(drawn.Row(8)[30]), 24);
  EXPECT_GT(Red(drawn.Row(15)[30]), 231);
  EXPECT_EQ(drawn.Row(12)[2], drawn.Row(12)[30]);
  // Five of the shape's units, twenty pixels, long: whole at its end.
  EXPECT_LT(Red(drawn.Row(17)[0]), 16);
  EXPECT_NEAR(Red(drawn.Row(17)[10]), 128, 10);
  EXPECT_GT(Red(drawn.Row(17)[19]), 239);
}

// A box gradient over a shape of no width or height lays nothing; a gradient's line or circle of no length, the
// colour of its last stop; one stop, its colour.
TEST(SvgPictureTest, GradientsOfNoExtentLayWhatSvgSays) {
  Picture picture;
  picture.Gradient(svg::Gradient::Kind::kLinear, kBlackToWhite).end = {0, 0};
  picture.Add(Box(0, 0, 5, 5), Graded(picture.last_gradient()));
  picture.Gradient(svg::Gradient::Kind::kRadial, {{0.5, {{1, 0, 0}, 1}}});
  picture.Add(Box(5, 0, 5, 5), Graded(picture.last_gradient()));
  picture.Gradient(svg::Gradient::Kind::kLinear, kBlackToWhite);
  svg::Shape& line = picture.Add(Box(0, 7, 10, 0), Graded(picture.last_gradient()), Graded(picture.last_gradient()));
  line.pen.width = 2;
  const Bitmap drawn = picture.Drawn();
  EXPECT_EQ(drawn.Row(5)[5], 0xffffffff);
  EXPECT_EQ(drawn.Row(5)[15], 0xffff0000);
  EXPECT_EQ(drawn.Row(14)[10], 0U);
}

// However a picture is cut into bands, and whichever shapes that reach no band are left out of it, each pixel comes
// out as drawn whole.
TEST(SvgPictureTest, BandsComeOutAsTheWholePicture) {
  Picture picture;
  picture.Gradient(svg::Gradient::Kind::kRadial, kBlackToWhite).spread = svg::Spread::kReflect;
  picture.Add(Box(0, 0, 10, 10), Graded(picture.last_gradient()));
  picture.Begin(0.7);
  svg::Shape& far = picture.Add({{Kind::kMove, false, false, {-1e12, 3}, {}, {}},
                                 {Kind::kCubic, false, false, {9, 9.5}, {30, -20}, {1e6, 1e8}},
                                 {Kind::kArc, true, true, {2, 8.3}, {3, 2}, {30, 0}},
                                 {Kind::kClose, false, false, {}, {}, {}}},
                                Plain({0, 1, 0}, 0.8), Plain({0, 0, 1}));
  far.pen.width = 0.7;
  far.pen.join = svg::Join::kRound;
  picture.Add(Box(3.3, 1.1, 2.7, 7.7), Plain({1, 0, 0}));
  picture.End();
  const PixelSize size{93, 87};
  const Bitmap whole = picture.Drawn(size);
  for (const int bands : {2, 3, 7, 24}) {
    SCOPED_TRACE(bands);
    Bitmap banded(size);
    for (int band = 0; band < bands; ++band) {
      const int top = band * size.height / bands;
      const int bottom = (band + 1) * size.height / bands;
      // Each band lays only the shapes that reach its rows, here the square of its rows alone.
      const auto lays = [&](std::size_t shape) { return shape != 2 || (top < 78 && bottom > 8); };
      const Bitmap drawn = picture.Drawn(size, top, bottom, lays);
      for (int y = top; y < bottom; ++y) std::copy(drawn.Row(y), drawn.Row(y) + size.width, banded.Row(y));
    }
    EXPECT_TRUE(Same(banded, whole));
  }
}

TEST(SvgPictureTest, ADrawingLaysOnlyTheShapesLetThroughAndOnlyItsRows) {
  Picture picture;
  picture.Add(Box(0, 0, 10, 10), Plain({1, 0, 0}));
  picture.Add(Box(0, 0, 10, 10), Plain({0, 0, 1}));
  const Bitmap drawn = picture.Drawn({20, 20}, 5, 10, [](std::size_t shape) { return shape == 0; });
  EXPECT_EQ(drawn.Row(4)[4], 0U);
  EXPECT_EQ(drawn.Row(5)[4], 0xffff0000);
  EXPECT_EQ(drawn.Row(9)[4], 0xffff0000);
  EXPECT_EQ(drawn.Row(10)[4], 0U);
}

// What no reading would make, as indices past the document's own or layers that never end, draws what it can.
TEST(SvgPictureTest, ADocumentOutOfOrderDrawsWhatItCan) {
  Picture picture;
  picture.Add(Box(0, 0, 10, 10), Plain({1, 0, 0}));
  picture.End();
  picture.Begin(0.5);
  picture.Add(Box(0, 0, 5, 5), Graded(7));
  picture.Add(Box(0, 0, 5, 5), Plain({0, 0, 1}));
  picture.document().items.push_back({svg::Item::Kind::kShape, 99});
  const Bitmap drawn = picture.Drawn();
  EXPECT_EQ(drawn.Row(15)[15], 0xffff0000);
  EXPECT_NEAR(Red(drawn.Row(5)[5]), 128, 1);
}

TEST(SvgPictureTest, StrokesAreAsWideAsTheyAreScaled) {
  // A stroke 2 units wide, 4 pixels at this size, along y = 5, with square ends one unit past them.
  const Bitmap drawn = Drawn("<path d='M2 5H8' stroke='#fff' stroke-width='2' stroke-linecap='square'/>");
  EXPECT_EQ(Alpha(drawn.Row(8)[10]), 255);
  EXPECT_EQ(Alpha(drawn.Row(11)[10]), 255);
  EXPECT_EQ(Alpha(drawn.Row(7)[10]), 0);
  EXPECT_EQ(Alpha(drawn.Row(12)[10]), 0);
  EXPECT_EQ(Alpha(drawn.Row(10)[2]), 255);
  EXPECT_EQ(Alpha(drawn.Row(10)[1]), 0);
}

TEST(SvgPictureTest, MitersReachNoFurtherThanTheMeasureTellsWhateverTheirLimit) {
  // Units of a pixel; strokes two wide, turning back at (50, 50), where a miter reaches 10 and 25 half widths on.
  const auto drawn = [](const char* turn) {
    return Drawn(
        std::string("<path fill='none' stroke='#fff' stroke-width='2' stroke-miterlimit='1000' d='") + turn + "'/>",
        {100, 100}, " viewBox='0 0 100 100'");
  };
  EXPECT_GT(Alpha(drawn("M0 45L50 50L0 55").Row(50)[57]), 0);
  EXPECT_EQ(Alpha(drawn("M0 48L50 50L0 52").Row(50)[65]), 0);
}

TEST(SvgPictureTest, TheViewBoxIsFittedAsTheRootSays) {
  // A square view box fitted into a wide picture stands in its middle, or at its side, or stretched over it.
  const std::string square = "<rect width='10' height='10' fill='#fff'/>";
  const Bitmap fitted = Drawn(square, {40, 20});
  EXPECT_EQ(Alpha(fitted.Row(10)[5]), 0);
  EXPECT_EQ(Alpha(fitted.Row(10)[20]), 255);
  EXPECT_EQ(Alpha(fitted.Row(10)[35]), 0);
  const Bitmap aside = Drawn(square, {40, 20}, " preserveAspectRatio='xMaxYMid'");
  EXPECT_EQ(Alpha(aside.Row(10)[15]), 0);
  EXPECT_EQ(Alpha(aside.Row(10)[35]), 255);
  const Bitmap stretched = Drawn(square, {40, 20}, " preserveAspectRatio='none'");
  EXPECT_EQ(Alpha(stretched.Row(10)[5]), 255);
}

// An element's opacity, given as an attribute and in its style, is applied once; a group's and its element's multiply.
TEST(SvgPictureTest, OpacitiesAreAppliedOnceAndMultiply) {
  const Bitmap drawn = Drawn(
      "<g opacity='0.5'><rect width='10' height='5' fill='#fff' opacity='0.5'/></g>"
      "<rect y='5' width='5' height='5' fill='#fff' opacity='0.5' style='opacity:0.5'/>"
      "<rect x='5' y='5' width='5' height='5' fill='#fff' fill-opacity='0.5'/>");
  EXPECT_NEAR(Alpha(drawn.Row(2)[2]), 64, 1);
  EXPECT_NEAR(Alpha(drawn.Row(15)[2]), 128, 1);
  EXPECT_NEAR(Alpha(drawn.Row(15)[17]), 128, 1);
}

// Numbers at the ends of what a double holds, in every place where one is read, draw what they reach as SVG places
// it, and no more.
TEST(SvgPictureTest, NumbersAsLargeOrSmallAsCanBeDrawNothingAmiss) {
  // What the picture comes to, row by row from its top, as runs of rows that are all white, all clear, or neither.
  enum Rows { kWhite = 'w', kClear = '.', kPart = '~' };
  const auto rows_of = [](const Bitmap& drawn) {
    std::string rows;
    for (int y = 0; y < drawn.height(); ++y) {
      const auto all = [&](Pixel pixel) {
        return std::all_of(drawn.Row(y), drawn.Row(y) + drawn.width(), [&](Pixel at) { return at == pixel; });
      };
      rows += all(0xffffffff) ? 'w' : all(0) ? '.' : '~';
    }
    return rows;
  };
  const std::string white(20, 'w');
  const std::string clear(20, '.');
  const struct {
    const char* shapes;
    std::string rows;
  } cases[] = {
      {"<rect width='1e307' height='1e307' fill='#fff'/>", white},
      {"<rect x='-1e308' width='1e308' height='5' fill='#fff'/>", clear},
      // Its sides meet at (5, 5) only within a sliver of 1e-299 of the last row that it covers.
      {"<path d='M-1e300 0L1e300 1e-300L5 5z' fill='#fff'/>", std::string(10, 'w') + std::string(10, '.')},
      {"<rect width='5' height='5' transform='scale(1e300)' fill='#fff'/>", white},
      {"<rect width='5' height='5' transform='scale(1e-300)' fill='#fff'/>", clear},

      {"<path d='M1 1L9 1L1 2' fill='none' stroke='#fff' stroke-width='1e12' stroke-linejoin='round' "
       "stroke-linecap='round'/>",
       white},
      {"<circle r='1e200' fill='#fff'/><ellipse rx='1e-200' ry='5' fill='#fff'/>", white},
      {"<ellipse cx='5' cy='5' rx='1e-200' ry='5' fill='#fff' stroke='#fff' stroke-width='1e-300'/>", clear},
      {"<defs><radialGradient id='r' gradientUnits='userSpaceOnUse' r='1e-300'><stop offset='0' stop-color='#000'/>"
       "<stop offset='1' stop-color='#fff'/></radialGradient></defs><rect width='10' height='10' fill='url(#r)'/>",
       white},
  };
  for (const auto& [shapes, rows] : cases) {
    SCOPED_TRACE(shapes);
    EXPECT_EQ(rows_of(Drawn(shapes)), rows);
  }
}

}  // namespace
}  // namespace curio::desktop::vector
