#pragma once

#include <string>

#include "base/geometry.h"
#include "desktop/draw/bitmap.h"

namespace curio::desktop {

// An SVG or PNG file drawn to fill exactly `size`, whatever its own proportions. Empty if it cannot be read. Only
// `part` of it is drawn, in fractions of its width and height.
Bitmap LoadPictureFile(const std::string& file, PixelSize size, const Rect& part = {0, 0, 1, 1});

// Makes the file's folder if need be. Throws on failure.
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace curio::desktop
