#include "engine/svg/document.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace curio::svg {
namespace {

using Kind = PathPiece::Kind;

// How many numbers a piece of each kind keeps: its end point's two, then those of its controls.
std::size_t NumbersOf(Kind kind) {
  switch (kind) {
    case Kind::kQuad:
      return 4;
    case Kind::kCubic:
      return 6;
    case Kind::kArc:
      return 5;
    case Kind::kMove:
    case Kind::kLine:
    case Kind::kClose:
      break;
  }
  return 2;
}

// The byte that begins each piece: its kind, its arc's flags, and whether its numbers are kept as floats.
constexpr unsigned char kKindBits = 0x7;
constexpr unsigned char kLargeArc = 0x8;
constexpr unsigned char kSweep = 0x10;
constexpr unsigned char kFloats = 0x20;

Kind KindOf(unsigned char head) { return static_cast<Kind>(head & kKindBits); }

// The bytes of the numbers of the piece that begins with `head`.
std::size_t NumberBytes(unsigned char head) {
  return NumbersOf(KindOf(head)) * ((head & kFloats) != 0 ? sizeof(float) : sizeof(double));
}

// Whether a float holds the number exactly, so that it comes back from one as it was, to its last bit.
bool HeldByAFloat(double number) {
  return std::abs(number) <= std::numeric_limits<float>::max() &&
         static_cast<double>(static_cast<float>(number)) == number;
}

// Adds the first `count` of the numbers to the bytes, each as a `Number`.
template <typename Number>
void Put(const double* numbers, std::size_t count, std::vector<unsigned char>& bytes) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto kept = static_cast<Number>(numbers[i]);
    unsigned char number[sizeof kept];
    std::memcpy(number, &kept, sizeof kept);
    bytes.insert(bytes.end(), number, number + sizeof kept);
  }
}

// Reads `count` numbers, each a `Number`, from the bytes at `at`.
template <typename Number>
void Take(const unsigned char* at, std::size_t count, double* numbers) {
  for (std::size_t i = 0; i < count; ++i) {
    Number kept{};
    std::memcpy(&kept, at + i * sizeof kept, sizeof kept);
    numbers[i] = kept;
  }
}

}  // namespace

Path::Path(std::initializer_list<PathPiece> pieces) {
  for (const PathPiece& piece : pieces) push_back(piece);
}

void Path::push_back(const PathPiece& piece) {
  const double numbers[] = {piece.to.x,       piece.to.y,       piece.control1.x,
                            piece.control1.y, piece.control2.x, piece.control2.y};
  const std::size_t count = NumbersOf(piece.kind);
  const bool floats = std::all_of(numbers, numbers + count, HeldByAFloat);
  bytes_.push_back(static_cast<unsigned char>(piece.kind) | (piece.large_arc ? kLargeArc : 0) |
                   (piece.sweep ? kSweep : 0) | (floats ? kFloats : 0));
  if (floats) {
    Put<float>(numbers, count, bytes_);
  } else {
    Put<double>(numbers, count, bytes_);
  }
  ++size_;
}

PathPiece Path::Iterator::operator*() const {
  const unsigned char head = *at_;
  const Kind kind = KindOf(head);
  double numbers[6] = {};
  if ((head & kFloats) != 0) {
    Take<float>(at_ + 1, NumbersOf(kind), numbers);
  } else {
    Take<double>(at_ + 1, NumbersOf(kind), numbers);
  }
  return {kind,
          (head & kLargeArc) != 0,
          (head & kSweep) != 0,
          {numbers[0], numbers[1]},
          {numbers[2], numbers[3]},
          {numbers[4], numbers[5]}};
}

Path::Iterator& Path::Iterator::operator++() {
  at_ += 1 + NumberBytes(*at_);
  return *this;
}

bool Path::operator==(const Path& other) const { return size_ == other.size_ && std::ranges::equal(*this, other); }

