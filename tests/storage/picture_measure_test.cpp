#include "storage/picture/measure.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"

namespace curio::storage {
namespace {

using Kind = svg::PathPiece::Kind;

svg::PathPiece Move(double x, double y) { return {.kind = Kind::kMove, .to = {x, y}}; }
svg::PathPiece Line(double x, double y) { return {.kind = Kind::kLine, .to = {x, y}}; }
svg::PathPiece Close() { return {.kind = Kind::kClose}; }

svg::Path Box(double x, double y, double w, double h) {
  return {Move(x, y), Line(x + w, y), Line(x + w, y + h), Line(x, y + h), Close()};
}

// A circle, in two arcs.
svg::Path Circle(double cx, double cy, double r) {
  const auto arc = [&](double x) {
    return svg::PathPiece{.kind = Kind::kArc, .large_arc = false, .sweep = true, .to = {x, cy}, .control1 = {r, r}};
  };
  return {Move(cx - r, cy), arc(cx + r), arc(cx - r), Close()};
}

svg::Paint Colour() { return {.kind = svg::Paint::Kind::kColor, .color = {{0, 0, 0}, 1}}; }

svg::Shape Filled(svg::Path path, Transform to_root = {}) {
  return {.path = std::move(path), .to_root = to_root, .fill = Colour()};
}

svg::Shape Stroked(svg::Path path, double width, Transform to_root = {}) {
  svg::Shape shape{.path = std::move(path), .to_root = to_root, .stroke = Colour()};
  shape.pen.width = width;
  return shape;
}

// A picture of so many pixels and units, that draws its shapes in their order, each at a line of its own from 2.
struct Picture {
  explicit Picture(Size size = {100, 100}) {
    document.size = size;
    document.view_box = {0, 0, size.w, size.h};
  }
  Picture& Add(svg::Shape shape) {
    shape.line = static_cast<int>(document.shapes.size()) + 2;
    document.items.push_back({svg::Item::Kind::kShape, document.shapes.size()});
    document.shapes.push_back(std::move(shape));
    return *this;
  }
  Picture& Repeat(const svg::Shape& shape, int times) {
    for (int i = 0; i < times; ++i) Add(shape);
    return *this;
  }
  Picture& Begin(double opacity) {
    document.items.push_back({svg::Item::Kind::kBeginLayer, document.layers.size()});
    document.layers.push_back({opacity});
    return *this;
  }
  Picture& End() {
    document.items.push_back({svg::Item::Kind::kEndLayer, 0});
    return *this;
  }
  std::size_t Gradient(svg::Gradient gradient) {
    document.gradients.push_back(std::move(gradient));
    return document.gradients.size() - 1;
  }

  PictureFile Read() const { return MeasureSvg("photo.svg", std::make_shared<const svg::Document>(document)); }
  PictureCost At(Size drawn, const Rect& part = {0, 0, 1, 1}) const {
    const PictureFile read = Read();
    return MeasureWhenDrawnLarger("photo.svg", read)(drawn, part);
  }

