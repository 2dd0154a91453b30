// An SVG picture as it is read, once: every attribute, length, unit, character reference, style rule and transform
// already taken, so that what measures the picture, what estimates its drawing, the bands that share it out and the
// drawing itself all walk the same shapes and cannot read the file two ways.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/transform.h"

namespace curio::svg {

// A colour with its own alpha, from 0 to 1, as CSS gives it.
struct Rgba {
  Color color{0, 0, 0};
  double alpha = 1;

  bool operator==(const Rgba&) const = default;
};

// One piece of a shape's outline, in the shape's own units, every point absolute: a relative command, a smooth curve's
// reflected control point and a horizontal or vertical line are taken as they are read. A part of a path that goes on
// after a close without a move of its own begins with a move to where the closed part began.
struct PathPiece {
  enum class Kind : std::uint8_t { kMove, kLine, kQuad, kCubic, kArc, kClose };
  Kind kind = Kind::kMove;
  // An arc's flags.
  bool large_arc = false;
  bool sweep = false;
  // Where the piece ends. A close ends where its part began.
  Vec2 to;
  // A cubic curve's control points, the one of a quadratic curve in `control1`; an arc's radii in `control1` as they
  // are given, and the turn of its x axis, in degrees, in `control2.x`.
  Vec2 control1;
  Vec2 control2;

  bool operator==(const PathPiece&) const = default;
};

// A shape's outline, its pieces in order. Each is kept as a byte of its kind and flags and only the numbers that its
// kind has: two for a move, a line or a close, four for a quadratic curve, five for an arc and six for a cubic curve,
// each in the four bytes of a float where a float holds every number of the piece exactly, as it holds the whole
// numbers and halves that pictures mostly write, and in eight otherwise. So the pack's pictures, kept as they are read
// for as long as the game runs, hold little, and every number comes back to its last bit. The points that a piece's
// kind does not have, and the y of an arc's `control2`, come back as 0. The pieces are read one after another, each as
// a `PathPiece`.
class Path {
 public:
  class Iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::input_iterator_tag;
    using value_type = PathPiece;
    using difference_type = std::ptrdiff_t;
    using reference = PathPiece;

    Iterator() = default;
    PathPiece operator*() const;
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    friend class Path;
    explicit Iterator(const unsigned char* at) : at_(at) {}
    const unsigned char* at_ = nullptr;
  };
  using iterator = Iterator;
  using const_iterator = Iterator;
  using value_type = PathPiece;

  Path() = default;
  Path(std::initializer_list<PathPiece> pieces);

