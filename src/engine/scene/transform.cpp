/*
 * Builds, combines, inverts and measures affine maps. In a product the right-hand map acts first,
 * so its origin goes through the left-hand one.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace curio {

Transform Transform::Of(Vec2 position, Vec2 scale, double angle) {
  if (angle == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

// Each side adds its extent along an axis whatever its sign, hence the absolute values: a quarter
// turn makes a box of 4 by 2 one of 2 by 4.
Rect Transform::Bounds(Rect rect) const {
  const Vec2 centre = Apply(rect.Center());
  return Rect::Centered({std::abs(a * rect.w) + std::abs(c * rect.h), std::abs(b * rect.w) + std::abs(d * rect.h)},
                        centre);
}

double Transform::GreatestStretch() const {
  // The sum of the squared singular values, whose product is `area` squared. Scales 3 and 2 give
  // 13 and 6, then (13 + 5) / 2 = 9, so 3. The clamp catches rounding below zero when both are
  // equal.
  const double squares = a * a + b * b + c * c + d * d;
  const double area = a * d - b * c;
  return std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * area * area))) / 2);
}

std::optional<Transform> Transform::Inverse() const {
  const double det = a * d - b * c;
  if (det == 0) return std::nullopt;
  return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  const Vec2 origin = outer.Apply({inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace curio
