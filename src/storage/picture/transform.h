#pragma once

#include <string_view>

#include "base/geometry.h"
#include "engine/scene/transform.h"

namespace curio::storage::picture {

// The most that a transform lengthens any line.
double Stretch(const Transform& transform);

// How much a transform enlarges what it draws, across and down, beyond `scale`, as its drawing is estimated.
Vec2 Enlarged(std::string_view transform, Vec2 scale);

}  // namespace curio::storage::picture
