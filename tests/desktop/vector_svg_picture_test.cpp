#include "desktop/draw/vector/svg_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop/draw/bitmap.h"

namespace curio::desktop::vector {
namespace {

// The picture of the SVG's content in a root of units 0 to 10 each way, drawn at so many pixels.
Bitmap Drawn(const std::string& content, PixelSize size = {20, 20}, const std::string& root = "") {
  Bitmap bitmap(size);
  const std::string text =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'" + root + ">" + content + "</svg>";
  EXPECT_TRUE(DrawSvg(text, {bitmap.Row(0), size.width, size}));
  return bitmap;
}

int Alpha(Pixel pixel) { return static_cast<int>(pixel >> 24); }
int Red(Pixel pixel) { return static_cast<int>(pixel >> 16 & 0xff); }
int Blue(Pixel pixel) { return static_cast<int>(pixel & 0xff); }

TEST(SvgPictureTest, ShapesFillTheirPixelsInTheirColours) {
  const Bitmap drawn = Drawn(
      "<rect x='1' y='1' width='4' height='4' fill='#ff0000'/>"
      "<circle cx='7.5' cy='7.5' r='2' fill='#00f'/>"
      "<ellipse cx='7.5' cy='2.5' rx='2' ry='1' fill='none'/>");
  EXPECT_EQ(drawn.Row(5)[5], 0xffff0000);
  EXPECT_EQ(drawn.Row(1)[1], 0U);
  EXPECT_EQ(drawn.Row(2)[2], 0xffff0000);
  EXPECT_EQ(drawn.Row(15)[15], 0xff0000ff);
  EXPECT_EQ(drawn.Row(5)[15], 0U);
  EXPECT_EQ(drawn.Row(15)[5], 0U);
}

TEST(SvgPictureTest, OpacitiesMultiply) {
  const Bitmap drawn = Drawn(
      "<g opacity='0.5'><rect width='10' height='5' fill='#fff' opacity='0.5'/></g>"
      "<rect y='5' width='10' height='5' fill='#fff' fill-opacity='0.5'/>");
  EXPECT_NEAR(Alpha(drawn.Row(2)[2]), 64, 1);
  EXPECT_NEAR(Alpha(drawn.Row(15)[2]), 128, 1);
}

TEST(SvgPictureTest, LaterShapesLieOverEarlierOnes) {
  const Bitmap drawn = Drawn(
      "<rect width='10' height='10' fill='#f00'/><rect width='5' height='10' fill='#00f' "
      "opacity='0.5'/>");
  EXPECT_EQ(drawn.Row(10)[15], 0xffff0000);
  EXPECT_NEAR(Red(drawn.Row(10)[5]), 128, 1);
  EXPECT_NEAR(Blue(drawn.Row(10)[5]), 128, 1);
  EXPECT_EQ(Alpha(drawn.Row(10)[5]), 255);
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
  // No fill: the path is a line.
  EXPECT_EQ(Alpha(drawn.Row(10)[10]), 255);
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

TEST(SvgPictureTest, GradientsRunAcrossTheirShapesOrTheirUnits) {
  const Bitmap drawn = Drawn(
      "<defs><linearGradient id='a'><stop offset='0' stop-color='#000'/><stop offset='1' stop-color='#fff'/>"
      "</linearGradient><linearGradient id='b' gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='0' y2='10'>"
      "<stop offset='50%' stop-color='#f00'/><stop offset='50%' stop-color='#00f'/></linearGradient>"
      "<radialGradient id='c' gradientUnits='userSpaceOnUse' cx='5' cy='5' r='5'><stop offset='0' "
      "stop-color='#fff'/><stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient></defs>"
      "<rect x='0' y='0' width='10' height='4' fill='url(#a)'/>"
      "<rect x='0' y='4' width='2' height='6' fill='url(#b)'/>"
      "<rect x='2' y='4' width='8' height='6' fill='url(#c)'/>");
  // Along the first box, from black to white.
  EXPECT_LT(Red(drawn.Row(4)[0]), 16);
  EXPECT_GT(Red(drawn.Row(4)[19]), 239);
  EXPECT_NEAR(Red(drawn.Row(4)[10]), 128, 8);
  // Down the picture, red above its middle and blue below, with nothing between.
  EXPECT_EQ(drawn.Row(9)[1], 0xffff0000);
  EXPECT_EQ(drawn.Row(10)[1], 0xff0000ff);
  // From the centre, fading out.
  EXPECT_GT(Alpha(drawn.Row(10)[10]), 230);
  EXPECT_LT(Alpha(drawn.Row(10)[19]), 40);
}

TEST(SvgPictureTest, TransformsAndTheViewBoxPlaceShapes) {
  // Moved and turned a quarter round its corner, the box stands left of where it began.
  const Bitmap turned = Drawn("<rect width='2' height='2' fill='#fff' transform='translate(5 5) rotate(90)'/>");
  EXPECT_EQ(Alpha(turned.Row(11)[7]), 255);
  EXPECT_EQ(Alpha(turned.Row(11)[11]), 0);
  // A square view box fitted into a wide picture stands in its middle.
  const Bitmap fitted = Drawn("<rect width='10' height='10' fill='#fff'/>", {40, 20});
  EXPECT_EQ(Alpha(fitted.Row(10)[5]), 0);
  EXPECT_EQ(Alpha(fitted.Row(10)[20]), 255);
  const Bitmap stretched = Drawn("<rect width='10' height='10' fill='#fff'/>", {40, 20}, " preserveAspectRatio='none'");
  EXPECT_EQ(Alpha(stretched.Row(10)[5]), 255);
}

TEST(SvgPictureTest, EvenOddLeavesHolesWhereTheOutlinesCrossTwice) {
  const std::string rings = "d='M0 0H10V10H0zM3 3H7V7H3z' fill='#fff'";
  EXPECT_EQ(Alpha(Drawn("<path " + rings + "/>").Row(10)[10]), 255);
  EXPECT_EQ(Alpha(Drawn("<path " + rings + " fill-rule='evenodd'/>").Row(10)[10]), 0);
}

TEST(SvgPictureTest, ClassesTakeTheRulesOfTheStyleSheetsBeforeThemWhereTheyStandAmongTheAttributes) {
  const Bitmap drawn = Drawn(
      "<defs><style>.red{fill:#f00} path.blue{fill:#00f} .blue,.wide{stroke:#fff;stroke-width:2}</style></defs>"
      "<rect class='red' width='5' height='5'/>"
      "<rect class='red' fill='#0f0' x='5' width='5' height='5'/>"
      "<rect fill='#0f0' class='red' y='5' width='5' height='5'/>"
      "<rect class='blue' x='5' y='5' width='5' height='5' fill='none'/>");
  EXPECT_EQ(drawn.Row(4)[4], 0xffff0000);
  EXPECT_EQ(drawn.Row(4)[14], 0xff00ff00);
  EXPECT_EQ(drawn.Row(14)[4], 0xffff0000);
  // A rule of an element's name and a class applies to nothing; one of two classes to each.
  EXPECT_EQ(drawn.Row(14)[14], 0U);
  EXPECT_EQ(drawn.Row(10)[14], 0xffffffff);
}

// A shape stands where its measure tells that it reaches, however its place is given.
TEST(SvgPictureTest, PlacesAreReadAsTheMeasureReadsThem) {
  const struct {
    const char* shape;
    const char* root;
  } cases[] = {
      {"<rect width='2' height='2' fill='#fff' style='transform:translate(6px, 6)'/>", ""},
      {"<style>.moved{transform:translate(6 6)}</style><rect class='moved' width='2' height='2' fill='#fff'/>", ""},
      {"<rect width='2' height='2' fill='#fff' transform='translate(3 3)' transform='translate(3 3)'/>", ""},
      {"<rect x='0' x='6' y='6' width='2' height='2' fill='#fff'/>", ""},
      {"<rect width='2' height='2' fill='#fff'/>", " transform='translate(6 6)'"},
      {"<rect x='60%' y='60%' width='2' height='2' fill='#fff'/>", ""},
      {"<g transform='translate(6 6)'><defs><g></g></defs><rect width='2' height='2' fill='#fff'/></g>", ""},
      {"<rect x='60%' y='60%' width='2' height='2' fill='#fff'/>", " viewBox='10 10 10 10'"},
  };
  for (const auto& [shape, root] : cases) {
    SCOPED_TRACE(shape);
    const Bitmap drawn = Drawn(shape, {20, 20}, root);
    EXPECT_EQ(drawn.Row(14)[14], 0xffffffff);
    EXPECT_EQ(drawn.Row(2)[2], 0U);
  }
  // A transform that reads otherwise than it means, with a count of numbers that its function does not take, draws
  // nothing.
  EXPECT_EQ(Drawn("<rect width='10' height='10' fill='#fff' transform='rotate(10 5)'/>").Row(10)[10], 0U);
}

// Numbers at the ends of what a double holds, in every place where one is read, draw what they can and no more.
TEST(SvgPictureTest, NumbersAsLargeOrSmallAsCanBeDrawNothingAmiss) {
  const char* const shapes[] = {
      "<rect width='1e308' height='1e308' fill='#fff'/>",
      "<rect x='-1e308' width='1e308' height='5' fill='#fff'/>",
      "<path d='M-1e300 0L1e300 1e-300L5 5z' fill='#fff'/>",
      "<path d='M0 0L1e9 1e-9L1e9 5z M0 0C1e300 0 -1e300 1e300 5 5z' fill='#fff' stroke='#fff'/>",
      "<rect width='5' height='5' transform='scale(1e300)' fill='#fff'/>",
      "<rect width='5' height='5' transform='scale(1e-300)' fill='#fff'/>",
      "<path d='M1 1L9 1L1 2' fill='none' stroke='#fff' stroke-width='1e300' stroke-linejoin='round'/>",
      "<path d='M1 1L9 1L1 2' fill='none' stroke='#fff' stroke-width='1e12' stroke-linejoin='round' "
      "stroke-linecap='round'/>",
      "<path d='M1 1L9 9' stroke='#fff' stroke-dasharray='1e-300 1e-300'/>",
      "<defs><radialGradient id='r' gradientUnits='userSpaceOnUse' r='1e-300'><stop offset='0' stop-color='#fff'/>"
      "<stop offset='1' stop-color='#000'/></radialGradient><linearGradient id='l' x2='1e-300' "
      "gradientTransform='scale(1e300 0)' spreadMethod='repeat'><stop offset='0' stop-color='#fff'/><stop "
      "offset='1' stop-color='#000'/></linearGradient></defs><rect width='5' height='5' fill='url(#r)'/><rect "
      "x='5' width='5' height='5' fill='url(#l)'/>",
      "<circle r='1e200' fill='#fff'/><ellipse rx='1e-200' ry='5' fill='#fff'/>",
  };
  for (const char* shape : shapes) {
    SCOPED_TRACE(shape);
    const Bitmap drawn = Drawn(shape);
    EXPECT_EQ(drawn.size(), (PixelSize{20, 20}));
  }
}

TEST(SvgPictureTest, WhatIsNoPictureDrawsNothing) {
  Bitmap bitmap({4, 4});
  for (const char* text : {"", "<svg", "<html/>", "not xml at all"}) {
    EXPECT_FALSE(DrawSvg(text, {bitmap.Row(0), 4, {4, 4}})) << text;
  }
}

}  // namespace
}  // namespace curio::desktop::vector
