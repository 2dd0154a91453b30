// An SVG picture's transforms, as its reading takes them, once, for its measure and its drawing alike.
#pragma once

#include <string_view>

#include "engine/scene/transform.h"

namespace curio {

// Composes the list of transform functions after `transform`, each function after those before it, as an attribute or
// a style writes them: a style's angles may be in `deg`, `rad`, `grad` or `turn`, its lengths in `px` and a scale in
// percent. False, leaving `transform` as it was, where the list is read otherwise than SVG means it: a function that
// it does not know, given a count of numbers that it does not take or anything else between its brackets, or not
// closed; the reading leaves such a transform out whole, as SVG leaves out a value that it cannot read, and tells it.
bool ComposeTransformList(std::string_view text, Transform& transform);

}  // namespace curio
