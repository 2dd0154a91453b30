#include "storage/picture_size.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "base/text.h"
#include "storage/content_error.h"

namespace curio::storage {
namespace {

// What a picture may cost to draw, measured as it is read; docs/content.md tells them to the pack's authors. Each is
// two to nine times what the pack's largest pictures need (50,384 segments, 4,500 in one shape, 1,388 shapes,
// 446 KB). Drawing a shape compares each of its edges with the others that cross the same rows, so that its cost grows
// with the square of its segments, and lays each pixel that it covers on its own.
constexpr std::size_t kMostSegments = 100'000;
constexpr std::size_t kMostSegmentsInAShape = 10'000;
constexpr std::size_t kMostShapes = 4'000;
constexpr std::size_t kMostBytes = 4 << 20;
// What these counts cannot see is how far the segments reach and how much the shapes cover, which the drawing costs in
// the end: thousands of shapes that each cover the picture, or of thin curves or lines across it, take far longer
// within them than the pack's largest picture. So a picture's drawing is also estimated as it is read, at its declared
// size with the scale of its transforms, in steps of about the time that laying one pixel takes:
// - each shape lays the pixels of its bounding box, once if it is filled and once more if it is stroked;
// - each segment costs `kStepsPerPixelReached` for each pixel that it reaches across and down, for each side of it
//   that is drawn, one where the shape is filled and two where it is stroked;
// - a shape's sides are laid in pieces, one for a straight segment and one for each `kPixelsPerPiece` that a curve
//   reaches, and each piece is sorted among the edges of its shape that cross its row, so that one shape of many long
//   curves costs with the square of their number: `kCrossingsPerStep` of these cost a step.
// Shapes neither filled nor stroked cost nothing. Against the time that drawing takes, these estimates are within a
// factor of three of one another: the pack's costliest pictures are estimated at up to 15 million steps, and draw in
// at most 0.3 s; 5,000 rectangles that each cover the picture at 4 billion steps (37 s), one path of 10,000 thin
// curves across it at 1.6 billion (49 s), and 100,000 thin lines down it at 0.96 billion (7.9 s). The bound stands
// between, thirteen times the pack's costliest. A picture drawn larger than it declares is measured again at the size
// that it is drawn, before its drawing starts.
// - A stroke's ends and joins, and each of its dashes, add to its sides: a round end or join is laid in pieces that
//   stray no more than `kRoundTolerance` pixels from its arc, each reaching as far as its arc does, any other join
//   reaches across the stroke as far as it turns, and every end of a stroke, a dash's too, reaches across its width. A
//   fine dash pattern along long curves is thus drawn in as many pieces as it has dashes.
// - The crossings of a shape's pieces are counted over the rows that the shape covers, where they crowd.
// Of these, 400 thin curves across the picture with a dash and a gap of half a pixel are estimated at 16 billion steps
// (61 s to draw), 10,000 short lines turning back on themselves in a round-joined stroke 256 pixels wide at 0.4 billion
// (14 s), and 5,000 dots of that width with round ends at 0.25 billion (1.7 s).
constexpr double kStepsPerPixelReached = 4;
constexpr double kRoundTolerance = 0.25;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPixelsPerPiece = 16;
constexpr double kCrossingsPerStep = 12;
constexpr double kMostDrawingSteps = 200e6;
// A picture drawn larger than it declares lays more pixels, and may take longer: the pack's costliest is estimated at
// 214 million steps drawn at 4096 by 3072 pixels, the largest that a picture is drawn at, and draws so in 1.4 s.
constexpr double kMostDrawingStepsWhenLarger = 500e6;
// Drawing a shape holds all the edges that it is laid in, as estimated here, at up to about 30 bytes each: a stroke of
// fine dashes may be laid in millions of them, and each band of the picture drawn at once holds its own. The pack's
// shapes are laid in at most 3,600, and 4,610 drawn at 4096 by 3072 pixels.
constexpr double kMostEdgesInAShape = 500'000;
// A PNG file is unpacked whole, four bytes a pixel.
constexpr std::size_t kMostPngPixels = 4096 * 4096;

// The signature, then the length and the name of the first chunk, which starts with the width and the height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t kPngNumberBytes = 4;

double BigEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

std::optional<double> Pixels(std::string_view length) {
  if (length.ends_with("px")) length.remove_suffix(2);
  return ParseNumber(length);
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t DigitsEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// Where the number that starts at `at` ends: one character on at least.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
  const std::size_t start = at;
  if (text[at] == '+' || text[at] == '-') ++at;
  at = DigitsEnd(text, at);
  if (at < text.size() && text[at] == '.') at = DigitsEnd(text, at + 1);
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) at = DigitsEnd(text, exponent);
  }
  return std::max(at, start + 1);
}

