#include "storage/picture/transform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>

#include "base/svg_numbers.h"
#include "storage/picture/bounds.h"

namespace curio::storage::picture {

double Stretch(const Transform& transform) {
  const double squares =
      transform.a * transform.a + transform.b * transform.b + transform.c * transform.c + transform.d * transform.d;
  const double area = transform.a * transform.d - transform.b * transform.c;
  return std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * area * area))) / 2);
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
