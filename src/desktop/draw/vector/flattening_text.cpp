#include "desktop/draw/vector/flattening_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "desktop/draw/vector/outline.h"

namespace curio::desktop::vector {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == ','; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the numbers and flags of path data and of points lists, each after any whitespace and commas.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Whether anything but whitespace and commas is left.
  bool More() {
    while (at_ < text_.size() && IsSeparator(text_[at_])) ++at_;
    return at_ < text_.size();
  }
  bool AtNumber() {
    if (!More()) return false;
    const char c = text_[at_];
    return IsDigit(c) || c == '.' || c == '-' || c == '+';
  }
  // The next character. Only after More has answered that there is one.
  char Next() { return text_[at_++]; }

  // Numbers may follow each other with no separator where that is unambiguous: "1.5.5-2" is 1.5, .5 and -2.
  bool Number(double& number) {
    if (!More()) return false;
    std::size_t end = at_;
    const auto digits = [&] {
      const std::size_t begin = end;
      while (end < text_.size() && IsDigit(text_[end])) ++end;
      return end > begin;
    };
    if (text_[end] == '+' || text_[end] == '-') ++end;
    const bool whole = digits();
    bool fraction = false;
    if (end < text_.size() && text_[end] == '.') {
      ++end;
      fraction = digits();
    }
    if (!whole && !fraction) return false;
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
      const std::size_t mantissa_end = end++;
      if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
      if (!digits()) end = mantissa_end;
    }
    // The standard reading takes no plus sign.
    const char* first = text_.data() + at_ + (text_[at_] == '+' ? 1 : 0);
    const char* last = text_.data() + end;
    const auto [stop, error] = std::from_chars(first, last, number);
    if (error != std::errc() || stop != last) return false;
    at_ = end;
    return true;
  }

  // A flag is one character, 0 or 1, so that flags may be packed: "1010" is two flags and the number 10.
  bool Flag(bool& flag) {
    if (!More() || (text_[at_] != '0' && text_[at_] != '1')) return false;
    flag = Next() == '1';
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Draws an arc of SVG path data from `from` to `to`: finds the centre and the angles of the ellipse through the two
// points that has the radii given, scaled up as much as it needs to reach from one to the other.
void ArcTo(Outline& outline, Vec2 from, double rx, double ry, double degrees, bool large, bool sweep, Vec2 to) {
  if (from == to) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0) {
    outline.LineTo(to);
    return;
  }
  const double rotation = Radians(degrees);
  const double cos = std::cos(rotation);
  const double sin = std::sin(rotation);
  // Half the way from `to` to `from`, along the ellipse's own axes.
  const Vec2 half = (from - to) / 2;
  const double x1 = cos * half.x + sin * half.y;
  const double y1 = -sin * half.x + cos * half.y;
  const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  if (reach > 1) {
    rx *= std::sqrt(reach);
    ry *= std::sqrt(reach);
  }
  const double across = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double factor = std::sqrt(std::max(0.0, (rx * rx * ry * ry - across) / across));
  if (large == sweep) factor = -factor;
  // The centre, along the ellipse's axes from the middle of the two points, then in the shape's units.
  const double cx1 = factor * rx * y1 / ry;
  const double cy1 = -factor * ry * x1 / rx;
  const Vec2 middle = (from + to) / 2;
  const Ellipse ellipse{{cos * cx1 - sin * cy1 + middle.x, sin * cx1 + cos * cy1 + middle.y}, rx, ry, rotation};
  const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  const double end = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
  double turn = end - start;
  if (sweep && turn < 0) turn += 2 * kPi;
  if (!sweep && turn > 0) turn -= 2 * kPi;
  outline.ArcTo(ellipse, start, turn, to);
}

// How many numbers a command of path data takes, -1 for none that there is.
int Arity(char command) {
  switch (command) {
    case 'Z':
      return 0;
    case 'H':
    case 'V':
      return 1;
    case 'M':
    case 'L':
    case 'T':
      return 2;
    case 'S':
    case 'Q':
      return 4;
    case 'C':
      return 6;
    case 'A':
      return 7;
    default:
      return -1;
  }
}

struct Pen {
  Outline outline;
  // In the shape's units: the current point, where the current part began, and the last control point of the command
  // before, which S and T reflect.
  Vec2 current;
  Vec2 start;
  Vec2 control;
  // The command before, in upper case; none before the first.
  char previous = 0;
};