bool StartsNumber(char c) { return IsDigit(c) || c == '.' || c == '+' || c == '-'; }

std::size_t CountNumbers(std::string_view text) {
  std::size_t numbers = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (StartsNumber(text[at])) {
      ++numbers;
      at = NumberEnd(text, at);
    } else {
      ++at;
    }
  }
  return numbers;
}

// The numbers that one segment of a path's command takes; 0 for a close, -1 for no command.
int NumbersPerSegment(char command) {
  switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'm':
    case 'l':
    case 't':
      return 2;
    case 'h':
    case 'v':
      return 1;
    case 's':
    case 'q':
      return 4;
    case 'c':
      return 6;
    case 'a':
      return 7;
    case 'z':
      return 0;
    default:
      return -1;
  }
}

// A command followed by more numbers than it takes repeats itself.
std::size_t PathSegments(std::string_view path) {
  std::size_t segments = 0;
  std::size_t numbers = 0;
  int per_segment = -1;
  const auto end_command = [&] {
    if (per_segment == 0) ++segments;
    if (per_segment > 0) segments += std::max<std::size_t>(1, numbers / per_segment);
    numbers = 0;
  };
  for (std::size_t at = 0; at < path.size();) {
    if (StartsNumber(path[at])) {
      ++numbers;
      at = NumberEnd(path, at);
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(path[at])) != 0) {
      end_command();
      per_segment = NumbersPerSegment(path[at]);
    }
    ++at;
  }
  end_command();
  return segments;
}

// Of one element, the segments of its outline; 0 for what is not a shape.
std::optional<std::size_t> ShapeSegments(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  if (name == "path") return PathSegments(element.attribute("d").value());
  if (name == "polyline" || name == "polygon") return CountNumbers(element.attribute("points").value()) / 2 + 1;
  if (name == "line") return 1;
  if (name == "rect" || name == "circle" || name == "ellipse") return 8;
  return std::nullopt;
}

// Of a number of a picture's geometry, one that the measures below can add up: what could not be read is 0.
double Finite(double number) { return std::isfinite(number) ? number : 0; }

// The size of a measure, at most `most`, which one that overflowed to no number is.
double AtMost(double measure, double most) {
  const double size = std::abs(measure);
  return size < most ? size : most;
}

// The numbers of a path's data, a list of points or a transform, one after another, whatever separates them.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : text_(text) {}

  bool AtEnd() {
    Skip();
    return at_ >= text_.size();
  }
  bool NumberNext() {
    Skip();
    return at_ < text_.size() && StartsNumber(text_[at_]);
  }
  // The letter that comes next, taken; or none, taking nothing.
  std::optional<char> Letter() {
    Skip();
    if (at_ >= text_.size() || std::isalpha(static_cast<unsigned char>(text_[at_])) == 0) return std::nullopt;
    return text_[at_++];
  }
  // Takes what comes next, which is 0 if it is no number.
  double Next() {
    if (!NumberNext()) return 0;
    const std::size_t end = NumberEnd(text_, at_);
    const std::size_t start = at_ + (text_[at_] == '+' ? 1 : 0);
    double number = 0;
    std::from_chars(text_.data() + start, text_.data() + end, number);
    at_ = end;
    return Finite(number);
  }
  // An arc's flag, which may stand without a separator before the next.
  double Flag() {
    Skip();
    if (at_ < text_.size() && (text_[at_] == '0' || text_[at_] == '1')) return text_[at_++] == '1' ? 1 : 0;
    return Next();
  }
  // Passes over a character that is neither a number, a letter nor a separator.
  void Pass() {
    if (at_ < text_.size()) ++at_;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == ',')) {
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// How a shape is drawn: its pixels to a unit, across and down, the pixels drawn, and the picture's own width and height
// in its units, which its percentages are of.
struct Scale {
  double x;
  double y;
  Size picture;
  Size units;
};

// What a stroke adds to the sides of its shape: pieces, and how far they reach, in pixels.
struct Ends {
  double pieces = 0;
  double across = 0;
  double down = 0;
};

// The angle between two directions, from 0 to a half turn; 0 if either is none.
double Turn(Vec2 from, Vec2 to) {
  const double lengths = std::hypot(from.x, from.y) * std::hypot(to.x, to.y);
  if (!(lengths > 0)) return 0;
  return std::acos(std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0, 1.0));
}

