#include "storage/picture/measure.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>

#include "base/text.h"
#include "storage/content_error.h"
#include "storage/picture/bounds.h"
#include "storage/picture/numbers.h"
#include "storage/picture/outline.h"
#include "storage/picture/tree_walk.h"

namespace curio::storage {
namespace {

using picture::Pixels;

// An SVG file as read: its elements, and its size in pixels and in its own units.
struct Svg {
  pugi::xml_document document;
  pugi::xml_node svg;
  Size size;
  Size units;
};

void Read(const SourceFile& file, Svg& read) {
  const pugi::xml_parse_result result = read.document.load_buffer(file.text().data(), file.text().size());
  if (!result) {
    throw ContentError({file.name(), file.LineAt(static_cast<std::size_t>(result.offset))}, result.description());
  }
  read.svg = read.document.child("svg");
  Rect view;
  std::istringstream(ReplaceAll(read.svg.attribute("viewBox").value(), ",", " ")) >> view.x >> view.y >> view.w >>
      view.h;
  read.size = {Pixels(read.svg.attribute("width").value()).value_or(view.w),
               Pixels(read.svg.attribute("height").value()).value_or(view.h)};
  if (read.size.w <= 0 || read.size.h <= 0)
    throw ContentError({file.name(), 1}, "<svg> needs a width and a height, or a viewBox");
  read.units = {view.w > 0 ? view.w : read.size.w, view.h > 0 ? view.h : read.size.h};
}

// What drawing `part` of the picture at `drawn` pixels costs.
PictureCost CostAt(const SourceFile& file, const Svg& read, Size drawn, const Rect& part, double most_steps,
                   const std::string& told) {
  const picture::Scale scale{drawn.w / (part.w * read.units.w), drawn.h / (part.h * read.units.h), drawn, read.units};
  PictureCost cost;
  cost.too_costly = picture::TooCostly(file, read.svg, scale, most_steps, told, cost.edges);
  return cost;
}

}  // namespace

PictureFile ReadSvg(const SourceFile& file) {
  Svg read;
  Read(file, read);
  const PictureCost cost = CostAt(file, read, read.size, {0, 0, 1, 1}, picture::kMostDrawingSteps, "");
  return {read.size, cost.too_costly, cost.edges};
}

std::function<PictureCost(Size drawn, const Rect& part)> MeasureWhenDrawnLarger(std::string file,
                                                                                const PictureFile& read) {
  struct Measured {
    std::mutex mutex;
    // The scale to the declared size that the whole picture has been found to draw at within the bounds, and the
    // edges that it is laid in so, which are as many or more than at any smaller scale.
    double passed = 1;
    double edges = 0;
  };
  auto measured = std::make_shared<Measured>();
  measured->edges = read.edges;
  return [file = std::move(file), declared = read.size, measured](Size drawn, const Rect& part) {
    const double scale = std::max(drawn.w / (part.w * declared.w), drawn.h / (part.h * declared.h));
    {
      const std::lock_guard lock(measured->mutex);
      if (!(scale > measured->passed)) return PictureCost{"", measured->edges};
    }
    PictureCost cost;
    try {
      const SourceFile source(file);
      Svg svg;
      Read(source, svg);
      cost = CostAt(source, svg, drawn, part, picture::kMostDrawingStepsWhenLarger,
                    Concat(" at ", static_cast<long>(std::lround(drawn.w)), "x",
                           static_cast<long>(std::lround(drawn.h)), " pixels"));
    } catch (const ContentError&) {
      // What cannot be read now is not drawn either.
      return PictureCost{};
    }
    if (cost.too_costly.empty() && part == Rect{0, 0, 1, 1}) {
      const std::lock_guard lock(measured->mutex);
      if (scale > measured->passed) {
        measured->passed = scale;
        measured->edges = std::max(measured->edges, cost.edges);
      }
    }
    return cost;
  };
}

}  // namespace curio::storage