// Reads the numbers of one command and draws it. Draws nothing and answers false if they are not all there.
bool Draw(char command, Reader& reader, Pen& pen) {
  const char upper = command >= 'a' && command <= 'z' ? static_cast<char>(command - 'a' + 'A') : command;
  const int arity = Arity(upper);
  if (arity < 0) return false;
  double n[7];
  for (int i = 0; i < arity; ++i) {
    bool flag = false;
    if (upper == 'A' && (i == 3 || i == 4)) {
      if (!reader.Flag(flag)) return false;
      n[i] = flag ? 1 : 0;
    } else if (!reader.Number(n[i])) {
      return false;
    }
  }
  const bool relative = command != upper;
  const Vec2 from = pen.current;
  const auto point = [&](int i) { return relative ? Vec2{n[i], n[i + 1]} + from : Vec2{n[i], n[i + 1]}; };
  // What S and T take as their first control point: the last one reflected, after a curve of their kind.
  const auto reflected = [&](char kind1, char kind2) {
    return pen.previous == kind1 || pen.previous == kind2 ? from * 2 - pen.control : from;
  };
  Vec2 to = from;
  switch (upper) {
    case 'M':
      to = pen.start = point(0);
      pen.outline.MoveTo(to);
      break;
    case 'L':
      to = point(0);
      pen.outline.LineTo(to);
      break;
    case 'H':
      to.x = relative ? from.x + n[0] : n[0];
      pen.outline.LineTo(to);
      break;
    case 'V':
      to.y = relative ? from.y + n[0] : n[0];
      pen.outline.LineTo(to);
      break;
    case 'C':
      pen.control = point(2);
      to = point(4);
      pen.outline.CubicTo(point(0), pen.control, to);
      break;
    case 'S': {
      const Vec2 control1 = reflected('C', 'S');
      pen.control = point(0);
      to = point(2);
      pen.outline.CubicTo(control1, pen.control, to);
      break;
    }
    case 'Q':
      pen.control = point(0);
      to = point(2);
      pen.outline.QuadTo(pen.control, to);
      break;
    case 'T':
      pen.control = reflected('Q', 'T');
      to = point(0);
      pen.outline.QuadTo(pen.control, to);
      break;
    case 'A':
      to = point(5);
      ArcTo(pen.outline, from, n[0], n[1], n[2], n[3] != 0, n[4] != 0, to);
      break;
    case 'Z':
      pen.outline.Close();
      to = pen.start;
      break;
  }
  pen.current = to;
  pen.previous = upper;
  return true;
}

}  // namespace

Lines FlattenPath(std::string_view data, const Transform& to_pixels) {
  Pen pen{Outline(to_pixels)};
  Reader reader(data);
  char command = 0;
  while (reader.More()) {
    if (reader.AtNumber()) {
      // A command takes as many groups of numbers as follow it; a moveto's later ones are linetos.
      if (command == 0 || command == 'Z' || command == 'z') break;
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
    } else {
      command = reader.Next();
      if (pen.previous == 0 && command != 'M' && command != 'm') break;
    }
    if (!Draw(command, reader, pen)) break;
  }
  return pen.outline.Take();
}

Lines FlattenRect(double x, double y, double width, double height, std::optional<double> rx, std::optional<double> ry,
                  const Transform& to_pixels) {
  if (!(width > 0 && height > 0)) return {};
  // A negative radius counts as none given, and one given alone serves for both.
  const auto given = [](std::optional<double> radius) { return radius && *radius >= 0 ? radius : std::nullopt; };
  rx = given(rx);
  ry = given(ry);
  const double corner_x = std::min(rx.value_or(ry.value_or(0)), width / 2);
  const double corner_y = std::min(ry.value_or(rx.value_or(0)), height / 2);
  const double right = x + width;
  const double bottom = y + height;
  Outline outline(to_pixels);
  if (corner_x <= 0 || corner_y <= 0) {
    outline.MoveTo({x, y});
    outline.LineTo({right, y});
    outline.LineTo({right, bottom});
    outline.LineTo({x, bottom});
  } else {
    const auto corner = [&](double cx, double cy) { return Ellipse{{cx, cy}, corner_x, corner_y}; };
    outline.MoveTo({x + corner_x, y});
    outline.LineTo({right - corner_x, y});
    outline.ArcTo(corner(right - corner_x, y + corner_y), -kPi / 2, kPi / 2, {right, y + corner_y});
    outline.LineTo({right, bottom - corner_y});
    outline.ArcTo(corner(right - corner_x, bottom - corner_y), 0, kPi / 2, {right - corner_x, bottom});
    outline.LineTo({x + corner_x, bottom});
    outline.ArcTo(corner(x + corner_x, bottom - corner_y), kPi / 2, kPi / 2, {x, bottom - corner_y});
    outline.LineTo({x, y + corner_y});
    outline.ArcTo(corner(x + corner_x, y + corner_y), kPi, kPi / 2, {x + corner_x, y});
  }
  outline.Close();
  return outline.Take();
}

Lines FlattenEllipse(double cx, double cy, double rx, double ry, const Transform& to_pixels) {
  if (!(rx > 0 && ry > 0)) return {};
  Outline outline(to_pixels);
  outline.MoveTo({cx + rx, cy});
  outline.ArcTo({{cx, cy}, rx, ry}, 0, 2 * kPi, {cx + rx, cy});
  outline.Close();
  return outline.Take();
}

Lines FlattenPoints(std::string_view points, bool closed, const Transform& to_pixels) {
  Outline outline(to_pixels);
  Reader reader(points);
  int count = 0;
  double x = 0;
  double y = 0;
  while (reader.Number(x) && reader.Number(y)) {
    if (count++ == 0) {
      outline.MoveTo({x, y});
    } else {
      outline.LineTo({x, y});
    }
  }
  if (closed) {
    if (count < 2) return {};
    outline.Close();
  }
  return outline.Take();
}

Lines FlattenLine(Vec2 from, Vec2 to, const Transform& to_pixels) {
  Outline outline(to_pixels);
  outline.MoveTo(from);
  outline.LineTo(to);
  return outline.Take();
}

}  // namespace curio::desktop::vector