// What drawing one shape reaches and covers, in pixels.
class Outline {
 public:
  explicit Outline(const Scale& scale) : scale_(scale) {}

  // A part of the outline begins at the point, open until it is closed.
  void Begin(Vec2 point) {
    Cover(point);
    ++parts_;
    heading_ = first_heading_ = {};
  }
  // The part ends where it began, with a join there instead of two ends.
  void Close() {
    ++closed_;
    Join(first_heading_);
    heading_ = {};
  }

  // A segment from `from` through the other points, straight if there are no others between.
  void Segment(Vec2 from, std::initializer_list<Vec2> points) {
    double left = from.x;
    double right = from.x;
    double top = from.y;
    double bottom = from.y;
    Vec2 at = from;
    for (const Vec2 point : points) {
      left = std::min(left, point.x);
      right = std::max(right, point.x);
      top = std::min(top, point.y);
      bottom = std::max(bottom, point.y);
      // A curve turns no more than the lines through its points do, and is no longer than they are.
      const Vec2 heading{(point.x - at.x) * scale_.x, (point.y - at.y) * scale_.y};
      if (heading.x != 0 || heading.y != 0) {
        Join(heading);
        length_ += AtMost(std::hypot(heading.x, heading.y), kFarthest);
        at = point;
      }
    }
    Reached(right - left, bottom - top, points.size() > 1);
    Cover(from);
    for (const Vec2 point : points) Cover(point);
  }
  // A segment that reaches so far, across and down, in the shape's own units, turning by `turn` on the way.
  void Reached(double across, double down, bool curved, double turn = 0) {
    const double pixels_down = AtMost(down * scale_.y, scale_.picture.h);
    const double pixels = AtMost(across * scale_.x, scale_.picture.w) + pixels_down;
    reached_ += pixels;
    reached_down_ += pixels_down;
    pieces_ += curved ? 1 + pixels / kPixelsPerPiece : 1;
    if (turn > 0) {
      length_ += AtMost((across * scale_.x + down * scale_.y), kFarthest);
      turned_ += turn;
      ++joins_;
    }
  }
  void Cover(Vec2 point) {
    left_ = std::min(left_, point.x);
    right_ = std::max(right_, point.x);
    top_ = std::min(top_, point.y);
    bottom_ = std::max(bottom_, point.y);
  }

