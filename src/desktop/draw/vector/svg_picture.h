// The program's own drawing of SVG pictures: a picture's document, read once, laid shape by shape in its order.
#pragma once

#include <cstddef>
#include <functional>

#include "desktop/draw/pixel_view.h"
#include "engine/scene/transform.h"
#include "engine/svg/document.h"

namespace curio::desktop::vector {

// Whether a drawing lays the document's shape of this index.
using ShapeFilter = std::function<bool(std::size_t shape)>;

// Draws the document over the rows from `top` up to `bottom` of `target`, a band of its pixels, its root's units
// mapped to the pixels of `target` by `root_to_pixels`: each shape that `lays` lets through, every shape where it is
// empty, filled then stroked, and each layer laid as one over what is below it, faded by its opacity. Whatever the
// band, each pixel of it comes out as it does in a drawing of every row. Throws only what allocating memory throws.
void DrawSvg(const svg::Document& document, const Transform& root_to_pixels, const PixelView& target, int top,
             int bottom, const ShapeFilter& lays = {});

}  // namespace curio::desktop::vector
