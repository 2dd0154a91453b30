#pragma once

#include <string>

#include "desktop/draw/bitmap.h"

namespace curio::desktop {

// An SVG or PNG file drawn to fill exactly `size`, whatever its own proportions. Empty if it cannot be read.
Bitmap LoadPictureFile(const std::string& file, PixelSize size);

// Makes the file's folder if need be. Throws on failure.
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace curio::desktop