  // The steps of drawing the shape's outline, of so many sides, with what its stroke adds.
  // Its pieces cross the rows that it covers, widened by `margin` of its units.
  double Steps(double sides, double margin, const Ends& ends = {}) const {
    const double rows =
        top_ <= bottom_ ? std::max(1.0, AtMost((bottom_ - top_ + 2 * margin) * scale_.y, scale_.picture.h)) : 1;
    const double crossings = (sides * pieces_ + ends.pieces) * (sides * reached_down_ + ends.down) / rows;
    return kStepsPerPixelReached * (sides * reached_ + ends.across + ends.down) + crossings / kCrossingsPerStep;
  }
  // The pieces that the outline is laid in, of so many sides, with what its stroke adds.
  double Edges(double sides, const Ends& ends) const { return sides * pieces_ + ends.pieces; }
  // What a stroke `width` pixels wide adds to the sides: pieces at its joins, round ones along their arcs, ends where
  // its parts are open, and two ends to each dash of a pattern that repeats every `period` pixels with `dashes` dashes.
  Ends Stroke(double width, bool round_joins, std::string_view cap, double period, double dashes) const {
    const double half = width / 2;
    // A half turn of a round end or join, in pieces.
    const double half_turn =
        half > 0 ? std::max(2.0, std::ceil(kPi / (2 * std::acos(half / (half + kRoundTolerance))))) : 2;
    const double end_pieces = cap == "round" ? half_turn : cap == "square" ? 3 : 1;
    const double end_reach = AtMost(width, std::max(scale_.picture.w, scale_.picture.h));
    double ends = 2 * std::max(0.0, static_cast<double>(parts_) - static_cast<double>(closed_));
    double sides = 0;
    if (period > 0 && dashes > 0) {
      const double dashed = std::ceil(dashes * AtMost(length_ / period, kFarthest));
      ends += 2 * dashed;
      sides += 2 * dashed;
    }
    // A join reaches across the stroke as far as it turns, a round one along its arc; one that is not round is laid
    // within the pieces of the sides.
    const double arcs = AtMost((round_joins ? half : width / kPi) * turned_, kFarthest);
    Ends added{(round_joins ? joins_ + half_turn * turned_ / kPi : 0) + sides + ends * end_pieces, 0, 0};
    added.across = AtMost(arcs, scale_.picture.w * joins_) + ends * AtMost(end_reach, scale_.picture.w);
    added.down = AtMost(arcs, scale_.picture.h * joins_) + ends * AtMost(end_reach, scale_.picture.h);
    return added;
  }
  // The pixels of its bounding box, widened by `margin` of its units all round, within the picture's size.
  double Covered(double margin) const {
    if (!(left_ <= right_ && top_ <= bottom_)) return 0;
    return AtMost((right_ - left_ + 2 * margin) * scale_.x, scale_.picture.w) *
           AtMost((bottom_ - top_ + 2 * margin) * scale_.y, scale_.picture.h);
  }

 private:
  // Turns by the angle between the heading so far, if any, and the new one.
  void Join(Vec2 heading) {
    if (heading_.x != 0 || heading_.y != 0) {
      turned_ += Turn(heading_, heading);
      ++joins_;
    } else if (first_heading_.x == 0 && first_heading_.y == 0) {
      first_heading_ = heading;
    }
    heading_ = heading;
  }

  // Beyond this, a length is as good as endless.
  static constexpr double kFarthest = 1e15;

  Scale scale_;
  double reached_ = 0;
  double reached_down_ = 0;
  double pieces_ = 0;
  // How long the outline is, in pixels, how far it turns, and at how many joins.
  double length_ = 0;
  double turned_ = 0;
  double joins_ = 0;
  std::size_t parts_ = 0;
  std::size_t closed_ = 0;
  // Where the outline heads, in pixels, now and as its part began.
  Vec2 heading_{};
  Vec2 first_heading_{};
  double left_ = HUGE_VAL;
  double right_ = -HUGE_VAL;
  double top_ = HUGE_VAL;
  double bottom_ = -HUGE_VAL;
};

Vec2 Mirrored(Vec2 point, Vec2 around) { return {2 * around.x - point.x, 2 * around.y - point.y}; }

