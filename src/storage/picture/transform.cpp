#include "storage/picture/transform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>

#include "base/svg_numbers.h"
#include "storage/picture/bounds.h"

namespace curio::storage::picture {
namespace {

// The transform functions, found by their names wherever they begin, as the picture library found them, and the
// counts of numbers that each is read with as the SVG means it; any other count is read otherwise. The drawing finds a
// name only where a function starts, after spaces and commas, and takes each number up to the first that is not one.
struct TransformFunction {
  std::string_view name;
  std::array<bool, 7> takes;
};
constexpr TransformFunction kTransformFunctions[] = {
    {"matrix", {false, false, false, false, false, false, true}},
    {"translate", {false, true, true}},
    {"scale", {false, true, true}},
    {"rotate", {false, true, false, true}},
    {"skewX", {false, true}},
    {"skewY", {false, true}},
};

}  // namespace

double Stretch(const Transform& transform) {
  const double squares =
      transform.a * transform.a + transform.b * transform.b + transform.c * transform.c + transform.d * transform.d;
  const double area = transform.a * transform.d - transform.b * transform.c;
  return std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * area * area))) / 2);
}

bool Compose(std::string_view text, Transform& transform) {
  bool as_meant = true;
  for (std::size_t at = 0; at < text.size();) {
    const TransformFunction* function = nullptr;
    for (const TransformFunction& each : kTransformFunctions) {
      if (text.substr(at).starts_with(each.name)) function = &each;
    }
    if (function == nullptr) {
      ++at;
      continue;
    }
    const std::size_t open = text.find('(', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
    if (close == std::string_view::npos) return false;
    std::array<double, 6> n{};
    std::size_t count = 0;
    Numbers numbers(text.substr(open + 1, close - open - 1));
    while (!numbers.AtEnd()) {
      if (!numbers.NumberNext()) {
        numbers.Pass();
        continue;
      }
      const double number = numbers.Next();
      if (count < n.size()) n[count] = number;
      ++count;
    }
    at = close + 1;
    if (count >= function->takes.size() || !function->takes[count]) {
      as_meant = false;
      continue;
    }
    const std::string_view name = function->name;
    Transform next;
    if (name == "matrix") {
      next = {n[0], n[1], n[2], n[3], n[4], n[5]};
    } else if (name == "translate") {
      next.tx = n[0];
      next.ty = count > 1 ? n[1] : 0;
    } else if (name == "scale") {
      next.a = n[0];
      next.d = count > 1 ? n[1] : n[0];
    } else if (name == "rotate") {
      const double angle = n[0] * kPi / 180;
      const Transform turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
      next = count > 1 ? Transform{1, 0, 0, 1, n[1], n[2]} * turn * Transform{1, 0, 0, 1, -n[1], -n[2]} : turn;
    } else if (name == "skewX") {
      next.c = std::tan(n[0] * kPi / 180);
    } else {
      next.b = std::tan(n[0] * kPi / 180);
    }
    transform = transform * next;
  }
  return as_meant;
}

Vec2 Enlarged(std::string_view transform, Vec2 scale) {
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
    } else if (name == "skewX" || name == "skewY") {
      // A skew stretches the other axis by as much as it leans it.
      const double lean = std::hypot(1.0, std::tan(numbers.Next() * kPi / 180));
      scale = name == "skewX" ? Vec2{scale.x, scale.y * lean} : Vec2{scale.x * lean, scale.y};
    }
    at = close + 1;
  }
  return scale;
}

}  // namespace curio::storage::picture
