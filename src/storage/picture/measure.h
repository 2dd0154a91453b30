#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/picture_source.h"
#include "engine/svg/document.h"
#include "storage/asset_folder.h"

namespace curio::storage {

// A picture file as read, without drawing it.
struct PictureFile {
  // The size that it declares.
  Size size;
  // Why drawing it would cost more than any picture of a pack may, as "file:line: problem"; empty if it would not.
  // Such a picture is left blank.
  std::string too_costly;
  // The most edges that any one of its shapes is laid in, at its declared size, as estimated, and the steps of its
  // drawing.
  double edges = 0;
  double steps = 0;
  // Of an SVG file, the document that it was read into, which its measure and its drawing walk; null where it is
  // refused.
  std::shared_ptr<const svg::Document> document;
};

// Both throw ContentError.
PictureFile ReadSvg(const SourceFile& file);
PictureFile ReadPng(const SourceFile& file);
// An SVG file's document, read, measured at its declared size.
PictureFile MeasureSvg(const std::string& file, std::shared_ptr<const svg::Document> document);

// The steps of drawing `part` of an SVG file's document at `drawn` pixels, whatever the bounds, as its measure
// estimates them where the picture is drawn: at its own proportions where that stretches it, and then resized.
double StepsToDraw(const svg::Document& document, Size drawn, const Rect& part = {0, 0, 1, 1});

// The most steps that drawing a picture at so many pixels may take.
double MostDrawingSteps(Size drawn);

// For an SVG file as read: what drawing `part` of it, in fractions of its width and height, at `drawn` pixels costs,
// and why that would cost more than any picture of a pack may, if it would, with where each of its shapes may draw
// (`PictureCost::shapes`), its stroke as far as it reaches drawn in those proportions. It is measured from the document
// that the file was read into, never by reading the file again; what is drawn no larger than the whole was once found
// to draw at within the bounds passes.
std::function<PictureCost(Size drawn, const Rect& part)> MeasureWhenDrawnLarger(std::string file,
                                                                                const PictureFile& read);

}  // namespace curio::storage