void TracePath(std::string_view data, Outline& outline) {
  Numbers numbers(data);
  Vec2 at{};
  Vec2 start{};
  // The last control point of a curve, which a smooth one mirrors.
  Vec2 control{};
  char command = 0;
  char last = 0;
  while (!numbers.AtEnd()) {
    if (const std::optional<char> letter = numbers.Letter()) {
      command = *letter;
      if (std::tolower(static_cast<unsigned char>(command)) == 'z') {
        outline.Segment(at, {start});
        outline.Close();
        at = start;
        last = 'z';
        command = 0;
      }
      continue;
    }
    if (!numbers.NumberNext() || command == 0) {
      numbers.Pass();
      continue;
    }
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const auto point = [&] {
      const double x = numbers.Next();
      const double y = numbers.Next();
      return relative ? Vec2{at.x + x, at.y + y} : Vec2{x, y};
    };
    const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(command)));
    Vec2 to = at;
    switch (kind) {
      case 'm':
        to = start = point();
        outline.Begin(to);
        // More points after a move are lines.
        command = relative ? 'l' : 'L';
        break;
      case 'l':
        to = point();
        outline.Segment(at, {to});
        break;
      case 'h':
        to.x = numbers.Next() + (relative ? at.x : 0);
        outline.Segment(at, {to});
        break;
      case 'v':
        to.y = numbers.Next() + (relative ? at.y : 0);
        outline.Segment(at, {to});
        break;
      case 'c': {
        const Vec2 first = point();
        control = point();
        to = point();
        outline.Segment(at, {first, control, to});
        break;
      }
      case 's': {
        const Vec2 first = last == 'c' || last == 's' ? Mirrored(control, at) : at;
        control = point();
        to = point();
        outline.Segment(at, {first, control, to});
        break;
      }
      case 'q':
        control = point();
        to = point();
        outline.Segment(at, {control, to});
        break;
      case 't':
        control = last == 'q' || last == 't' ? Mirrored(control, at) : at;
        to = point();
        outline.Segment(at, {control, to});
        break;
      case 'a': {
        const double rx = std::abs(numbers.Next());
        const double ry = std::abs(numbers.Next());
        numbers.Next();
        const double large = numbers.Flag();
        numbers.Flag();
        to = point();
        // At most half its ellipse, on whichever side, or the whole of it.
        const double across = std::abs(to.x - at.x);
        const double down = std::abs(to.y - at.y);
        const double round = large != 0 ? 2 : 1;
        outline.Reached(std::max(across, round * rx), std::max(down, round * ry), true, round * kPi / 2);
        outline.Cover(at);
        outline.Cover({std::min(at.x, to.x) - round * rx, std::min(at.y, to.y) - round * ry});
        outline.Cover({std::max(at.x, to.x) + round * rx, std::max(at.y, to.y) + round * ry});
        break;
      }
      default:
        numbers.Next();
        break;
    }
    last = kind;
    at = to;
  }
}

void TracePoints(std::string_view points, bool closed, Outline& outline) {
  Numbers numbers(points);
  std::optional<Vec2> first;
  Vec2 at{};
  while (!numbers.AtEnd()) {
    if (!numbers.NumberNext()) {
      numbers.Pass();
      continue;
    }
    const Vec2 point{numbers.Next(), numbers.Next()};
    if (first) {
      outline.Segment(at, {point});
    } else {
      first = point;
      outline.Begin(point);
    }
    at = point;
  }
  if (closed && first) {
    outline.Segment(at, {*first});
    outline.Close();
  }
}

// A length of a shape's own, which a percentage gives of the picture's `whole`.
double Length(const pugi::xml_node& element, const char* name, double whole) {
  std::string_view value = element.attribute(name).value();
  if (value.ends_with('%')) return Finite(ParseNumber(value.substr(0, value.size() - 1)).value_or(0) * whole / 100);
  return Finite(Pixels(value).value_or(0));
}

// A box's outline, as its four sides.
void TraceBox(double x, double y, double width, double height, Outline& outline) {
  outline.Begin({x, y});
  outline.Segment({x, y}, {{x + width, y}});
  outline.Segment({x + width, y}, {{x + width, y + height}});
  outline.Segment({x + width, y + height}, {{x, y + height}});
  outline.Segment({x, y + height}, {{x, y}});
  outline.Close();
}

