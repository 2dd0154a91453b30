#pragma once

#include "engine/scene/transform.h"

namespace curio::storage::picture {

// The most that a transform lengthens any line.
double Stretch(const Transform& transform);

}  // namespace curio::storage::picture