  void push_back(const PathPiece& piece);
  // Gives back the room that the pieces added one by one left over.
  void shrink_to_fit() { bytes_.shrink_to_fit(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Iterator begin() const { return Iterator(bytes_.data()); }
  Iterator end() const { return Iterator(bytes_.data() + bytes_.size()); }
  PathPiece front() const { return *begin(); }

  bool operator==(const Path& other) const;

 private:
  // Each piece as a byte of its kind and flags, then its numbers as their bytes are in memory.
  std::vector<unsigned char> bytes_;
  std::size_t size_ = 0;
};

// An arc of a path as the ellipse that it follows: its centre, its radii scaled up as far as they need to reach from
// the arc's start to its end, the turn of its x axis in radians, and the angles along it from `from` by `sweep`.
struct CentredArc {
  Vec2 centre;
  double rx = 0;
  double ry = 0;
  double rotation = 0;
  double from = 0;
  double sweep = 0;
};
// The ellipse of the arc `piece` from `start`; none where the arc is a straight line (a radius of 0), or nothing at
// all (it ends where it starts), as SVG reads them.
std::optional<CentredArc> Centred(Vec2 start, const PathPiece& piece);

enum class Cap : std::uint8_t { kButt, kRound, kSquare };
enum class Join : std::uint8_t { kMiter, kRound, kBevel };
enum class FillRule : std::uint8_t { kNonZero, kEvenOdd };
enum class Spread : std::uint8_t { kPad, kReflect, kRepeat };

// A gradient with what it takes from those that it refers to already taken: its stops, its units and its geometry.
struct Gradient {
  enum class Kind : std::uint8_t { kLinear, kRadial };
  Kind kind = Kind::kLinear;
  // Of the user space of the shape that it paints, as `gradientUnits="userSpaceOnUse"` has it, with its lengths in
  // percent of the viewport already taken; otherwise in fractions of the shape's bounding box.
  bool in_user_space = false;
  Spread spread = Spread::kPad;
  // The gradient's own transform, in the units above.
  Transform transform;
  // A linear gradient runs from `start` to `end`.
  Vec2 start{0, 0};
  Vec2 end{1, 0};
  // A radial one out from its focal circle, round `focus` of radius `focal_radius`, to the circle round `centre` of
  // `radius`.
  Vec2 centre{0.5, 0.5};
  double radius = 0.5;
  Vec2 focus{0.5, 0.5};
  double focal_radius = 0;
  struct Stop {
    // From 0 to 1, never less than the stop's before.
    double offset = 0;
    // With its `stop-opacity` multiplied in.
    Rgba color;
  };
  // None paints nothing; one paints its colour.
  std::vector<Stop> stops;
};

// What a fill or a stroke lays: nothing, a colour, or the document's gradient at `gradient`. A reference to no
// gradient is already replaced by its fallback.
struct Paint {
  enum class Kind : std::uint8_t { kNone, kColor, kGradient };
  Kind kind = Kind::kNone;
  Rgba color;
  std::size_t gradient = 0;
};

// A stroke, in the shape's own units.
struct Pen {
  double width = 1;
  Cap cap = Cap::kButt;
  Join join = Join::kMiter;
  double miter_limit = 4;
  // Each dash then the gap after it, an odd count already laid twice; empty for a solid stroke, as is a pattern that
  // SVG draws solid.
  std::vector<double> dashes;
  double dash_offset = 0;
};

// A shape to draw, filled then stroked, in the order of the file.
struct Shape {
  Path path;
  // From the shape's own units to the root's, through every transform of the groups around it and its own.
  Transform to_root;
  Paint fill;
  // Multiplied into the paint's alpha, with the opacity of the shape itself where it makes no layer of its own.
  double fill_opacity = 1;
  FillRule fill_rule = FillRule::kNonZero;
  Paint stroke;
  double stroke_opacity = 1;
  Pen pen;
  // Where its element begins in the file, from 1.
  int line = 0;

  // Whether the drawing fills it, and strokes it: with a paint, and a pen of some width.
  bool Filled() const { return fill.kind != Paint::Kind::kNone; }
  bool Stroked() const { return stroke.kind != Paint::Kind::kNone && pen.width > 0; }
};

// The drawing lays a layer whole within so many others at most; one deeper has each of its shapes faded apart, where
// it stands. The reading tells such a layer at its element.
constexpr int kMostLayersWithin = 8;
// A miter reaches as many half widths from its corner as its limit at most, and the measure tells where a band's shapes
// may draw by a reach of 24.5 of them: the drawing holds a limit to this, and the reading tells one that is higher.
constexpr double kMostMiterLimit = 24;
// A stroke lays so many dashes at most. The measure tells a shape whose dashes might be more at its element and leaves
// its picture blank, so that the drawing, which lays the rest of a stroke solid past them, never reaches this.
constexpr std::size_t kMostDashes = 100'000;

// A group or an element faded as one: what it draws is laid on a layer of its own, which is then laid over the
// picture, or over the layer around it, faded by `opacity`.
struct Layer {
  double opacity = 1;
};

// What the picture draws, in order: a shape, or the beginning or end of a layer, by their index in `Document`. A
// layer's end closes the latest layer begun.
struct Item {
  enum class Kind : std::uint8_t { kShape, kBeginLayer, kEndLayer };
  Kind kind = Kind::kShape;
  std::size_t index = 0;
};

// How the root's view box is fitted to the pixels that it is drawn at, as `preserveAspectRatio` says.
struct Fit {
  enum class Align : std::uint8_t { kMin, kMid, kMax };
  // False for "none": the view box is stretched to the pixels.
  bool keep_proportions = true;
  Align x = Align::kMid;
  Align y = Align::kMid;
  // "slice": the view box covers the pixels, rather than fitting within them.
  bool slice = false;
};

struct Document {
  // The root's user space: its view box, or its size where it gives none that can be drawn.
  Rect view_box;
  // The size that the root declares, in pixels; the view box's where it declares none.
  Size size;
  Fit fit;
  std::vector<Shape> shapes;
  std::vector<Layer> layers;
  std::vector<Gradient> gradients;
  std::vector<Item> items;
  // What the picture holds that is not drawn, or not as SVG says, each as "file:line: what", told at every reading.
  std::vector<std::string> told;
};

// Whether the picture is one opaque colour over all of its pixels, as a dim laid over the screen is: its one shape, a
// rectangle upright in its pixels of one opaque colour, reaches beyond every side of its declared size. Such a picture
// comes out the same whatever the size and proportions that it is drawn at, every pixel that colour.
bool OneColourThroughout(const Document& document);

// From the root's units to the pixels of a picture `size` pixels large, of which `part` is drawn, in fractions of its
// width and height, into those pixels, as its fit says.
Transform ToPixels(const Document& document, Size size, const Rect& part = {0, 0, 1, 1});

}  // namespace curio::svg
