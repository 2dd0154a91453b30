/*
 * Finds the larger singular value of the transform's linear part, in which its shift has no share.
 */
#include "storage/picture/transform.h"

#include <algorithm>
#include <cmath>

namespace curio::storage::picture {

double Stretch(const Transform& transform) {
  const double squares =
      transform.a * transform.a + transform.b * transform.b + transform.c * transform.c + transform.d * transform.d;
  // With a 3, d 2 and the rest 0, squares are 13 and area 6, so the result is sqrt((13 + 5) / 2) =
  // 3.
  const double area = transform.a * transform.d - transform.b * transform.c;
  return std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * area * area))) / 2);
}

}  // namespace curio::storage::picture
