#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "desktop/draw/bitmap.h"
#include "engine/picture_source.h"

namespace curio::desktop {

// An SVG picture, from the document that its file was read into, or a PNG file, drawn to fill exactly `size`, whatever
// its own proportions. Empty if it cannot be read or drawn: a drawing that fails in any way leaves the picture blank,
// and tells so once at its file. Only `part` of it is drawn, in fractions of its width and height. `edges` is the most
// that any one of an SVG's shapes is laid in, as estimated, which each band of a large picture builds as it is drawn:
// bands that would hold too many together are drawn fewer at a time, and come out the same. `steps` is its drawing as
// estimated, in steps of about the time that laying a pixel takes: a costly picture is drawn in bands of few steps
// each, so that one given up, by the threads that draw it, ends soon, after the bands under way. `shapes`, of an SVG
// file as it was measured, tells where each of its document's shapes may draw, by their index: each band then lays only
// those that reach its rows; with none, or not as many as the document's shapes, every band lays every shape.
Bitmap LoadPictureFile(const Picture& picture, PixelSize size, const Rect& part = {0, 0, 1, 1}, double edges = 0,
                       double steps = 0, const std::vector<ShapeRows>* shapes = nullptr);

// How an SVG drawn at `interim` before it is resized to `size` is shared out: in how many bands of rows, and how many
// of them are drawn at once, each on a thread of its own. `items` is the count of its document's items, which each
// band walks; `edges` and `steps` are as above.
struct BandPlan {
  int bands = 1;
  int at_once = 1;
  bool operator==(const BandPlan&) const = default;
};
BandPlan PlanBands(PixelSize interim, PixelSize size, double items, double edges, double steps);

// Makes the file's folder if need be. Throws on failure.
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace curio::desktop
