#include "storage/picture/measure.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"

namespace curio::storage {
namespace {

const std::string kStart = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>\n";

// Where each shape of the picture may draw, as its cost at `drawn` pixels tells.
std::vector<ShapeRows> RowsOf(const std::string& text, Size drawn = {100, 100}) {
  const SourceFile file("photo.svg", text);
  const PictureFile read = ReadSvg(file);
  EXPECT_EQ(read.too_costly, "");
  const PictureCost cost = MeasureWhenDrawnLarger(file.name(), read)(drawn, {0, 0, 1, 1});
  if (cost.shapes == nullptr) return {};
  for (const ShapeRows& shape : *cost.shapes) {
    const std::string tag = text.substr(shape.begin, shape.end - shape.begin);
    EXPECT_TRUE(tag.starts_with('<') && tag.ends_with('>')) << tag;
  }
  return *cost.shapes;
}

// Each shape that the library draws, and only those, may draw from its top row down to its bottom one, after all its
// transforms and its groups', its stroke and the far reach of its curves, as the library reads them; the opening tag of
// each, in the order of the file, lets a band of rows leave out those that do not reach it.
TEST(PictureMeasureTest, TellsTheRowsThatEachShapeMayDrawIn) {
  // A stroke reaches 24.5 times its half width from its outline: the inner side of a sharp turn reaches so far.
  const struct {
    const char* what;
    std::string shapes;
    std::vector<std::pair<double, double>> rows;
  } cases[] = {
      {"a box", "<rect x='5' y='10' width='20' height='20'/>", {{10, 30}}},
      {"nested groups",
       "<g transform='translate(0 5)'><g transform='scale(2)'><rect y='10' width='1' height='20'/></g></g>",
       {{25, 65}}},
      {"a turn about a centre", "<rect x='40' width='20' height='10' transform='rotate(90 50 50)'/>", {{40, 60}}},
      {"a turn", "<rect x='40' width='20' height='10' transform='rotate(90)'/>", {{40, 60}}},
      {"skews",
       "<rect width='10' height='10' transform='skewY(45)'/><rect width='10' height='10' transform='skewX(45)'/>",
       {{0, 20}, {0, 10}}},
      {"a matrix", "<rect width='10' height='10' transform='matrix(1 0.5 0 2 0 3)'/>", {{3, 28}}},
      {"a style's transform after the attribute's, applied first",
       "<rect width='10' height='10' transform='translate(0 5)' style='transform:scale(1 0.2)'/>",
       {{5, 7}}},
      {"a class's transform",
       "<style>.d{transform:translate(0 5)}</style><rect class='d' width='10' height='10'/>",
       {{5, 15}}},
      {"no group but <g>", "<a transform='translate(0 50)'><rect width='10' height='10'/></a>", {{0, 10}}},
      {"nothing inside <defs>, where a group's end gives up nothing around it",
       "<g transform='translate(0 5)'><defs><g></g><rect width='1' height='99'/></defs><rect width='10' "
       "height='10'/></g>",
       {{5, 15}}},
      {"a group of one tag inside <defs>",
       "<g transform='translate(0 5)'><defs><g/></defs><rect width='10' height='10'/></g>",
       {{5, 15}}},
      {"a stroke", "<path d='M0 50 H100' stroke='#000' stroke-width='2'/>", {{25.5, 74.5}}},
      {"a group's stroke", "<g stroke='#000' stroke-width='4'><path d='M0 50 H100'/></g>", {{1, 99}}},
      {"a stroke enlarged",
       "<path d='M0 50 H1' stroke='#000' stroke-width='2' transform='scale(1 3)'/>",
       {{76.5, 223.5}}},
      {"no stroke", "<path d='M0 50 H100' stroke='none' stroke-width='2'/>", {{50, 50}}},
      {"a curve within its control points", "<path d='M0 50 C0 0 100 100 100 50'/>", {{0, 100}}},
      {"a smooth curve after a curve of the other kind, mirrored as the library mirrors it",
       "<path d='M10 50 Q25 0 40 50 S60 50 70 50'/>",
       {{0, 100}}},
      {"an arc, by its radii across", "<path d='M40 50 A10 5 0 0 1 60 50'/>", {{29.98, 70.02}}},
      {"an arc whose radii are grown to reach its end", "<path d='M40 50 A1 1 0 0 1 60 50'/>", {{29.98, 70.02}}},
      {"a transform that the library reads otherwise",
       "<rect width='10' height='10' transform='scale()'/>",
       {{0, 100}}},
  };
  for (const auto& picture : cases) {
    SCOPED_TRACE(picture.what);
    const std::vector<ShapeRows> rows = RowsOf(Concat(kStart, picture.shapes, "</svg>"));
    ASSERT_EQ(rows.size(), picture.rows.size());
    for (std::size_t shape = 0; shape < rows.size(); ++shape) {
      EXPECT_NEAR(rows[shape].top, picture.rows[shape].first, 1e-9);
      EXPECT_NEAR(rows[shape].bottom, picture.rows[shape].second, 1e-9);
    }
  }
  // In percent, a position counts from where the view box starts.
  const std::vector<ShapeRows> from_above = RowsOf(
      "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 -50 100 100'>"
      "<rect y='50%' width='10' height='10'/><rect y='-50' width='10' height='50%'/></svg>");
  ASSERT_EQ(from_above.size(), 2U);
  EXPECT_EQ(from_above[0].top, 0);
  EXPECT_EQ(from_above[1].bottom, 0);
}

TEST(PictureMeasureTest, TellsEachShapesOpeningTagAndAStrokeDrawnStretched) {
  const std::string text = Concat(kStart, "<g fill='red'>\n  <circle cx='5' cy='5' r='5'></circle>\n",
                                  "  <path d='M0 50 H100' stroke='#000' stroke-width='2'/></g></svg>");
  const std::vector<ShapeRows> rows = RowsOf(text);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(text.substr(rows[0].begin, rows[0].end - rows[0].begin), "<circle cx='5' cy='5' r='5'>");
  EXPECT_EQ(text.substr(rows[1].begin, rows[1].end - rows[1].begin),
            "<path d='M0 50 H100' stroke='#000' stroke-width='2'/>");
  // Drawn twice as wide as tall, a stroke of the same width all round is twice as tall in the picture's rows.
  const std::vector<ShapeRows> stretched = RowsOf(text, {100, 50});
  ASSERT_EQ(stretched.size(), 2U);
  EXPECT_EQ(stretched[0].bottom, 10);
  EXPECT_NEAR(stretched[1].top, 1, 1e-9);
  EXPECT_NEAR(stretched[1].bottom, 99, 1e-9);
}

std::string Repeated(std::string_view part, std::size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

// What is told as the picture is left blank, after its file's name; empty if it is drawn.
std::string Told(const std::string& text) {
  const std::string told = ReadSvg(SourceFile("photo.svg", text)).too_costly;
  return told.starts_with("photo.svg") ? told.substr(9) : told;
}

// A style sheet's rules apply as the library applies them, found by experiment: a rule's names end at a space, a "{"
// or a ",", after which another name follows; its declarations start after the last "{"; only a name of a "." and a
// class applies, to an element whose class is that class, whole; of two rules for a class, the earlier holds.
TEST(PictureMeasureTest, AppliesAStyleSheetsRulesAsTheLibraryDoes) {
  const struct {
    const char* sheet;
    const char* classes;
    bool applies;
  } cases[] = {
      {".d{R}", "d", true},       {".d {R}", "d", true},           {" .d { R } ", "d", true}, {"path.d{R}", "d", false},
      {".e,.d{R}", "d", true},    {".d,.e{R}", "d", true},         {".e, .d{R}", "d", true},  {".e ,.d{R}", "d", false},
      {".d .e{R}", "d", true},    {".d .e{R}", "e", false},        {"a{} .d{R}", "d", true},  {".e{}.d{R}", "d", true},
      {"xd{R}", "d", false},      {".d{R}", "e d", false},         {".d{R}", "d e", false},   {".d{R}", "D", false},
      {".d{x{R}", "d", true},     {"{R} .d{}", "d", false},        {".d{R}", "dd", false},    {".d.e{R}", "d.e", true},
      {".d{style:R}", "d", true}, {".d{class:e}.e{R}", "d", true},
  };
  for (const auto& rule : cases) {
    const std::string sheet = ReplaceAll(rule.sheet, "R", "transform:translate(0 50)");
    SCOPED_TRACE(Concat(sheet, " for class=\"", rule.classes, "\""));
    const std::vector<ShapeRows> rows = RowsOf(
        Concat(kStart, "<style>", sheet, "</style><rect class='", rule.classes, "' width='10' height='10'/></svg>"));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].top, rule.applies ? 50 : 0);
  }
  // Of two rules for a class, the earlier holds, and an attribute after the class over both.
  const std::string stroked = "<rect class='d' width='10' height='10' stroke='#000'";
  const auto stroke = [&](const std::string& sheet, const std::string& after = "") {
    const std::vector<ShapeRows> rows =
        RowsOf(Concat(kStart, "<style>", sheet, "</style>", stroked, after, "/></svg>"));
    return rows.size() == 1 ? -rows[0].top : 0;
  };
  EXPECT_EQ(stroke(".d{stroke-width:2} .d{stroke-width:4}"), 24.5);
  EXPECT_EQ(stroke(".d{stroke-width:4}", " stroke-width='2'"), 24.5);
}

// A picture beyond what the pack's own art keeps far within, as these that drew for seconds to minutes, is left blank
// as it is read, told at its line; `make bench` holds each to a time in proportion to its file.
TEST(PictureMeasureTest, AHostilePictureIsLeftBlankAsItIsRead) {
  const std::string start = "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'>\n";
  const std::string covered = "<rect width='100%' height='100%' fill='url(#g)'/>\n";
  std::string falling;
  for (int stop = 100'000; stop > 0; --stop) falling += Concat("<stop offset='", stop / 1e5, "'/>\n");
  // A wide round-capped path of six segments, finely dashed by a rule.
  const auto dashed = [&](std::string_view rule) {
    return Concat(start, "<style>", rule, "{stroke-dasharray:0.02 0.02}</style>\n",
                  "<path class='d' fill='none' stroke='#000' stroke-width='50' stroke-linecap='round' ",
                  "d='M0 0 L1024 768 L0 768 L1024 0 L0 384 L1024 384 L512 0'/>\n</svg>");
  };
  const struct {
    std::string text;
    std::string told;
  } cases[] = {
      {Concat(start, "<linearGradient id='g'>\n", Repeated("<stop offset='1'/>\n", 150'000), "</linearGradient>\n",
              covered, "</svg>"),
       ":103: a gradient of more than 100 stops is left blank"},
      {Concat(start, "<linearGradient id='g'>\n", falling, "</linearGradient>\n", covered, "</svg>"),
       ":103: a gradient of more than 100 stops is left blank"},
      {Concat(start, Repeated("<linearGradient id='g'><stop offset='0'/><stop offset='1'/></linearGradient>\n", 25),
              Repeated("<linearGradient>\n" + Repeated("<stop offset='1'/>", 90) + "\n</linearGradient>\n", 23),
              "</svg>"),
       ":91: a picture of more than 2000 gradient stops is left blank"},
      {Concat(start, Repeated("<linearGradient x1='0'/>\n", 120'000), covered, "</svg>"),
       ":602: a picture of more than 600 gradients is left blank"},
      {dashed(".d "), ":3: a picture of more than 200000000 steps to draw is left blank"},
      {dashed(".e,.d"), ":3: a picture of more than 200000000 steps to draw is left blank"},
      // The library applies no such rule, and draws the path whole, in a fiftieth of a second.
      {dashed("path.d"), ""},
      {Concat(start, Repeated("<g>\n", 50'000), Repeated("<rect width='4' height='4'/>\n", 3'900),
              Repeated("</g>", 50'000), "</svg>"),
       ":33: a picture nested more than 32 deep is left blank"},
      {Concat(start, Repeated("<g>\n", 30), "<rect width='4' height='4'/>", Repeated("</g>", 30), "</svg>"), ""},
      {Concat(start, Repeated("<desc/>\n", 10'000), "</svg>"),
       ":10001: a picture of more than 10000 elements is left blank"},
      {Concat(start, "<style>\n", Repeated("a{}", 60'000), "</style>\n<rect width='4' height='4'/></svg>"),
       ":2: a picture of more than 1000 style rules is left blank"},
      {Concat(start, "<style>\n", Repeated("a{}", 400'000), "</style>\n<rect width='4' height='4'/></svg>"),
       ":2: a picture of more than 1000 style rules is left blank"},
      // The library reads a rule left open past the end of its text, and a rule that names its own class without end:
      // both end the drawing.
      {Concat(start, "<style>.d{fill:red</style>\n<rect class='d' width='4' height='4'/></svg>"),
       ":2: a style rule without its closing \"}\" is left blank"},
      {Concat(start, "<style>.d{class:e}.e{class:d}</style>\n<rect class='d' width='4' height='4'/></svg>"),
       ":3: a style or class that names styles or classes more than 8 deep is left blank"},
  };
  for (const auto& picture : cases) {
    SCOPED_TRACE(picture.told.empty() ? "drawn" : picture.told);
    EXPECT_EQ(Told(picture.text), picture.told);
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
