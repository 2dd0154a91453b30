/*
 * Round-trip and refusal tests for the byte form of an SVG document. Filled builds one document
 * with known values, ToBytes writes it and FromBytes reads it back as an optional that is empty
 * when the bytes are refused. ExpectSame then compares the two, relying on the shape of what
 * Filled makes. The refusal test starts from the same bytes and cuts, lengthens or alters them, or
 * spoils one field before writing.
 */
#include "engine/svg/document_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace curio::svg {
namespace {

// A document with something other than its default in every field.
Document Filled() {
  Document document;
  document.view_box = {1, 2, 30, 40};
  document.size = {300, 400};
  document.fit = {false, Fit::Align::kMax, Fit::Align::kMin, true};
  Shape shape;
  shape.path = {{PathPiece::Kind::kMove, false, false, {1, 2}, {}, {}},
                {PathPiece::Kind::kArc, true, true, {5, 6}, {3, 4}, {30, 0}},
                {PathPiece::Kind::kCubic, false, false, {7, 8}, {9, 10}, {11, 12}},
                {PathPiece::Kind::kClose, false, false, {1, 2}, {}, {}}};
  shape.to_root = {2, 0.5, -0.5, 3, 7, -8};
  // The last number is an index into document.gradients, so this names the second gradient, the
  // one filled in below.
  shape.fill = {Paint::Kind::kGradient, {}, 1};
  shape.fill_opacity = 0.25;
  shape.fill_rule = FillRule::kEvenOdd;
  shape.stroke = {Paint::Kind::kColor, {{0.1, 0.2, 0.3}, 0.4}, 0};
  // NaN must survive the trip as well. It is unequal to itself, which is why ExpectSame has a
  // check of its own for this field.
  shape.stroke_opacity = NAN;
  shape.pen = {2.5, Cap::kSquare, Join::kBevel, 7, {1, 2, 3, 1, 2, 3}, -4};
  shape.line = 42;
  // The second shape is all defaults, so a shape with an empty path is written and read too.
  document.shapes = {shape, Shape{}};
  document.layers = {{0.5}, {0.125}};
  Gradient gradient;
  gradient.kind = Gradient::Kind::kRadial;
  gradient.in_user_space = true;
  gradient.spread = Spread::kReflect;
  gradient.transform = {1, 2, 3, 4, 5, 6};
  gradient.start = {0.1, 0.2};
  gradient.end = {0.3, 0.4};
  gradient.centre = {0.6, 0.7};
  gradient.radius = 0.8;
  gradient.focus = {0.9, 1.1};
  gradient.focal_radius = 0.05;
  gradient.stops = {{0, {{1, 0, 0}, 1}}, {0.5, {{0, 1, 0}, 0.5}}};
  document.gradients = {Gradient{}, gradient};
  // Each index counts in the list that its kind calls for: layer 1 is the one of opacity 0.125,
  // and shapes 0 and 1 are drawn inside and after it.
  document.items = {
      {Item::Kind::kBeginLayer, 1}, {Item::Kind::kShape, 0}, {Item::Kind::kEndLayer, 0}, {Item::Kind::kShape, 1}};
  // The empty second string has to come back as an entry of its own, not vanish.
  document.told = {"a.svg:3: <text> is not drawn", ""};
  return document;
}

// Expects written to come from Filled: it reads the second layer, gradient and stop by number once
// the sizes agree. The function returns void because ASSERT macros need that, and a failed one
// leaves only this function, not the test that called it.
void ExpectSame(const Document& read, const Document& written) {
  EXPECT_EQ(read.view_box.x, written.view_box.x);
  EXPECT_EQ(read.view_box.h, written.view_box.h);
  EXPECT_EQ(read.size, written.size);
  EXPECT_EQ(read.fit.keep_proportions, written.fit.keep_proportions);
  EXPECT_EQ(read.fit.x, written.fit.x);
  EXPECT_EQ(read.fit.y, written.fit.y);
  EXPECT_EQ(read.fit.slice, written.fit.slice);
  ASSERT_EQ(read.shapes.size(), written.shapes.size());
  for (std::size_t i = 0; i < read.shapes.size(); ++i) {
    const Shape& a = read.shapes[i];
    const Shape& b = written.shapes[i];
    EXPECT_EQ(a.path, b.path);
    // Compares the raw bytes of the whole transform, which is stricter than ==, as 0.0 and -0.0
    // differ here.
    EXPECT_EQ(std::memcmp(&a.to_root, &b.to_root, sizeof a.to_root), 0);
    EXPECT_EQ(a.fill.kind, b.fill.kind);
    EXPECT_EQ(a.fill.gradient, b.fill.gradient);
    EXPECT_EQ(a.stroke.color, b.stroke.color);
    EXPECT_EQ(a.fill_opacity, b.fill_opacity);
    EXPECT_EQ(std::isnan(a.stroke_opacity), std::isnan(b.stroke_opacity));
    EXPECT_EQ(a.fill_rule, b.fill_rule);
    EXPECT_EQ(a.pen.width, b.pen.width);
    EXPECT_EQ(a.pen.cap, b.pen.cap);
    EXPECT_EQ(a.pen.join, b.pen.join);
    EXPECT_EQ(a.pen.miter_limit, b.pen.miter_limit);
    EXPECT_EQ(a.pen.dashes, b.pen.dashes);
    EXPECT_EQ(a.pen.dash_offset, b.pen.dash_offset);
    EXPECT_EQ(a.line, b.line);
  }
  ASSERT_EQ(read.layers.size(), written.layers.size());
  EXPECT_EQ(read.layers[1].opacity, written.layers[1].opacity);
  ASSERT_EQ(read.gradients.size(), written.gradients.size());
  const Gradient& a = read.gradients[1];
  const Gradient& b = written.gradients[1];
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.in_user_space, b.in_user_space);
  EXPECT_EQ(a.spread, b.spread);
  EXPECT_EQ(std::memcmp(&a.transform, &b.transform, sizeof a.transform), 0);
  EXPECT_EQ(a.start, b.start);
  EXPECT_EQ(a.end, b.end);
  EXPECT_EQ(a.centre, b.centre);
  EXPECT_EQ(a.radius, b.radius);
  EXPECT_EQ(a.focus, b.focus);
  EXPECT_EQ(a.focal_radius, b.focal_radius);
  ASSERT_EQ(a.stops.size(), b.stops.size());
  EXPECT_EQ(a.stops[1].offset, b.stops[1].offset);
  EXPECT_EQ(a.stops[1].color, b.stops[1].color);
  ASSERT_EQ(read.items.size(), written.items.size());
  for (std::size_t i = 0; i < read.items.size(); ++i) {
    EXPECT_EQ(read.items[i].kind, written.items[i].kind);
    EXPECT_EQ(read.items[i].index, written.items[i].index);
  }
  EXPECT_EQ(read.told, written.told);
}

