// An SVG picture's transforms, as its measure and its drawing both read them.
#pragma once

#include <string_view>

#include "engine/scene/transform.h"

namespace curio {

// Composes the list of transform functions after `transform`, each function after those before it. False if it is read
// otherwise than the SVG means: a function given a count of numbers that it does not take, or one not closed; the
// drawing draws nothing of an element whose transform reads so, and the measure lets it reach anywhere.
bool ComposeTransformList(std::string_view text, Transform& transform);

}  // namespace curio
