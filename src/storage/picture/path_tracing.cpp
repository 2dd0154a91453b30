#include "storage/picture/path_tracing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "base/svg_numbers.h"
#include "storage/picture/bounds.h"

namespace curio::storage::picture {
namespace {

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

Vec2 Mirrored(Vec2 point, Vec2 around) { return {2 * around.x - point.x, 2 * around.y - point.y}; }

// An arc from `from` to `to` lies on its ellipse, whose radii, turned by `degrees`, are grown as the drawing grows them
// until the ellipse reaches from one point to the other; so it reaches no farther from its points than the ellipse
// across, on whichever side and however far round.
void ReachOfArc(Vec2 from, Vec2 to, double rx, double ry, double degrees, Outline& outline) {
  if (!(rx > 0 && ry > 0)) return;
  const double angle = degrees * kPi / 180;
  const Vec2 half{(from.x - to.x) / 2, (from.y - to.y) / 2};
  const double x = std::cos(angle) * half.x + std::sin(angle) * half.y;
  const double y = -std::sin(angle) * half.x + std::cos(angle) * half.y;
  const double grown = std::sqrt(std::max(1.0, x * x / (rx * rx) + y * y / (ry * ry)));
  // With some room for rounding.
  const double across = 2 * std::max(rx, ry) * grown * 1.001;
  outline.Reach({std::min(from.x, to.x) - across, std::min(from.y, to.y) - across});
  outline.Reach({std::max(from.x, to.x) + across, std::max(from.y, to.y) + across});
}

}  // namespace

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

void TracePath(std::string_view data, Outline& outline) {
  Numbers numbers(data);
  Vec2 at{};
  Vec2 start{};
  // The last control point of a curve, which a smooth one of its kind mirrors; and as the picture library kept it,
  // which it mirrored after a curve of either kind. The outline is taken to reach there too, conservatively, though the
  // drawing mirrors a control point only after a curve of the same kind.
  Vec2 control{};
  Vec2 drawn_control{};
  const auto curved = [](char kind) { return kind == 'c' || kind == 's' || kind == 'q' || kind == 't'; };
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
        control = drawn_control = point();
        to = point();
        outline.Segment(at, {first, control, to});
        break;
      }
      case 's': {
        const Vec2 first = last == 'c' || last == 's' ? Mirrored(control, at) : at;
        outline.Reach(curved(last) ? Mirrored(drawn_control, at) : at);
        control = drawn_control = point();
        to = point();
        outline.Segment(at, {first, control, to});
        break;
      }
      case 'q':
        control = drawn_control = point();
        to = point();
        outline.Segment(at, {control, to});
        break;
      case 't':
        control = last == 'q' || last == 't' ? Mirrored(control, at) : at;
        drawn_control = curved(last) ? Mirrored(drawn_control, at) : at;
        outline.Reach(drawn_control);
        to = point();
        outline.Segment(at, {control, to});
        break;
      case 'a': {
        const double rx = std::abs(numbers.Next());
        const double ry = std::abs(numbers.Next());
        const double turned = numbers.Next();
        const double large = numbers.Flag();
        numbers.Flag();
        to = point();
        ReachOfArc(at, to, rx, ry, turned, outline);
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

void TraceBox(double x, double y, double width, double height, Outline& outline) {
  outline.Begin({x, y});
  outline.Segment({x, y}, {{x + width, y}});
  outline.Segment({x + width, y}, {{x + width, y + height}});
  outline.Segment({x + width, y + height}, {{x, y + height}});
  outline.Segment({x, y + height}, {{x, y}});
  outline.Close();
}

}  // namespace curio::storage::picture
