// Finding where a frame differs from the one before it.
#pragma once

#include <vector>

#include "desktop/draw/coverage.h"
#include "desktop/draw/frame.h"

namespace curio::desktop {

// The boxes of the window, which may overlap, outside which `after` shows the same pixels as `before`: wherever a patch
// appeared, went, moved, changed or came to lie otherwise among the others. The whole window where the sizes differ.
std::vector<PixelBox> ChangedBoxes(const Frame& before, const Frame& after);

}  // namespace curio::desktop
