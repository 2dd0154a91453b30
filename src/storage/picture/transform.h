#pragma once

#include <string_view>

#include "base/geometry.h"
#include "engine/scene/transform.h"

namespace curio::storage::picture {

// The most that a transform lengthens any line.
double Stretch(const Transform& transform);

// Composes the transform after `transform`, each function after those before it, as the drawing applies them. False
// if it is read otherwise than the SVG means: a function given a count of numbers that it does not take, or one not
// closed. The drawing draws nothing of an element whose transform it cannot read.
bool Compose(std::string_view text, Transform& transform);

// How much a transform enlarges what it draws, across and down, beyond `scale`, as its drawing is estimated.
Vec2 Enlarged(std::string_view transform, Vec2 scale);

}  // namespace curio::storage::picture
