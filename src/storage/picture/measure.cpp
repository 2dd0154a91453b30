#include "storage/picture/measure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <mutex>

#include "base/text.h"
#include "storage/content_error.h"
#include "storage/picture/bounds.h"
#include "storage/picture/svg_reading.h"
#include "storage/picture/tree_walk.h"

namespace curio::storage {
namespace {

// Where each shape may draw, drawn `stretched` times wider than tall to the picture's own proportions, which a stroke
// may take as it draws the same width all round.
std::shared_ptr<const std::vector<ShapeRows>> RowsOf(const std::vector<picture::ShapeReach>& reach, double stretched) {
  auto rows = std::make_shared<std::vector<ShapeRows>>();
  rows->reserve(reach.size());
  for (const picture::ShapeReach& shape : reach) {
    const double stroke = shape.stroke > 0 ? shape.stroke * stretched : 0;
    rows->push_back({shape.top - stroke, shape.bottom + stroke, shape.stroked});
  }
  return rows;
}

// How many times wider than tall the picture is drawn, to its own proportions, or 1 where it is not wider.
double Stretched(const svg::Document& document, Size drawn, const Rect& part) {
  const Rect& box = document.view_box;
  const double across = drawn.w / (part.w * box.w) / (drawn.h / (part.h * box.h));
  return std::isfinite(across) ? std::max(1.0, across) : HUGE_VAL;
}

// The size that the drawing draws the part of the picture at before it is resized to `drawn`: that size, unless it
// stretches the picture more one way than the other, and then the picture's own proportions, as large as the longer
// side asks, within the bound on its pixels; a picture of one colour throughout is drawn at that size however
// stretched.
Size Interim(const svg::Document& document, Size drawn, const Rect& part) {
  const double width = part.w * document.size.w;
  const double height = part.h * document.size.h;
  const auto [least, most] = std::minmax({drawn.w / width, drawn.h / height});
  const double ratio = width / height;
  if (!(most / least > picture::kMostDistortion) || !(ratio > 0 && std::isfinite(ratio))) return drawn;
  if (svg::OneColourThroughout(document)) return drawn;
  const double wide = std::min(std::max(drawn.w, drawn.h * ratio), std::sqrt(picture::kMostInterimPixels * ratio));
  const double high = wide / ratio;
  if (!(wide >= 1 && high >= 1 && std::isfinite(wide) && std::isfinite(high))) return drawn;
  return {std::round(wide), std::round(high)};
}

// What resizing the part drawn at `interim` to `drawn` costs, in nanoseconds, as the resizing of bitmaps does it: one
// side after the other, the one that shrinks the more first, each pixel that it makes from the taps of a kernel two of
// its source's pixels each way, or as many more as that side shrinks; the part drawn and the bitmap between the two
// sides are each new memory, laid as they are made.
double Resizing(Size interim, Size drawn) {
  // Drawn at no pixels, nothing is drawn or resized.
  if (interim == drawn || !(drawn.w > 0 && drawn.h > 0)) return 0;
  const auto taps = [](double from, double to) { return 4 * std::max(1.0, from / to) + 1; };
  const bool across = interim.w != drawn.w;
  const bool down = interim.h != drawn.h;
  double laid = 0;
  double between = 0;
  if (across && down) {
    // The side that shrinks the more goes first.
    const Size first = drawn.w / interim.w < drawn.h / interim.h ? Size{drawn.w, interim.h} : Size{interim.w, drawn.h};
    between = first.w * first.h;
    laid = between * (first.w != interim.w ? taps(interim.w, drawn.w) : taps(interim.h, drawn.h)) +
           drawn.w * drawn.h * (first.w != interim.w ? taps(interim.h, drawn.h) : taps(interim.w, drawn.w));
  } else {
    laid = drawn.w * drawn.h * (across ? taps(interim.w, drawn.w) : taps(interim.h, drawn.h));
  }
  // Into more pixels than the machine's caches hold, each costs more.
  const double cost = drawn.w * drawn.h > picture::kVeryLargePixels ? picture::kVeryLargePixelCost : 1;
  return cost * (picture::kResizedTap * laid + picture::kNewPixel * (interim.w * interim.h + between));
}

// The part of the picture measured as it is drawn at `drawn` pixels: at the interim size, and resized, within
// `most_steps` in all.
picture::Measured MeasuredAsDrawn(const svg::Document& document, const std::string& file, Size drawn, const Rect& part,
                                  double most_steps, const std::string& words) {
  const Size interim = Interim(document, drawn, part);
  picture::Measured measured = picture::Measure(document, file, interim, part, most_steps, words);
  measured.cost.steps += Resizing(interim, drawn) / picture::kNanosecondsPerStep;
  if (measured.cost.too_costly.empty() && std::isfinite(most_steps) && !(measured.cost.steps <= most_steps)) {
    measured.cost.too_costly = Concat(file, ": a picture of more than ", static_cast<std::size_t>(most_steps),
                                      " steps to draw and resize", words, " is left blank");
  }
  return measured;
}

}  // namespace

double StepsToDraw(const svg::Document& document, Size drawn, const Rect& part) {
  return MeasuredAsDrawn(document, "", drawn, part, HUGE_VAL, "").cost.steps;
}

double MostDrawingSteps(Size drawn) {
  return picture::kMostDrawingSteps * std::max(1.0, drawn.w * drawn.h / picture::kPixelsOfTheMost);
}

PictureFile MeasureSvg(const std::string& file, std::shared_ptr<const svg::Document> document) {
  const Size size = document->size;
  const picture::Measured measured = picture::Measure(*document, file, size, {0, 0, 1, 1}, MostDrawingSteps(size), "");
  PictureFile read{size, measured.cost.too_costly, measured.cost.edges, measured.cost.steps, nullptr};
  if (read.too_costly.empty()) read.document = std::move(document);
  return read;
}

PictureFile ReadSvg(const SourceFile& file) {
  picture::SvgRead read = picture::ReadSvgDocument(file);
  if (read.document == nullptr) {
    // A file past a bound is left blank; one that is no SVG picture is a fault of the pack.
    if (!read.refused.ends_with(" is left blank")) throw ContentError({}, read.refused);
    return {read.size.w > 0 && read.size.h > 0 ? read.size : Size{1, 1}, read.refused, 0, 0, nullptr};
  }
  return MeasureSvg(file.name(), std::move(read.document));
}

std::function<PictureCost(Size drawn, const Rect& part)> MeasureWhenDrawnLarger(std::string file,
                                                                                const PictureFile& read) {
  struct Measured {
    std::mutex mutex;
    // The scale to the declared size that the whole picture has been found to draw at within the bounds.
    double passed = 1;
    // The cost last asked for, which the same drawing asks for again.
    Size drawn;
    Rect part;
    PictureCost cost;
  };
  auto measured = std::make_shared<Measured>();
  return [file = std::move(file), document = read.document, measured](Size drawn, const Rect& part) {
    if (document == nullptr) return PictureCost{Concat(file, ": the picture is left blank"), 0, 0, nullptr};
    const Size declared = document->size;
    const double scale = std::max(drawn.w / (part.w * declared.w), drawn.h / (part.h * declared.h));
    double passed = 1;
    {
      const std::lock_guard lock(measured->mutex);
      if (measured->cost.shapes != nullptr && measured->drawn == drawn && measured->part == part) {
        return measured->cost;
      }
      passed = measured->passed;
    }
    // Drawn no larger than it passed at, it passes, as it costs less.
    const bool larger = scale > passed;
    const double most = larger ? MostDrawingSteps(drawn) : HUGE_VAL;
    const std::string words = larger ? Concat(" at ", static_cast<long>(std::lround(drawn.w)), "x",
                                              static_cast<long>(std::lround(drawn.h)), " pixels")
                                     : "";
    const picture::Measured measure = MeasuredAsDrawn(*document, file, drawn, part, most, words);
    PictureCost cost = measure.cost;
    if (!cost.too_costly.empty()) return cost;
    cost.shapes = RowsOf(measure.reach, Stretched(*document, drawn, part));
    const std::lock_guard lock(measured->mutex);
    if (part == Rect{0, 0, 1, 1} && scale > measured->passed) measured->passed = scale;
    measured->drawn = drawn;
    measured->part = part;
    measured->cost = cost;
    return cost;
  };
}

}  // namespace curio::storage
