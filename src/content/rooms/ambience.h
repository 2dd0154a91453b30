#pragma once

#include "engine/scene/object.h"

// The small movements that keep a painting alive. An object of a layout asks for one by the ending of its name:
// "_flicker" (a flame's light), "_pulse" (a slow glow), "_drift" (mist), "_wander" (a firefly), "_sway" (what hangs),
// "_bob" (what floats) or "_breathe" (a figure). Each moves about the place that the layout gave it.
namespace curio::content {

// Both take the object with all below it.
void StartAmbience(const Object& root);
void StopAmbience(const Object& root);

}  // namespace curio::content