// What a shape's style gives, or its own attribute, or else that of the nearest group around it that has either.
std::string_view Property(pugi::xml_node element, std::string_view name) {
  for (; element; element = element.parent()) {
    const std::string_view style = element.attribute("style").value();
    for (std::size_t at = style.find(name); at != std::string_view::npos; at = style.find(name, at + 1)) {
      if (at > 0 && style[at - 1] != ';' && std::isspace(static_cast<unsigned char>(style[at - 1])) == 0) continue;
      std::size_t colon = at + name.size();
      while (colon < style.size() && std::isspace(static_cast<unsigned char>(style[colon])) != 0) ++colon;
      if (colon >= style.size() || style[colon] != ':') continue;
      const std::size_t end = std::min(style.find(';', colon), style.size());
      std::string_view value = style.substr(colon + 1, end - colon - 1);
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front())) != 0) value.remove_prefix(1);
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())) != 0) value.remove_suffix(1);
      return value;
    }
    if (const pugi::xml_attribute attribute = element.attribute(name.data())) return attribute.value();
  }
  return "";
}

// How much the transforms of the shape and of the groups around it enlarge it, across and down.
Vec2 Enlarged(pugi::xml_node element) {
  Vec2 scale{1, 1};
  for (; element; element = element.parent()) {
    const std::string_view transform = element.attribute("transform").value();
    for (std::size_t at = 0; at < transform.size();) {
      const std::size_t open = transform.find('(', at);
      const std::size_t close = transform.find(')', open);
      if (close == std::string_view::npos) break;
      std::string_view name = transform.substr(at, open - at);
      while (!name.empty() && (std::isspace(static_cast<unsigned char>(name.front())) != 0 || name.front() == ',')) {
        name.remove_prefix(1);
      }
      while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())) != 0) name.remove_suffix(1);
      Numbers numbers(transform.substr(open + 1, close - open - 1));
      if (name == "scale") {
        const double x = numbers.Next();
        const double y = numbers.NumberNext() ? numbers.Next() : x;
        scale = {scale.x * std::abs(x), scale.y * std::abs(y)};
      } else if (name == "matrix") {
        const double a = numbers.Next();
        const double b = numbers.Next();
        const double c = numbers.Next();
        const double d = numbers.Next();
        scale = {scale.x * std::hypot(a, b), scale.y * std::hypot(c, d)};
      }
      at = close + 1;
    }
  }
  return scale;
}

// A stroke's width, in the shape's units, which a percentage gives of the picture's width and height together.
double StrokeWidth(std::string_view width, Size units) {
  if (width.ends_with('%')) {
    const double whole = std::hypot(units.w, units.h) / std::sqrt(2.0);
    return Finite(ParseNumber(width.substr(0, width.size() - 1)).value_or(0) * whole / 100);
  }
  return Finite(Pixels(width).value_or(1));
}

// Of a stroke's dash pattern, how long it is in the shape's units before it repeats, and how many dashes it has in that
// length; none for a solid stroke. A list of an odd count of lengths is taken twice.
std::pair<double, double> DashPattern(std::string_view pattern) {
  double period = 0;
  std::size_t lengths = 0;
  Numbers numbers(pattern);
  while (!numbers.AtEnd()) {
    if (!numbers.NumberNext()) {
      numbers.Pass();
      continue;
    }
    period += std::abs(numbers.Next());
    ++lengths;
  }
  if (!(period > 0)) return {0, 0};
  if (lengths % 2 == 1) return {2 * period, static_cast<double>(lengths)};
  return {period, static_cast<double>(lengths / 2)};
}

