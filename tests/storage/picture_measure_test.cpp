#include "storage/picture/measure.h"

#include <gmock/gmock.h>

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
      {"nothing inside <defs>, where a group's end gives up the group around it",
       "<g transform='translate(0 5)'><defs><g></g><rect width='1' height='99'/></defs><rect width='10' "
       "height='10'/></g>",
       {{0, 10}}},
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

}  // namespace
}  // namespace curio::storage
