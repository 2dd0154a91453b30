// The rasterizer proper: drawing a box of the window a row at a time, each stretch of a row from the topmost layer that
// is opaque all along it, so that what lies under that layer is never drawn.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "desktop/draw/pixel_view.h"
#include "desktop/draw/shapes.h"

namespace curio::desktop {

// A shape that a box is drawn from, and whether it covers the same pixels in each of its rows, as an upright rectangle
// does: those of its box.
struct BoxLayer {
  const Shape* shape;
  bool upright;
};

// A shape's span in a row.
struct RowLayer {
  const Shape* shape;
  int first;
  int end;
};

// A stretch of a row, and the layer of the row that it is drawn from, as all under it is hidden there: `kFromFloor`
// where none is opaque, from black or from the backdrop that the row is drawn over.
struct Stretch {
  int left;
  int right;
  std::size_t first;
};

// What one thread keeps from box to box and from row to row.
struct Scratch {
  std::vector<Pixel> buffer;
  std::vector<BoxLayer> layers;
  std::vector<RowLayer> row_layers;
  std::vector<Stretch> open;
  std::vector<Stretch> left_open;
  std::vector<Stretch> stretches;
};

// Draws all layers of a box a row at a time, each stretch of a row from the topmost shape that is opaque all along it,
// and where none is, over black or over the pixels of `floor`.
void DrawBox(std::span<const Shape> shapes, const PixelBox& box, const PixelView& target, Scratch& scratch,
             const PixelView* floor = nullptr);

}  // namespace curio::desktop