// What drawing one element costs, in the steps of laying pixels; 0 for what is not a shape. Adds the edges that it is
// laid in.
double DrawingSteps(const pugi::xml_node& element, const Scale& picture, double& edges) {
  const std::string_view name = element.name();
  const Vec2 enlarged = Enlarged(element);
  const Scale scale{picture.x * enlarged.x, picture.y * enlarged.y, picture.picture, picture.units};
  Outline outline(scale);
  const double width = picture.units.w;
  const double height = picture.units.h;
  if (name == "path") {
    TracePath(element.attribute("d").value(), outline);
  } else if (name == "polyline" || name == "polygon") {
    TracePoints(element.attribute("points").value(), name == "polygon", outline);
  } else if (name == "line") {
    outline.Segment({Length(element, "x1", width), Length(element, "y1", height)},
                    {{Length(element, "x2", width), Length(element, "y2", height)}});
  } else if (name == "rect") {
    TraceBox(Length(element, "x", width), Length(element, "y", height), Length(element, "width", width),
             Length(element, "height", height), outline);
  } else if (name == "circle" || name == "ellipse") {
    const double rx = Length(element, name == "circle" ? "r" : "rx", width);
    const double ry = name == "circle" ? rx : Length(element, "ry", height);
    TraceBox(Length(element, "cx", width) - rx, Length(element, "cy", height) - ry, 2 * rx, 2 * ry, outline);
  } else {
    return 0;
  }
  const bool filled = Property(element, "fill") != "none";
  const std::string_view stroke = Property(element, "stroke");
  const bool stroked = !stroke.empty() && stroke != "none";
  const double half_stroke = stroked ? StrokeWidth(Property(element, "stroke-width"), picture.units) / 2 : 0;
  Ends ends;
  if (stroked) {
    const auto [period, dashes] = DashPattern(Property(element, "stroke-dasharray"));
    const double across = std::max(scale.x, scale.y);
    ends = outline.Stroke(2 * half_stroke * across, Property(element, "stroke-linejoin") == "round",
                          Property(element, "stroke-linecap"), period * std::sqrt(scale.x * scale.y), dashes);
  }
  edges += outline.Edges((filled ? 1 : 0) + (stroked ? 2 : 0), ends);
  return (filled ? outline.Covered(0) : 0) + (stroked ? outline.Covered(half_stroke) : 0) +
         outline.Steps((filled ? 1 : 0) + (stroked ? 2 : 0), half_stroke, ends);
}

// What drawing the figure would cost beyond the bounds, at the shape where it first does.
std::string TooCostly(const SourceFile& file, const pugi::xml_node& svg, const Scale& scale, double most_steps,
                      const std::string& drawn, double& most_edges) {
  if (file.text().size() > kMostBytes) {
    return Concat(file.name(), ": a picture of more than ", kMostBytes, " bytes is left blank");
  }
  std::size_t segments = 0;
  std::size_t shapes = 0;
  double steps = 0;
  const auto at = [&](const pugi::xml_node& element, const std::string& what) {
    const std::ptrdiff_t offset = element.offset_debug();
    return Concat(file.name(), ':', offset < 0 ? 1 : file.LineAt(static_cast<std::size_t>(offset)), ": ", what,
                  " is left blank");
  };
  for (pugi::xml_node element = svg.first_child(); element && element != svg;) {
    if (const auto outline = ShapeSegments(element)) {
      segments += *outline;
      if (++shapes > kMostShapes) return at(element, Concat("a picture of more than ", kMostShapes, " shapes"));
      if (*outline > kMostSegmentsInAShape) {
        return at(element, Concat("a shape of more than ", kMostSegmentsInAShape, " segments"));
      }
      if (segments > kMostSegments) return at(element, Concat("a picture of more than ", kMostSegments, " segments"));
      double edges = 0;
      steps += DrawingSteps(element, scale, edges);
      most_edges = std::max(most_edges, edges);
      if (!(steps <= most_steps)) {
        return at(element,
                  Concat("a picture of more than ", static_cast<std::size_t>(most_steps), " steps to draw", drawn));
      }
      if (!(edges <= kMostEdgesInAShape)) {
        return at(element, Concat("a shape of more than ", static_cast<std::size_t>(kMostEdgesInAShape),
                                  " edges to draw", drawn));
      }
    }
    // Through the whole tree, without a call for each level.
    if (element.first_child()) {
      element = element.first_child();
      continue;
    }
    while (element != svg && !element.next_sibling()) element = element.parent();
    if (element != svg) element = element.next_sibling();
  }
  return "";
}

// An SVG file as read: its elements, and its size in pixels and in its own units.
struct Svg {
  pugi::xml_document document;
  pugi::xml_node svg;
  Size size;
  Size units;
};