TEST(SvgDocumentBytesTest, ADocumentComesBackAsItWasWritten) {
  const Document written = Filled();
  const std::optional<Document> read = FromBytes(ToBytes(written));
  ASSERT_TRUE(read);
  ExpectSame(*read, written);
  // With every list empty, the counts are all zero, and that is still a document and not a
  // refusal.
  const std::optional<Document> empty = FromBytes(ToBytes(Document{}));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->items.empty());
}

// Bytes cut short anywhere, or with a byte more, are no document; nor are bytes whose counts reach past them, whose
// kinds are none that there is, or whose indices are none of the document's own.
TEST(SvgDocumentBytesTest, BytesThatAreNoDocumentWholeAreRefused) {
  const std::string bytes = ToBytes(Filled());
  // Starts at length 0, so no bytes at all are refused too, and stops one short of the whole,
  // which would be read.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ASSERT_FALSE(FromBytes(std::string_view(bytes).substr(0, length))) << length;
  }
  EXPECT_FALSE(FromBytes(bytes + '\0'));
  // Every byte changed in turn reads as the document, as another, or as none, never past the bytes.
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Some bytes already hold one of these values; the document then reads back unchanged, so a
    // successful read is no failure here. What is checked is that whatever was read has its
    // indices in range.
    for (const unsigned char to : {0x00, 0x05, 0x7f, 0xff}) {
      std::string changed = bytes;
      changed[at] = static_cast<char>(to);
      if (const std::optional<Document> read = FromBytes(changed)) {
        for (const Item& item : read->items) {
          // The end of a layer is held to the count of layers just as its beginning is, although
          // Filled gives it index 0 while closing layer 1.
          ASSERT_LT(item.index, item.kind == Item::Kind::kShape ? read->shapes.size() : read->layers.size());
        }
        for (const Shape& shape : read->shapes) {
          // The gradient index matters only for this kind of paint; with another kind it may hold
          // anything.
          if (shape.fill.kind == Paint::Kind::kGradient) {
            ASSERT_LT(shape.fill.gradient, read->gradients.size());
          }
        }
      }
    }
  }
  // Spoils a fresh Filled each time, so that one change alone accounts for the refusal. The bytes
  // are well formed in length, and only the values in them are wrong.
  const auto with = [](auto change) {
    Document document = Filled();
    change(document);
    return FromBytes(ToBytes(document));
  };
  // Filled has two shapes, two layers and two gradients, so 1 is the last good index of each and 2
  // is the first one past the end.
  EXPECT_FALSE(with([](Document& document) { document.items.push_back({Item::Kind::kShape, 2}); }));
  EXPECT_FALSE(with([](Document& document) { document.items.push_back({Item::Kind::kBeginLayer, 2}); }));
  EXPECT_FALSE(with([](Document& document) { document.shapes[1].stroke = {Paint::Kind::kGradient, {}, 2}; }));
  EXPECT_FALSE(with([](Document& document) { document.shapes[0].pen.cap = static_cast<Cap>(3); }));
}

}  // namespace
}  // namespace curio::svg