std::optional<CentredArc> Centred(Vec2 start, const PathPiece& piece) {
  const Vec2 to = piece.to;
  if (start == to) return std::nullopt;
  double rx = std::abs(piece.control1.x);
  double ry = std::abs(piece.control1.y);
  if (!(rx > 0 && ry > 0) || !std::isfinite(rx) || !std::isfinite(ry)) return std::nullopt;
  const double rotation = Radians(piece.control2.x);
  const double cos = std::cos(rotation);
  const double sin = std::sin(rotation);
  // Half the way from the end to the start, along the ellipse's own axes.
  const Vec2 half = start / 2 - to / 2;
  double x1 = cos * half.x + sin * half.y;
  double y1 = -sin * half.x + cos * half.y;
  // Worked out in units of the longest of these, so that no square of them overflows however large the arc.
  const double unit = std::max({rx, ry, std::abs(x1), std::abs(y1)});
  if (!std::isfinite(unit)) return std::nullopt;
  rx /= unit;
  ry /= unit;
  x1 /= unit;
  y1 /= unit;
  // Radii too short to reach from one end to the other are scaled up until they just do.
  const double reach = (x1 / rx) * (x1 / rx) + (y1 / ry) * (y1 / ry);
  if (reach > 1) {
    rx *= std::sqrt(reach);
    ry *= std::sqrt(reach);
  }
  const double across = (rx * y1) * (rx * y1) + (ry * x1) * (ry * x1);
  double factor = across > 0 ? std::sqrt(std::max(0.0, ((rx * ry) * (rx * ry) - across) / across)) : 0;
  if (!std::isfinite(factor)) factor = 0;
  if (piece.large_arc == piece.sweep) factor = -factor;
  // The centre, along the ellipse's axes from the middle of the two ends, then in the shape's units.
  const double cx1 = factor * rx * y1 / ry;
  const double cy1 = -factor * ry * x1 / rx;
  const Vec2 middle = start / 2 + to / 2;
  CentredArc arc{{(cos * cx1 - sin * cy1) * unit + middle.x, (sin * cx1 + cos * cy1) * unit + middle.y},
                 rx * unit,
                 ry * unit,
                 rotation,
                 0,
                 0};
  arc.from = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
  const double end = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
  double turn = end - arc.from;
  if (piece.sweep && turn < 0) turn += 2 * kPi;
  if (!piece.sweep && turn > 0) turn -= 2 * kPi;
  arc.sweep = turn;
  if (!std::isfinite(arc.centre.x) || !std::isfinite(arc.centre.y) || !std::isfinite(arc.sweep)) return std::nullopt;
  return arc;
}

bool OneColourThroughout(const Document& document) {
  if (document.items.size() != 1 || document.items.front().kind != Item::Kind::kShape) return false;
  const Shape& shape = document.shapes.at(document.items.front().index);
  if (shape.Stroked() || shape.fill.kind != Paint::Kind::kColor || shape.fill.color.alpha * shape.fill_opacity != 1) {
    return false;
  }
  // Its corners in the pixels of its declared size, each where two upright sides meet, one after another.
  const Transform to_pixels = ToPixels(document, document.size) * shape.to_root;
  std::vector<Vec2> corners;
  for (const PathPiece& piece : shape.path) {
    const bool first = corners.empty();
    if ((piece.kind != Kind::kMove) == first ||
        (piece.kind != Kind::kLine && piece.kind != Kind::kMove && piece.kind != Kind::kClose)) {
      return false;
    }
    if (piece.kind != Kind::kClose) corners.push_back(to_pixels.Apply(piece.to));
  }
  if (corners.size() == 5 && corners.back() == corners.front()) corners.pop_back();
  if (corners.size() != 4) return false;
  for (std::size_t at = 0; at < 4; ++at) {
    const Vec2 from = corners[at];
    const Vec2 to = corners[(at + 1) % 4];
    const Vec2 next = corners[(at + 2) % 4];
    // Each side goes across or down, and the next the other way.
    if ((from.x == to.x) == (from.y == to.y) || (from.y == to.y) == (to.y == next.y)) return false;
  }
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  // A pixel of its declared size beyond each side, far more than any rounding of its corners drawn at any size.
  return left <= -1 && top <= -1 && right >= document.size.w + 1 && bottom >= document.size.h + 1;
}

Transform ToPixels(const Document& document, Size size, const Rect& part) {
  const Rect& box = document.view_box;
  if (!(box.w > 0 && box.h > 0 && part.w > 0 && part.h > 0)) return {0, 0, 0, 0, 0, 0};
  // The whole picture's pixels, of which the part drawn fills `size`.
  const double width = size.w / part.w;
  const double height = size.h / part.h;
  double across = width / box.w;
  double down = height / box.h;
  double left = 0;
  double top = 0;
  const Fit& fit = document.fit;
  if (fit.keep_proportions) {
    const double scale = fit.slice ? std::max(across, down) : std::min(across, down);
    const auto offset = [](Fit::Align align, double room) {
      switch (align) {
        case Fit::Align::kMin:
          return 0.0;
        case Fit::Align::kMid:
          return room / 2;
        case Fit::Align::kMax:
          return room;
      }
      return room / 2;
    };
    left = offset(fit.x, width - scale * box.w);
    top = offset(fit.y, height - scale * box.h);
    across = down = scale;
  }
  return {across, 0, 0, down, left - box.x * across - part.x * width, top - box.y * down - part.y * height};
}

}  // namespace curio::svg