void Read(const SourceFile& file, Svg& read) {
  const pugi::xml_parse_result result = read.document.load_buffer(file.text().data(), file.text().size());
  if (!result) {
    throw ContentError({file.name(), file.LineAt(static_cast<std::size_t>(result.offset))}, result.description());
  }
  read.svg = read.document.child("svg");
  Rect view;
  std::istringstream(ReplaceAll(read.svg.attribute("viewBox").value(), ",", " ")) >> view.x >> view.y >> view.w >>
      view.h;
  read.size = {Pixels(read.svg.attribute("width").value()).value_or(view.w),
               Pixels(read.svg.attribute("height").value()).value_or(view.h)};
  if (read.size.w <= 0 || read.size.h <= 0)
    throw ContentError({file.name(), 1}, "<svg> needs a width and a height, or a viewBox");
  read.units = {view.w > 0 ? view.w : read.size.w, view.h > 0 ? view.h : read.size.h};
}

// What drawing `part` of the picture at `drawn` pixels costs.
PictureCost CostAt(const SourceFile& file, const Svg& read, Size drawn, const Rect& part, double most_steps,
                   const std::string& told) {
  const Scale scale{drawn.w / (part.w * read.units.w), drawn.h / (part.h * read.units.h), drawn, read.units};
  PictureCost cost;
  cost.too_costly = TooCostly(file, read.svg, scale, most_steps, told, cost.edges);
  return cost;
}

}  // namespace

PictureFile ReadSvg(const SourceFile& file) {
  Svg read;
  Read(file, read);
  const PictureCost cost = CostAt(file, read, read.size, {0, 0, 1, 1}, kMostDrawingSteps, "");
  return {read.size, cost.too_costly, cost.edges};
}

std::function<PictureCost(Size drawn, const Rect& part)> MeasureWhenDrawnLarger(std::string file,
                                                                                const PictureFile& read) {
  struct Measured {
    std::mutex mutex;
    // The scale to the declared size that the whole picture has been found to draw at within the bounds, and the
    // edges that it is laid in so, which are as many or more than at any smaller scale.
    double passed = 1;
    double edges = 0;
  };
  auto measured = std::make_shared<Measured>();
  measured->edges = read.edges;
  return [file = std::move(file), declared = read.size, measured](Size drawn, const Rect& part) {
    const double scale = std::max(drawn.w / (part.w * declared.w), drawn.h / (part.h * declared.h));
    {
      const std::lock_guard lock(measured->mutex);
      if (!(scale > measured->passed)) return PictureCost{"", measured->edges};
    }
    PictureCost cost;
    try {
      const SourceFile source(file);
      Svg svg;
      Read(source, svg);
      cost = CostAt(source, svg, drawn, part, kMostDrawingStepsWhenLarger,
                    Concat(" at ", static_cast<long>(std::lround(drawn.w)), "x",
                           static_cast<long>(std::lround(drawn.h)), " pixels"));
    } catch (const ContentError&) {
      // What cannot be read now is not drawn either.
      return PictureCost{};
    }
    if (cost.too_costly.empty() && part == Rect{0, 0, 1, 1}) {
      const std::lock_guard lock(measured->mutex);
      if (scale > measured->passed) {
        measured->passed = scale;
        measured->edges = std::max(measured->edges, cost.edges);
      }
    }
    return cost;
  };
}

PictureFile ReadPng(const SourceFile& file) {
  const std::string_view bytes = file.text();
  if (!bytes.starts_with(kPngStart) || bytes.size() < kPngStart.size() + 2 * kPngNumberBytes) {
    throw ContentError({file.name()}, "not a PNG picture");
  }
  const Size size{BigEndian(bytes.substr(kPngStart.size(), kPngNumberBytes)),
                  BigEndian(bytes.substr(kPngStart.size() + kPngNumberBytes, kPngNumberBytes))};
  if (size.w * size.h <= static_cast<double>(kMostPngPixels)) return {size, "", 0};
  return {size, Concat(file.name(), ": a picture of more than ", kMostPngPixels, " pixels is left blank"), 0};
}

}  // namespace curio::storage
