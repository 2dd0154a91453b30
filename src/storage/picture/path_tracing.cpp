#include "storage/picture/path_tracing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "storage/picture/bounds.h"
#include "storage/picture/numbers.h"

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

void TraceBox(double x, double y, double width, double height, Outline& outline) {
  outline.Begin({x, y});
  outline.Segment({x, y}, {{x + width, y}});
  outline.Segment({x + width, y}, {{x + width, y + height}});
  outline.Segment({x + width, y + height}, {{x, y + height}});
  outline.Segment({x, y + height}, {{x, y}});
  outline.Close();
}

}  // namespace curio::storage::picture
