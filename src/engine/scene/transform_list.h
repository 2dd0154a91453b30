// An SVG picture's transforms, as its reading takes them, once, for its measure and its drawing alike.
#pragma once

#include <string_view>

#include "engine/scene/transform.h"

namespace curio {

// Composes the list of transform functions after `transform`, each function after those before it. False if it is read
// otherwise than the SVG means: a function given a count of numbers that it does not take, or one not closed; the
// reading leaves such a transform out whole, as SVG leaves out a value that it cannot read, and tells it.
bool ComposeTransformList(std::string_view text, Transform& transform);

}  // namespace curio
