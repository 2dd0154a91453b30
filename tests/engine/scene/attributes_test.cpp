/*
 * Drives SetAttribute with a name and a text, then reads the properties it filled in or checks how
 * it refused. Good values build up in one ObjectProperties, so later pairs act on what earlier
 * ones left. The grid test goes on to create an object from the properties and moves its vertices,
 * frame by frame.
 */
#include "engine/scene/attributes.h"

#include "engine/scene/scene_fixture.h"

namespace curio::test {
namespace {

using AttributesTest = SceneFixture;

TEST_F(AttributesTest, ReadsEachFormOfValue) {
  ObjectProperties props;
  const std::pair<const char*, const char*> attributes[] = {
      {"shown", "false"}, {"pos", "1, -2.5"}, {"scale", "2"},        {"scale_y", "3"},    {"text_color", "#ff0033"},
      {"border", "4 8"},  {"param4", "x"},    {"crop", "1 2 30 40"}, {"axis", "vertical"}};
  for (const auto& [name, text] : attributes) EXPECT_EQ(SetAttribute(props, name, text), AttributeResult::kSet) << name;
  // "shown" stands for three flags at once: its one "false" clears active, visible and input.
  EXPECT_FALSE(props.active || props.visible || props.input);
  EXPECT_THAT(props.position, IsAt(1, -2.5));
  // "scale" sets both factors to 2 and the later "scale_y" replaces one of them, so the order of
  // the pairs matters.
  EXPECT_THAT(props.scale, IsAt(2, 3));
  // Each pair of hex digits is divided by 255: 0x33 is 51, and 51 / 255 is 0.2.
  EXPECT_EQ(props.style.color, (Color{1, 0, 0.2}));
  EXPECT_EQ(props.border->bottom, 8);
  EXPECT_EQ(props.params[4], "x");
  EXPECT_EQ(props.crop, (Rect{1, 2, 30, 40}));
  EXPECT_EQ(props.axis, Axis::kVertical);
}

TEST_F(AttributesTest, RefusesBadValues) {
  ObjectProperties props;
  const std::pair<const char*, const char*> attributes[] = {{"x", "1px"},
                                                            {"pos", "1"},
                                                            {"visible", "yes"},
                                                            {"color", "#12345g"},
                                                            {"frame", "1.5"},
                                                            {"crop", "1 2 3"},
                                                            {"align", "middle"},
                                                            {"border", "1 2 3"},
                                                            {"grid", "0 1 / 0"},
                                                            {"grid", "0 1"},
                                                            {"grid", "0 1 / 0 1; 0 1 2 / 0 1"},
                                                            {"grid", "999999= 0 1 / 0 1"}};
  for (const auto& [name, text] : attributes) {
    EXPECT_EQ(SetAttribute(props, name, text), AttributeResult::kBadValue) << name << "=" << text;
  }
  // A refused value leaves no half-read result: three of the four numbers of a crop still leave it
  // unset.
  EXPECT_FALSE(props.crop);
  EXPECT_EQ(SetAttribute(props, "colour", "1 1 1"), AttributeResult::kUnknownName);
}

TEST_F(AttributesTest, AGridsVerticesBelongToItsObjectFrameByFrame) {
  ObjectProperties props;
  ASSERT_EQ(SetAttribute(props, "grid", "0 10 30:0.9 40 / -5 5; 9= 0 1 2 3 / 0 50"), AttributeResult::kSet);
  const Object plate = scene.Create(Kind::kGrid, "plate", props);
  // Four columns by two rows number the vertices 0 to 7, row by row. Vertex 5 is the second column
  // of the lower row, and its u is its share of the width, 10 / 40. Vertex 6 has its u written out
  // after the colon.
  EXPECT_EQ(plate.Vertex(5).u, 0.25);
  EXPECT_EQ(plate.Vertex(6).u, 0.9);
  EXPECT_EQ(plate.Vertex(6).v, 1);
  EXPECT_EQ(plate.Clone().SetVertexX(7, 100).DrawnSize(), (Size{100, 10}));
  EXPECT_EQ(plate.DrawnSize(), (Size{40, 10}));
  EXPECT_EQ(plate.SetFrame(9).DrawnSize(), (Size{3, 50}));
  // Vertex 7 is the last, so 8 is a miss and moves nothing.
  plate.SetVertexY(8, 0);
  EXPECT_EQ(TakeMisses(), "plate (vertex 8)");
}

}  // namespace
}  // namespace curio::test
