#include "storage/picture/svg_reading.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text.h"
#include "storage/picture/bounds.h"

namespace curio::storage::picture {
namespace {

using Kind = svg::PathPiece::Kind;

std::string Nested(const std::string& text, int times) {
  std::string nested;
  for (int i = 0; i < times; ++i) nested += text;
  return nested;
}

const svg::Document& Read(const std::string& shapes, const std::string& root = "width='100' height='50'") {
  static std::shared_ptr<const svg::Document> kept;
  const SvgRead read = ReadSvgDocument(
      SourceFile("photo.svg", Concat("<svg xmlns='http://www.w3.org/2000/svg' ", root, ">\n", shapes, "\n</svg>")));
  EXPECT_EQ(read.refused, "");
  kept = read.document ? read.document : std::make_shared<const svg::Document>();
  return *kept;
}

svg::Rgba Fill(const svg::Document& document, std::size_t shape = 0) {
  if (document.shapes.size() <= shape) return {{9, 9, 9}, 9};
  return document.shapes[shape].fill.color;
}

// The pieces of a shape's path, each where it stands.
std::vector<svg::PathPiece> Pieces(const svg::Shape& shape) { return {shape.path.begin(), shape.path.end()}; }

Vec2 Start(const svg::Document& document, std::size_t shape = 0) {
  if (document.shapes.size() <= shape || document.shapes[shape].path.empty()) return {NAN, NAN};
  return document.shapes[shape].path.front().to;
}

// Each colour of CSS, and a colour or an opacity that is no number left out as CSS leaves it out.
TEST(SvgReadingTest, ColoursAreReadInEveryFormOfCss) {
  const struct {
    const char* fill;
    svg::Rgba rgba;
  } cases[] = {
      {"transparent", {{0, 0, 0}, 0}},
      {"White", {{1, 1, 1}, 1}},
      {"rebeccapurple", {{0x66 / 255.0, 0x33 / 255.0, 0x99 / 255.0}, 1}},
      {"rgba(255, 0, 51, 0.5)", {{1, 0, 0.2}, 0.5}},
      {"rgb(100% 0% 50% / 25%)", {{1, 0, 0.5}, 0.25}},
      {"hsl(120, 100%, 50%)", {{0, 1, 0}, 1}},
      {"hsla(0.5turn 100% 25% / 0.5)", {{0, 0.5, 0.5}, 0.5}},
      {"#f008", {{1, 0, 0}, 0x88 / 255.0}},
      {"#00ff0080", {{0, 1, 0}, 0x80 / 255.0}},
      {"#abc", {{0xaa / 255.0, 0xbb / 255.0, 0xcc / 255.0}, 1}},
      {"rgb(300,-5,0)", {{1, 0, 0}, 1}},
      // Left out, the fill is the one inherited.
      {"rgb(nan,0,0)", {{0, 0, 1}, 1}},
      {"rgb(1e999,0,0)", {{0, 0, 1}, 1}},
      {"#ff00f", {{0, 0, 1}, 1}},
      {"reddish", {{0, 0, 1}, 1}},
  };
  for (const auto& each : cases) {
    const svg::Document& document =
        Read(Concat("<g fill='blue'><rect width='9' height='9' fill='", each.fill, "'/></g>"));
    const svg::Rgba read = Fill(document);
    EXPECT_NEAR(read.color.r, each.rgba.color.r, 1e-9) << each.fill;
    EXPECT_NEAR(read.color.g, each.rgba.color.g, 1e-9) << each.fill;
    EXPECT_NEAR(read.color.b, each.rgba.color.b, 1e-9) << each.fill;
    EXPECT_NEAR(read.alpha, each.rgba.alpha, 1e-9) << each.fill;
  }
  const svg::Document& current = Read(
      "<g color='red'><rect width='9' height='9' fill='currentColor' fill-opacity='nan' stroke='currentcolor' "
      "color='lime' opacity='inf'/></g>");
  EXPECT_EQ(Fill(current), (svg::Rgba{{0, 1, 0}, 1}));
  EXPECT_EQ(current.shapes[0].stroke.color, (svg::Rgba{{0, 1, 0}, 1}));
  EXPECT_EQ(current.shapes[0].fill_opacity, 1);
  EXPECT_EQ(current.shapes[0].stroke_opacity, 1);
}

// Lengths with their units, percent of the view box's width, height or diagonal, ems of the font that the element
// inherits, character references decoded, and the last of an attribute given twice.
TEST(SvgReadingTest, EveryLengthIsReadOnceAsSvgReadsIt) {
  const std::string root = "width='200' height='100' viewBox = '0 0 1e-300 5' viewBox = ' 10 0 200 100 '";
  const struct {
    const char* shape;
    Vec2 start;
  } cases[] = {
      {"<g font-size='40'><rect x='1in' y='15em' width='200' height='60'/></g>", {96, 600}},
      {"<g font-size='20'><g font-size='50%'><rect x='1ex' y='2em' width='1' height='1'/></g></g>", {5, 20}},
      {"<rect x='50%' y='10%' width='1' height='1'/>", {100, 10}},
      {"<rect x='3' x='4' y='&#54;00' width='1' height='1'/>", {4, 600}},
      {"<path d='&#x4D;1&#x20;2L3 4'/>", {1, 2}},
      {"<rect x='2pt' y='6pc' width='1' height='1'/>", {8.0 / 3, 96}},
      {"<rect x='25.4mm' y='2.54cm' width='1' height='1'/>", {96, 96}},
      {"<rect x='3px junk' y='+1e1' width='1' height='1'/>", {0, 10}},
      // A circle begins at its right and runs down first, a radius in percent of the diagonal.
      {"<circle cx='10' cy='10' r='10%'/>", {10 + 0.1 * std::hypot(200, 100) / std::sqrt(2.0), 10}},
  };
  for (const auto& each : cases) {
    const svg::Document& document = Read(each.shape, root);
    EXPECT_NEAR(Start(document).x, each.start.x, 1e-9) << each.shape;
    EXPECT_NEAR(Start(document).y, each.start.y, 1e-9) << each.shape;
    EXPECT_EQ(document.view_box, (Rect{10, 0, 200, 100}));
    EXPECT_EQ(document.size, (Size{200, 100}));
  }
}

// A shape is its equivalent path: a rectangle's corners with one radius standing for both and held to half its side.
TEST(SvgReadingTest, BasicShapesAreTheirEquivalentPaths) {
  const svg::Document& rounded = Read("<rect x='10' y='20' width='30' height='8' rx='6'/>");
  ASSERT_EQ(rounded.shapes.size(), 1u);
  const std::vector<svg::PathPiece> path = Pieces(rounded.shapes[0]);
  ASSERT_EQ(path.size(), 10u);
  EXPECT_EQ(path[0].to, (Vec2{16, 20}));
  EXPECT_EQ(path[1].to, (Vec2{34, 20}));
  EXPECT_EQ(path[2].kind, Kind::kArc);
  EXPECT_EQ(path[2].control1, (Vec2{6, 4}));
  EXPECT_EQ(path[2].to, (Vec2{40, 24}));
  EXPECT_EQ(path[9].kind, Kind::kClose);
  const svg::Document& others = Read(
      "<ellipse cx='5' cy='5' ry='2'/><line x1='1' y1='2' x2='3' y2='4' stroke='red' fill='red'/>"
      "<polygon points='0,0 4,0 4,4 9'/><rect width='-1' height='5'/>");
  ASSERT_EQ(others.shapes.size(), 3u);
  EXPECT_EQ(Pieces(others.shapes[0])[1].to, (Vec2{5, 7}));
  EXPECT_EQ(others.shapes[1].fill.kind, svg::Paint::Kind::kNone);
  EXPECT_EQ(others.shapes[1].path.size(), 2u);
  ASSERT_EQ(others.shapes[2].path.size(), 4u);
  EXPECT_EQ(Pieces(others.shapes[2]).back().kind, Kind::kClose);
}

// Transforms on every element, the root's too, and in a style, which holds over the attribute.
TEST(SvgReadingTest, TransformsOfEveryElementAreFoldedIntoEachShape) {
  const svg::Document& document = Read(
      "<g transform='scale(2)'><rect width='1' height='1' transform='translate(0 5)' "
      "style='transform: translate(3px, 0)'/></g>",
      "width='10' height='10' transform='translate(1 0)'");
  ASSERT_EQ(document.shapes.size(), 1u);
  EXPECT_EQ(document.shapes[0].to_root.Apply({0, 0}), (Vec2{7, 0}));
  EXPECT_EQ(document.shapes[0].to_root.Apply({1, 1}), (Vec2{9, 2}));
  // A style's angles and lengths with their units; a list that is not read is left out whole, and told.
  const svg::Document& units = Read(
      "<rect width='1' height='1' style='transform: rotate(0.25turn) translate(2px, 0)'/>"
      "<rect width='1' height='1' transform='translate(5) scale(2 x)'/>");
  ASSERT_EQ(units.shapes.size(), 2u);
  const Vec2 turned = units.shapes[0].to_root.Apply({0, 0});
  EXPECT_NEAR(turned.x, 0, 1e-12);
  EXPECT_NEAR(turned.y, 2, 1e-12);
  EXPECT_EQ(units.shapes[1].to_root.Apply({1, 1}), (Vec2{1, 1}));
  EXPECT_THAT(units.told, testing::ElementsAre("photo.svg:2: a transform that is not read is left out"));
}

// Rules apply by an element's name, classes and id, the more specific over the less, the later over the earlier, an
// element's style over them and `!important` over all; a comment in a sheet is passed over.
TEST(SvgReadingTest, StyleRulesCascadeAsCss) {
  const svg::Document& document = Read(
      "<style>/* .a { fill: red } */ rect.a.b { fill: lime } .a { fill: green; stroke: red; stroke-width: 2em }"
      "#c { fill: #0000ff } * { stroke-opacity: 50% } rect { fill: red !important } path { fill: red }</style>"
      "<rect class=' b  a ' width='1' height='1' font-size='2' fill='yellow'/>"
      "<circle class='a' id='c' r='1' style='stroke:lime'/><path class='a' d='M0 0H1' style='fill:/* red */lime'/>");
  ASSERT_EQ(document.shapes.size(), 3u);
  EXPECT_EQ(Fill(document, 0), (svg::Rgba{{1, 0, 0}, 1}));
  EXPECT_EQ(document.shapes[0].pen.width, 4);
  EXPECT_EQ(document.shapes[0].stroke_opacity, 0.5);
  EXPECT_EQ(Fill(document, 1), (svg::Rgba{{0, 0, 1}, 1}));
  EXPECT_EQ(document.shapes[1].stroke.color, (svg::Rgba{{0, 1, 0}, 1}));
  EXPECT_EQ(Fill(document, 2), (svg::Rgba{{0, 1, 0}, 1}));
  EXPECT_THAT(document.told, testing::IsEmpty());
}

// A paint of an id that is missing falls back to its colour, or to none; visibility is inherited and given back; and
// `display: none` hides all within.
TEST(SvgReadingTest, FallbacksVisibilityAndDisplayAreAsSvgSays) {
  const svg::Document& document = Read(
      "<rect width='1' height='1' fill='url(#missing) red'/><rect width='2' height='1' fill='url(#missing)'/>"
      "<g visibility='hidden'><rect width='3' height='1'/><rect width='4' height='1' visibility='visible'/></g>"
      "<g style='display:none'><rect width='5' height='1' visibility='visible'/></g>");
  ASSERT_EQ(document.shapes.size(), 2u);
  EXPECT_EQ(Fill(document), (svg::Rgba{{1, 0, 0}, 1}));
  EXPECT_EQ(Pieces(document.shapes[1])[1].to, (Vec2{4, 0}));
}

// An opacity applies once, the style's over the attribute's, on a layer where what it fades overlaps, and taken into
// the one shape or layer that it fades otherwise.
TEST(SvgReadingTest, OpacityMakesALayerOnlyWhereWhatItFadesOverlaps) {
  using Item = svg::Item;
  const svg::Document& document = Read(
      "<rect width='1' height='1' opacity='0.5' style='opacity:0.4'/>"
      "<rect width='1' height='1' stroke='red' opacity='0.5'/>"
      "<g opacity='0.5'><g opacity='0.5'><rect width='1' height='1'/><rect width='1' height='1'/></g></g>"
      "<g opacity='0.5'><rect width='1' height='1' fill-opacity='0.5'/><rect width='1' height='1' fill='none'/></g>");
  ASSERT_EQ(document.shapes.size(), 5u);
  EXPECT_DOUBLE_EQ(document.shapes[0].fill_opacity, 0.4);
  EXPECT_DOUBLE_EQ(document.shapes[4].fill_opacity, 0.25);
  ASSERT_EQ(document.layers.size(), 2u);
  EXPECT_DOUBLE_EQ(document.layers[0].opacity, 0.5);
  EXPECT_DOUBLE_EQ(document.layers[1].opacity, 0.25);
  const std::vector<Item> items = {{Item::Kind::kShape, 0},    {Item::Kind::kBeginLayer, 0}, {Item::Kind::kShape, 1},
                                   {Item::Kind::kEndLayer, 0}, {Item::Kind::kBeginLayer, 1}, {Item::Kind::kShape, 2},
                                   {Item::Kind::kShape, 3},    {Item::Kind::kEndLayer, 1},   {Item::Kind::kShape, 4}};
  ASSERT_EQ(document.items.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(document.items[i].kind, items[i].kind) << i;
    EXPECT_EQ(document.items[i].index, items[i].index) << i;
  }
}

// A gradient takes its stops and attributes through the chain of those that it refers to, its stops' colours from
// their attributes, styles and classes, and tells a chain that runs in a circle.
TEST(SvgReadingTest, GradientsFollowTheirReferences) {
  const svg::Document& document = Read(
      "<style>.half{stop-opacity:50%}</style><defs>"
      "<linearGradient id='stops' x2='0.5'><stop offset='20%' stop-color='red'/>"
      "<stop offset='0.1' class='half' style='stop-color:#00f'/><stop offset='2' stop-color='currentColor' "
      "color='lime'/></linearGradient>"
      "<radialGradient id='more' xlink:href='#stops' gradientUnits='userSpaceOnUse' cx='50%' r='10%' "
      "spreadMethod='reflect' gradientTransform='scale(2)'/>"
      "<radialGradient id='most' href='#more' fy='4'/>"
      "<linearGradient id='one' href='#two'><stop offset='0'/></linearGradient>"
      "<linearGradient id='two' href='#one'/></defs>"
      "<rect width='1' height='1' fill='url(#most)'/><rect width='1' height='1' fill='url(#stops)'/>"
      "<rect width='1' height='1' fill='url(#two)'/>",
      "width='100' height='50' xmlns:xlink='http://www.w3.org/1999/xlink'");
  ASSERT_EQ(document.shapes.size(), 3u);
  ASSERT_EQ(document.shapes[0].fill.kind, svg::Paint::Kind::kGradient);
  const svg::Gradient& most = document.gradients[document.shapes[0].fill.gradient];
  EXPECT_EQ(most.kind, svg::Gradient::Kind::kRadial);
  EXPECT_TRUE(most.in_user_space);
  EXPECT_EQ(most.spread, svg::Spread::kReflect);
  EXPECT_EQ(most.transform.a, 2);
  EXPECT_EQ(most.centre, (Vec2{50, 25}));
  EXPECT_EQ(most.focus, (Vec2{50, 4}));
  EXPECT_DOUBLE_EQ(most.radius, 0.1 * std::hypot(100, 50) / std::sqrt(2.0));
  ASSERT_EQ(most.stops.size(), 3u);
  EXPECT_EQ(most.stops[0].offset, 0.2);
  EXPECT_EQ(most.stops[0].color, (svg::Rgba{{1, 0, 0}, 1}));
  EXPECT_EQ(most.stops[1].offset, 0.2);
  EXPECT_EQ(most.stops[1].color, (svg::Rgba{{0, 0, 1}, 0.5}));
  EXPECT_EQ(most.stops[2].offset, 1);
  EXPECT_EQ(most.stops[2].color, (svg::Rgba{{0, 1, 0}, 1}));
  const svg::Gradient& stops = document.gradients[document.shapes[1].fill.gradient];
  EXPECT_FALSE(stops.in_user_space);
  EXPECT_EQ(stops.end, (Vec2{0.5, 0}));
  // A gradient of one stop paints its colour.
  EXPECT_EQ(document.shapes[2].fill.kind, svg::Paint::Kind::kColor);
  EXPECT_THAT(document.told,
              testing::ElementsAre(testing::HasSubstr("photo.svg:2: a gradient whose references run in a circle")));
}

// What is not drawn is told at its line, once for each kind at each element; a comment, an attribute or an element
// that the XML reads as such is read so.
TEST(SvgReadingTest, WhatIsNotDrawnIsToldAtItsLine) {
  const svg::Document& document = Read(
      "<!-- <rect> --><style>rect > path {fill: red} @media print { rect {} }</style>\n"
      "<text>N</text><use href='#a'/>\n"
      "<rect width='1' height='1' clip-path='url(#c)' style='clip-path: url(#d); paint-order: stroke; "
      "shape-rendering: crispEdges; -inkscape-stroke: none' stroke='red' title='&gt;'/>\n"
      "<defs><text>not drawn where it stands</text></defs><g style='fill-color: red'/>\n"
      "<path d='M0 0L9 9 0 9' stroke='red' stroke-miterlimit='25'/>\n" +
      Nested("<g opacity='0.5'><rect width='1' height='1'/><rect width='1' height='1'/>", 9) + "\n" +
      Nested("</g>", 9));
  EXPECT_THAT(document.told,
              testing::ElementsAre("photo.svg:2: the selector \"rect > path\" is not read",
                                   "photo.svg:2: the rule @media is not read", "photo.svg:3: <text> is not drawn",
                                   "photo.svg:3: <use> is not drawn",
                                   "photo.svg:4: clip-path is not drawn: what it applies to is drawn without it",
                                   "photo.svg:4: paint-order is not read: the shape is filled, then stroked",
                                   "photo.svg:5: the property \"fill-color\" is not read",
                                   "photo.svg:6: a miter limit over 24 is drawn as 24",
                                   "photo.svg:7: an opacity within more than 8 others is not drawn whole: each of its "
                                   "shapes is faded apart"));
  EXPECT_EQ(document.shapes.size(), 20u);
  // An entity that the picture declares is not expanded: where it is referred to it is told, but in a namespace.
  const SvgRead declared = ReadSvgDocument(SourceFile(
      "photo.svg",
      "<!DOCTYPE svg [ <!ENTITY ns_svg 'http://www.w3.org/2000/svg'> <!ENTITY % kept 'x'> <!ENTITY c '#2a6'> ]>\n"
      "<svg xmlns='&ns_svg;' width='10' height='10'>\n<rect width='10' height='10' fill='&c;'/>\n"
      "<style>rect { stroke: &c; }</style>\n<rect width='1' height='1' stroke='&kept;'/></svg>"));
  ASSERT_NE(declared.document, nullptr);
  EXPECT_THAT(declared.document->told, testing::ElementsAre("photo.svg:3: the entity &c; that the picture declares is "
                                                            "not read",
                                                            "photo.svg:4: the entity &c; that the picture declares is "
                                                            "not read"));
  // A picture tells a hundred things at most, as every run tells them.
  std::string texts;
  for (int i = 0; i < 150; ++i) texts += "<text/>\n";
  const std::vector<std::string> told = Read(texts).told;
  ASSERT_EQ(told.size(), 101u);
  EXPECT_EQ(told[99], "photo.svg:101: <text> is not drawn");
  EXPECT_EQ(told[100], "photo.svg: more that is not drawn is not told");
}

// A picture past a bound of its nesting or counts is refused at its line.
TEST(SvgReadingTest, APicturePastABoundIsRefusedAtItsLine) {
  std::string deep;
  for (int i = 0; i < 32; ++i) deep += "<g>\n";
  for (int i = 0; i < 32; ++i) deep += "</g>";
  const struct {
    std::string text;
    std::string refused;
    // What a picture left blank keeps of its size, at which its place is laid out.
    Size size;
  } cases[] = {
      {Concat("<svg width='30' height='20'>", deep, "</svg>"),
       "photo.svg:32: a picture nested more than 32 deep is left blank",
       {30, 20}},
      {Concat("<svg viewBox='0 0 40 10'>", std::string(kMostBytes, ' '), "</svg>"),
       Concat("photo.svg: a picture of more than ", kMostBytes, " bytes is left blank"),
       {40, 10}},
      {"<svg>\n<rect/></svg>", "photo.svg:1: <svg> needs a width and a height, or a viewBox", {}},
      {"<svg width='1' height='1'><rect></svg>", "photo.svg:1: Start-end tags mismatch", {}},
      {"<html width='1' height='1'/>", "photo.svg:1: no <svg> picture", {}},
  };
  for (const auto& each : cases) {
    const SvgRead read = ReadSvgDocument(SourceFile("photo.svg", each.text));
    EXPECT_EQ(read.refused, each.refused);
    EXPECT_EQ(read.document, nullptr);
    EXPECT_EQ(read.size, each.size) << each.refused;
  }
}

// The pack's own pictures are all read, and hold nothing that the drawing does not draw.
TEST(SvgReadingTest, EveryPictureOfThePackIsReadWithNothingLeftUndrawn) {
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets"))) {
    if (entry.path().extension() != ".svg") continue;
    ++pictures;
    const SvgRead read = ReadSvgDocument(SourceFile(entry.path().string()));
    EXPECT_EQ(read.refused, "");
    if (read.document) {
      EXPECT_THAT(read.document->told, testing::IsEmpty());
    }
  }
  EXPECT_GT(pictures, 300);
}

}  // namespace
}  // namespace curio::storage::picture
