#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/scene/object.h"

namespace curio {

// A part that a count must leave in sight: a button, text or icon shown under `root`, and its box in screen units.
struct CountObstacle {
  Object object;
  Rect box;
  Object root;
};

// What a count must leave in sight under `root`, in screen units; what a crop hides of a part is left out.
void CollectParts(const Object& root, std::vector<CountObstacle>& parts);

// What the count tells of, which it may start over: the button pressed or the picture at the point where it is told,
// and a picture with the group that it stands in when the group has no buttons, such as an amount's icon and number
// or a cell's picture and count. A text there is no source: the count passes beside it.
std::vector<Object> SourcesAt(Vec2 point, const std::vector<CountObstacle>& parts);

// Whether the object lies in the group, below `root`.
bool IsWithin(Object object, const Object& group, const Object& root);

}  // namespace curio