  svg::Document document;
};

// Each shape may draw from its top row down to its bottom one, after all its transforms, its stroke and the far reach
// of its curves and arcs, told by its index in the document whatever the order that it is drawn in.
TEST(PictureMeasureTest, TellsTheRowsThatEachShapeMayDrawIn) {
  const Transform turned{0, 1, -1, 0, 100, 0};
  const struct {
    const char* what;
    svg::Shape shape;
    double top;
    double bottom;
  } cases[] = {
      {"a box", Filled(Box(5, 10, 20, 20)), 10, 30},
      {"moved and scaled", Filled(Box(0, 10, 1, 20), {2, 0, 0, 2, 0, 5}), 25, 65},
      {"turned", Filled(Box(40, 0, 20, 10), turned), 40, 60},
      {"skewed", Filled(Box(0, 0, 10, 10), {1, 1, 0, 1, 0, 0}), 0, 20},
      {"a stroke, as far as a miter at its limit", Stroked({Move(0, 50), Line(100, 50)}, 2), 46, 54},
      {"a stroke of round joins, and square ends, a corner's reach",
       [] {
         svg::Shape round = Stroked({Move(0, 50), Line(100, 50)}, 2);
         round.pen.join = svg::Join::kRound;
         return round;
       }(),
       50 - std::sqrt(2.0), 50 + std::sqrt(2.0)},
      {"a stroke scaled", Stroked({Move(0, 50), Line(1, 50)}, 2, {1, 0, 0, 3, 0, 0}), 138, 162},
      {"a curve within its control points",
       Filled({Move(0, 50), {.kind = Kind::kCubic, .to = {100, 50}, .control1 = {0, 0}, .control2 = {100, 100}}}), 0,
       100},
      {"an arc within its ellipse grown to reach its end",
       Filled({Move(40, 50), {.kind = Kind::kArc, .sweep = true, .to = {60, 50}, .control1 = {1, 1}}}), 39.99, 60.01},
      {"a point that is no number, anywhere", Filled({Move(0, NAN), Line(10, 10)}), -HUGE_VAL, HUGE_VAL},
      {"no point, nowhere", Filled({}), 0, 0},
  };
  for (const auto& picture : cases) {
    SCOPED_TRACE(picture.what);
    const PictureCost cost = Picture().Add(picture.shape).At({100, 100});
    ASSERT_EQ(cost.too_costly, "");
    ASSERT_NE(cost.shapes, nullptr);
    ASSERT_EQ(cost.shapes->size(), 1U);
    const auto near = [](double measured, double expected) {
      return std::isinf(expected) ? measured == expected : std::abs(measured - expected) < 0.02;
    };
    EXPECT_PRED2(near, cost.shapes->front().top, picture.top);
    EXPECT_PRED2(near, cost.shapes->front().bottom, picture.bottom);
  }
  // Drawn in another order than the document's, each keeps its own.
  Picture picture;
  picture.Add(Filled(Box(0, 10, 5, 5))).Add(Stroked({Move(0, 80), Line(5, 80)}, 1));
  std::swap(picture.document.items[0], picture.document.items[1]);
  const PictureCost cost = picture.At({100, 100});
  ASSERT_EQ(cost.shapes->size(), 2U);
  EXPECT_EQ(cost.shapes->at(0).top, 10);
  EXPECT_FALSE(cost.shapes->at(0).stroked);
  EXPECT_EQ(cost.shapes->at(1).top, 78);
  EXPECT_TRUE(cost.shapes->at(1).stroked);
  // Drawn twice as wide as tall, a stroke that is drawn the same width all round may reach twice as far in the rows.
  const PictureCost stretched = Picture().Add(Stroked({Move(0, 50), Line(100, 50)}, 2)).At({200, 100});
  EXPECT_EQ(stretched.shapes->front().top, 42);
}

std::string Told(const Picture& picture) {
  const std::string told = picture.Read().too_costly;
  return told.starts_with("photo.svg") ? told.substr(9) : told;
}

// A picture beyond what the pack's own art keeps far within is left blank as it is read, told at the shape where it
// passes the bound; just within, it is drawn.
TEST(PictureMeasureTest, APictureBeyondTheBoundsIsLeftBlankAtTheShapeThatPassesThem) {
  const auto zigzag = [](int segments) {
    svg::Path path{Move(0, 0)};
    for (int i = 0; i < segments - 1; ++i) path.push_back(Line(i % 2 == 0 ? 40 : 0, 30));
    return path;
  };
  const svg::Shape full = Filled(Box(0, 0, 1024, 768));
  svg::Shape dashed = Stroked({Move(0, 0), Line(1024, 768), Line(0, 768), Line(1024, 0)}, 50);
  dashed.pen.dashes = {0.02, 0.02};
  dashed.pen.cap = svg::Cap::kRound;
  // A line 100 units long, or a circle 63 round, in dashes of so many units and as many between, within their own
  // units however they are squeezed: 83,333 of them pass, 100,000 and more are told.
  const auto dashes = [](svg::Path path, double dash, Transform to_root = {}) {
    svg::Shape shape = Stroked(std::move(path), 1, to_root);
    shape.pen.dashes = {dash, dash};
    return shape;
  };
  const svg::Path line{Move(0, 50), Line(100, 50)};
  const std::string too_many = ":2: a stroke of more than 100000 dashes is left blank";
  const struct {
    Picture picture;
    std::string told;
  } cases[] = {
      {Picture({40, 30}).Repeat(Filled(zigzag(10'000)), 10), ""},
      {Picture({40, 30}).Add(Filled(zigzag(10'001))), ":2: a shape of more than 10000 segments is left blank"},
      {Picture({40, 30}).Repeat(Filled(zigzag(10'000)), 10).Add(Filled(zigzag(2))),
       ":12: a picture of more than 100000 segments is left blank"},
      {Picture({40, 30}).Repeat(Filled(Box(0, 0, 40, 30)), 4'000), ""},
      {Picture({40, 30}).Repeat(Filled(Box(0, 0, 40, 30)), 4'001),
       ":4002: a picture of more than 4000 shapes is left blank"},
      // Hundreds of shapes that each cover the picture, and a stroke finely dashed.
      {Picture({1024, 768}).Repeat(full, 100), ""},
      {Picture({1024, 768}).Repeat(full, 2'000), ":1503: a picture of more than 60000000 steps to draw is left blank"},
      {Picture({1024, 768}).Add(dashed), ":2: a shape of more than 500000 edges to draw is left blank"},
      {Picture().Add(dashes(line, 0.0006)), ""},
      {Picture().Add(dashes(line, 0.0005)), too_many},
      {Picture().Add(dashes(line, 0.0005, Transform::Of({}, {0.01, 1}, 0))), too_many},
      {Picture().Add(dashes(Circle(50, 50, 10), 0.0003)), too_many},
      {Picture().Add(dashes(Circle(50, 50, 10), 0.0003, Transform::Of({}, {0.001, 0.001}, 0))), too_many},
  };
  for (const auto& picture : cases) {
    SCOPED_TRACE(picture.told.empty() ? "drawn" : picture.told);
    EXPECT_EQ(Told(picture.picture), picture.told);
  }
}

// The kind of gradient: a hundred stops in a radius of half a percent, repeated.
svg::Gradient Rings() {
  svg::Gradient rings{.kind = svg::Gradient::Kind::kRadial, .spread = svg::Spread::kRepeat, .radius = 0.005};
  for (int stop = 0; stop < 100; ++stop) rings.stops.push_back({stop / 99.0, {{stop % 2 * 1.0, 0, 0}, 1}});
  return rings;
}

// The estimate follows what the drawing spends: the pixels that a paint covers, at its cost a pixel; the lines that
// an outline is laid in and the rows and pixels that they cross; and a layer's box.
TEST(PictureMeasureTest, EstimatesWhatTheDrawingSpends) {
  const auto steps = [](const Picture& picture, Size drawn) {
    const PictureCost cost = picture.At(drawn);
    EXPECT_EQ(cost.too_costly, "");
    return cost.steps;
  };
  const Size small{1024, 768};
  const Size large{2048, 1536};
  // Shapes that cover the picture cost with its pixels, and with its rows, which are half as many more.
  Picture covered(small);
  covered.Repeat(Filled(Box(0, 0, 1024, 768)), 20);
  EXPECT_THAT(steps(covered, large) / steps(covered, small), testing::AllOf(testing::Gt(3.4), testing::Lt(4.01)));
  // A repeating radial gradient costs over ten times what a colour laid whole costs, a pixel.
  Picture rings = covered;
  const std::size_t gradient = rings.Gradient(Rings());
  for (svg::Shape& shape : rings.document.shapes)
    shape.fill = {.kind = svg::Paint::Kind::kGradient, .gradient = gradient};
  EXPECT_THAT(steps(rings, small) / steps(covered, small), testing::AllOf(testing::Gt(10), testing::Lt(20)));
  // Thin lines down and across the picture cost with their rows and pixels, about a tenth of their boxes.
  Picture thin(small);
  thin.Repeat(Stroked({Move(0, 0), Line(1024, 768)}, 1), 20);
  EXPECT_LT(steps(thin, large), steps(covered, large) / 8);
  Picture combs(small);
  svg::Path comb;
  for (int x = 0; x < 1024; x += 4) {
    for (const svg::PathPiece& piece : {Move(x, 0), Line(x + 1, 0), Line(x + 1, 768), Line(x, 768), Close()}) {
      comb.push_back(piece);
    }
  }
  combs.Add(Filled(comb));
  // Its teeth stand apart along the rows, and the drawing lays a run of whole and one of clear pixels between each
  // and the next: drawn at 2048 by 1536 pixels, it costs as much as a dozen shapes that cover the picture.
  EXPECT_GT(steps(combs, large), steps(covered, large) / 2);
  // A layer costs the pixels of the box of what it holds, cleared and laid over the picture: once and a half what a
  // colour laid whole over them costs.
  Picture layered = covered;
  layered.document.items.insert(layered.document.items.begin(), {svg::Item::Kind::kBeginLayer, 0});
  layered.document.items.push_back({svg::Item::Kind::kEndLayer, 0});
  layered.document.layers.push_back({0.5});
  const double layer = steps(layered, small) - steps(covered, small);
  EXPECT_THAT(layer / (steps(covered, small) / 20), testing::AllOf(testing::Gt(1.2), testing::Lt(2)));
  Picture spot(small);
  spot.Begin(0.5).Add(Filled(Box(0, 0, 10, 10))).End();
  EXPECT_LT(steps(spot, small), layer / 100);
  // A linear gradient that stands still along each row, as an upright one does, is laid as a colour; one that runs
  // across the rows costs its colours' places, pixel by pixel. Over a shape's box that is not square, a gradient along
  // its diagonal runs across the rows under a turn that leaves the same gradient in user units upright.
  const Transform turned{1, 1, -1, 1, 512, 0};
  const struct {
    const char* what;
    Vec2 end;
    bool in_user_space;
    Transform to_root;
    bool upright;
  } gradients[] = {
      {"down the box", {0, 1}, false, {}, true},
      {"across the box", {1, 0}, false, {}, false},
      {"along the diagonal, turned, in user units", {1, 1}, true, turned, true},
      {"along the box's diagonal, turned", {1, 1}, false, turned, false},
  };
  for (const auto& [what, end, in_user_space, to_root, upright] : gradients) {
    SCOPED_TRACE(what);
    Picture coloured(small);
    coloured.Repeat(Filled(Box(0, 0, 512, 384), to_root), 20);
    Picture graded = coloured;
    svg::Gradient gradient{.in_user_space = in_user_space, .end = end};
    gradient.stops = {{0, {{1, 1, 1}, 1}}, {1, {{0, 0, 0}, 1}}};
    const std::size_t index = graded.Gradient(gradient);
    for (svg::Shape& shape : graded.document.shapes)
      shape.fill = {.kind = svg::Paint::Kind::kGradient, .gradient = index};
    const double ratio = steps(graded, small) / steps(coloured, small);
    if (upright) {
      EXPECT_LT(ratio, 1.1);
    } else {
      EXPECT_GT(ratio, 2);
    }
  }
  // A small picture drawn large and stretched is drawn at its own proportions and resized, which costs far more than
  // its one shape.
  Picture icon({96, 96});
  icon.Add(Filled(Box(8, 8, 80, 80)));
  EXPECT_GT(steps(icon, large), 3 * steps(icon, {1536, 1536}));
  // A wide stroke that turns back on itself along the rows lays its sides beside one another there, and their winding
  // is worked out together; turned upright, it crosses as many rows and pixels, its sides lying over one another, so
  // that they lay no runs apart between them. The drawing spends about as much on either.
  const auto zigzag = [&](bool upright) {
    svg::Path path{Move(100, 100)};
    for (int i = 1; i <= 100; ++i)
      path.push_back(upright ? Line(100 + 3 * i, 100 + i % 2 * 400) : Line(100 + i % 2 * 400, 100 + 3 * i));
    return steps(Picture({1024, 1024}).Add(Stroked(path, 100)), {1024, 1024});
  };
  EXPECT_THAT(zigzag(false) / zigzag(true), testing::AllOf(testing::Gt(0.5), testing::Lt(2)));
}

// A picture that the bounds pass costs at most about 1.5 s of processor drawn at 2048 by 1536, as what passes at that
// size passes at any smaller, whole or in part; drawn larger, it may take as many more steps as it has more pixels.
TEST(PictureMeasureTest, APicturePassesAsItCostsAtTheSizeThatItIsDrawn) {
  // A hundred and fifty rectangles over the picture, painted in fine repeating rings, each faded as a layer; and sixty
  // circles as wide as two hundred thousand pixels.
  Picture faded({1024, 768});
  const svg::Paint rings{.kind = svg::Paint::Kind::kGradient, .gradient = faded.Gradient(Rings())};
  for (int i = 0; i < 150; ++i) {
    svg::Shape full = Filled(Box(0, 0, 1024, 768));
    full.fill = rings;
    faded.Begin(0.5).Add(full).End();
  }
  EXPECT_THAT(faded.Read().too_costly, testing::HasSubstr("steps to draw is left blank"));
  Picture circles({1024, 768});
  svg::Shape circle = Filled(Circle(512, 384, 100'000));
  circle.fill = {.kind = svg::Paint::Kind::kGradient, .gradient = circles.Gradient(Rings())};
  circles.Repeat(circle, 60);
  EXPECT_THAT(circles.At({2048, 1536}).too_costly,
              testing::HasSubstr("steps to draw at 2048x1536 pixels is left blank"));
  // As many as pass at 2048 by 1536 pass as a backdrop of 1280 by 960, drawn whole or in part.
  Picture many({2048, 1536});
  int passing = 1;
  const svg::Shape full = Filled(Box(0, 0, 2048, 1536));
  for (; Picture(many).Repeat(full, passing * 2).Read().too_costly.empty(); passing *= 2) {
  }
  many.Repeat(full, passing);
  ASSERT_EQ(many.Read().too_costly, "");
  for (const Rect& part : {Rect{0, 0, 1, 1}, Rect{0, 0, 0.5, 0.5}, Rect{0.25, 0.5, 0.75, 0.5}}) {
    EXPECT_EQ(many.At({1280, 960}, part).too_costly, "");
  }
  // Drawn at 4096 by 3072, four times the steps pass, and no more, where each pixel, beyond what the caches hold,
  // costs more.
  const svg::Shape quarter = Filled(Box(0, 0, 1024, 768));
  EXPECT_EQ(Picture({1024, 768}).Repeat(quarter, passing / 2).At({4096, 3072}).too_costly, "");
  EXPECT_NE(Picture({1024, 768}).Repeat(quarter, passing * 2).At({4096, 3072}).too_costly, "");
  // Drawn stretched, at its own proportions and then resized, the most that passes takes no more steps than the
  // bound, its drawing and its resizing together; one shape more, and it is left blank.
  const Size squashed{4096, 100};
  const auto at_squashed = [&](int shapes) { return Picture({1024, 768}).Repeat(quarter, shapes).At(squashed); };
  int most = 1;
  int refused = 2;
  for (; at_squashed(refused).too_costly.empty(); refused *= 2) most = refused;
  while (refused - most > 1) {
    const int between = (most + refused) / 2;
    (at_squashed(between).too_costly.empty() ? most : refused) = between;
  }
  EXPECT_LE(at_squashed(most).steps, MostDrawingSteps(squashed));
  EXPECT_THAT(at_squashed(refused).too_costly, testing::HasSubstr("at 4096x100 pixels is left blank"));
}

// A picture drawn at no width or no height draws nothing, and its estimate is a number, no more than at a pixel more.
TEST(PictureMeasureTest, APictureDrawnAtNoPixelsIsEstimatedAtNoMoreThanAPixelMore) {
  Picture picture({1024, 768});
  picture.Repeat(Filled(Box(0, 0, 1024, 768)), 10);
  for (const auto& [none, one] : {std::pair{Size{0, 768}, Size{1, 768}}, std::pair{Size{1024, 0}, Size{1024, 1}},
                                  std::pair{Size{0, 0}, Size{1, 1}}}) {
    SCOPED_TRACE(testing::Message() << none.w << 'x' << none.h);
    EXPECT_LE(StepsToDraw(picture.document, none), StepsToDraw(picture.document, one));
    const PictureCost cost = picture.At(none);
    EXPECT_EQ(cost.too_costly, "");
    EXPECT_LE(cost.steps, picture.At(one).steps);
  }
}

// A PNG that the image library would not read, of no width or no height, or wider or taller than it reads, is left
// blank as it is read and told with its file, where the library told only its own words, without the file, or none.
TEST(PictureMeasureTest, APngThatTheImageLibraryRefusesIsLeftBlankAndToldWithItsFile) {
  const auto png = [](std::uint32_t width, std::uint32_t height) {
    std::string text("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const std::uint32_t number : {width, height}) {
      for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(number >> shift & 0xff);
    }
    return text + std::string("\x08\x06\0\0\0", 5);
  };
  const struct {
    std::uint32_t width;
    std::uint32_t height;
    const char* told;
  } cases[] = {
      {256, 192, ""},
      {1'000'000, 1, ""},
      {1, 1'000'000, ""},
      {0, 100, "photo.png: a picture of no width or no height is left blank"},
      {100, 0, "photo.png: a picture of no width or no height is left blank"},
      {1U << 31, 0, "photo.png: a picture of no width or no height is left blank"},
      {1, 1 << 24, "photo.png: a picture wider or taller than 1000000 pixels is left blank"},
      {1 << 24, 1, "photo.png: a picture wider or taller than 1000000 pixels is left blank"},
      {1'000'001, 1, "photo.png: a picture wider or taller than 1000000 pixels is left blank"},
      {0xffff'ffff, 0xffff'ffff, "photo.png: a picture wider or taller than 1000000 pixels is left blank"},
      {4097, 4096, "photo.png: a picture of more than 16777216 pixels is left blank"},
  };
  for (const auto& picture : cases) {
    SCOPED_TRACE(Concat(picture.width, "x", picture.height));
    const PictureFile read = ReadPng(SourceFile("photo.png", png(picture.width, picture.height)));
    EXPECT_EQ(read.too_costly, picture.told);
    EXPECT_EQ(read.size, (Size{1.0 * picture.width, 1.0 * picture.height}));
  }
}

}  // namespace
}  // namespace curio::storage
