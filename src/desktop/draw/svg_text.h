#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/picture_source.h"

// What is read of an SVG file's text before it is drawn in bands: its opening tag's attributes, and where its shapes
// stand.
namespace curio::desktop {

// The value of the opening tag's attribute `name`, or an empty text where it has none.
std::string Attribute(const std::string& tag, const std::string& name);

// The shapes of a file, each as the bytes of `text`, which is the file from `offset` on. None if any of them is not an
// opening tag of that text, in the order of the text, as of a file changed since it was measured: its bands then lay
// every shape.
std::vector<ShapeRows> ShapesIn(const std::string& text, std::size_t offset, const std::vector<ShapeRows>& shapes);

}  // namespace curio::desktop
