#include "storage/picture/measure.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>

#include "base/svg_numbers.h"
#include "base/text.h"
#include "storage/content_error.h"
#include "storage/picture/bounds.h"
#include "storage/picture/outline.h"
#include "storage/picture/tree_walk.h"

namespace curio::storage {
namespace {

using curio::Pixels;

// An SVG file as read: its elements, and its size in pixels and in its own units.
struct Svg {
  pugi::xml_document document;
  pugi::xml_node svg;
  Size size;
  Size units;
  // The root's units, where they start and how far they reach.
  Rect view;
  // What the measure does not read as the drawing does, as "file:line: problem", which leaves the picture blank.
  std::string read_otherwise;
};

// The picture library that the program drew with before read a file's elements by its own rules: a tag ended at the
// first ">", whatever it stood in, a comment or a declaration too; it took no entity for its character; and it drew
// every shape of the file, also beside its <svg> element, while another <svg> inside it changed the picture's size.
// The measure still refuses, conservatively, a file that the library would have read otherwise than the elements
// measured here: one with a comment or declaration that holds "<" or ">", an attribute that holds either, which would
// also move where the measure finds a shape's tag to end, an element beside its <svg>, or an <svg> inside it. The
// program's own drawing reads such a comment as a comment, draws nothing beside the <svg> nor inside another.
std::string ReadOtherwise(const SourceFile& file, const pugi::xml_document& document, const pugi::xml_node& svg) {
  const auto at = [&](const pugi::xml_node& node, std::string_view what) {
    const std::ptrdiff_t offset = node.offset_debug();
    return Concat(file.name(), ':', offset < 0 ? 1 : file.LineAt(static_cast<std::size_t>(offset)), ": ", what,
                  ", which the drawing would read otherwise, is left blank");
  };
  const auto holds_a_tag = [](std::string_view text) { return text.find_first_of("<>") != std::string_view::npos; };
  for (const pugi::xml_node top : document.children()) {
    if (top.type() == pugi::node_element && top != svg) return at(top, "an element beside the picture's <svg>");
  }
  for (pugi::xml_node node = document.first_child(); node;) {
    switch (node.type()) {
      case pugi::node_comment:
      case pugi::node_cdata:
      case pugi::node_pi:
      case pugi::node_declaration:
      case pugi::node_doctype:
        if (holds_a_tag(node.value())) return at(node, "a comment or declaration that holds < or >");
        break;
      case pugi::node_element:
        if (node != svg && std::string_view(node.name()) == "svg") return at(node, "an <svg> inside the picture");
        for (const pugi::xml_attribute attribute : node.attributes()) {
          if (holds_a_tag(attribute.value())) return at(node, "an attribute that holds < or >");
        }
        break;
      default:
        break;
    }
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling()) node = node.parent();
    if (node) node = node.next_sibling();
  }
  return "";
}

void Read(const SourceFile& file, Svg& read) {
  // Comments and declarations are kept, to be looked at, and entities taken as they stand, as the picture library took
  // them; the drawing takes an entity for its character.
  constexpr unsigned kAsTheLibraryReads = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_comments |
                                          pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype;
  const pugi::xml_parse_result result =
      read.document.load_buffer(file.text().data(), file.text().size(), kAsTheLibraryReads);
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
  read.view = {view.w > 0 ? view.x : 0, view.h > 0 ? view.y : 0, read.units.w, read.units.h};
  read.read_otherwise = ReadOtherwise(file, read.document, read.svg);
}

// What drawing `part` of the picture at `drawn` pixels costs.
picture::Measured CostAt(const SourceFile& file, const Svg& read, Size drawn, const Rect& part, double most_steps,
                         const std::string& told) {
  const picture::Scale scale{drawn.w / (part.w * read.units.w), drawn.h / (part.h * read.units.h), drawn, read.units};
  if (!read.read_otherwise.empty()) return {{read.read_otherwise, 0, 0}, {}, false};
  return picture::TooCostly(file, read.svg, read.view, scale, most_steps, told);
}

using Reach = std::shared_ptr<const picture::ShapesRead>;

Reach ReachOf(const Svg& read, picture::Measured& measured) {
  if (!measured.reach_known || !measured.cost.too_costly.empty()) return nullptr;
  return std::make_shared<const picture::ShapesRead>(picture::ShapesRead{read.units, std::move(measured.reach)});
}

// Where each shape may draw, drawn `stretched` times wider than tall to the picture's own proportions, which a stroke
// takes as it draws the same width all round.
std::shared_ptr<const std::vector<ShapeRows>> RowsOf(const std::vector<picture::ShapeReach>& reach, double stretched) {
  auto rows = std::make_shared<std::vector<ShapeRows>>();
  rows->reserve(reach.size());
  for (const picture::ShapeReach& shape : reach) {
    const double stroke = shape.stroke > 0 ? shape.stroke * stretched : 0;
    rows->push_back({shape.begin, shape.end, shape.top - stroke, shape.bottom + stroke, shape.stroked});
  }
  return rows;
}

}  // namespace

PictureFile ReadSvg(const SourceFile& file) {
  Svg read;
  Read(file, read);
  picture::Measured measured = CostAt(file, read, read.size, {0, 0, 1, 1}, picture::kMostDrawingSteps, "");
  return {read.size, measured.cost.too_costly, measured.cost.edges, measured.cost.steps, ReachOf(read, measured)};
}

std::function<PictureCost(Size drawn, const Rect& part)> MeasureWhenDrawnLarger(std::string file,
                                                                                const PictureFile& read) {
  struct Measured {
    std::mutex mutex;
    // The scale to the declared size that the whole picture has been found to draw at within the bounds, and the
    // edges that it is laid in so, which are as many or more than at any smaller scale, and the steps of drawing it.
    double passed = 1;
    double edges = 0;
    double steps = 0;
    // Where its shapes may draw, as last read, and in rows as last asked for, at how much stretched.
    Reach reach;
    std::shared_ptr<const std::vector<ShapeRows>> rows;
    double rows_stretched = 0;

    // Drawn at so many pixels a unit of the picture's own, across and down.
    std::shared_ptr<const std::vector<ShapeRows>> Rows(Size drawn, const Rect& part) {
      if (!reach) return nullptr;
      const double across = drawn.w / (part.w * reach->units.w) / (drawn.h / (part.h * reach->units.h));
      const double stretched = std::isfinite(across) ? std::max(1.0, across) : HUGE_VAL;
      if (!rows || stretched != rows_stretched) {
        rows = RowsOf(reach->shapes, stretched);
        rows_stretched = stretched;
      }
      return rows;
    }
  };
  auto measured = std::make_shared<Measured>();
  measured->edges = read.edges;
  measured->steps = read.steps;
  measured->reach = read.reach;
  return [file = std::move(file), declared = read.size, measured](Size drawn, const Rect& part) {
    const double scale = std::max(drawn.w / (part.w * declared.w), drawn.h / (part.h * declared.h));
    {
      const std::lock_guard lock(measured->mutex);
      // Drawn smaller, it takes no more than the fraction of its steps that its segments reach across.
      if (!(scale > measured->passed)) {
        return PictureCost{"", measured->edges, measured->steps * scale / measured->passed,
                           measured->Rows(drawn, part)};
      }
    }
    picture::Measured measure;
    Svg svg;
    try {
      const SourceFile source(file);
      Read(source, svg);
      measure = CostAt(source, svg, drawn, part, picture::kMostDrawingStepsWhenLarger,
                       Concat(" at ", static_cast<long>(std::lround(drawn.w)), "x",
                              static_cast<long>(std::lround(drawn.h)), " pixels"));
    } catch (const ContentError& error) {
      // What cannot be read now is not drawn either.
      return PictureCost{Concat(error.what(), "; the picture is left blank"), 0, 0, nullptr};
    }
    PictureCost cost = measure.cost;
    if (!cost.too_costly.empty()) return cost;
    const std::lock_guard lock(measured->mutex);
    // The file as read now is the one that the drawing reads.
    measured->reach = ReachOf(svg, measure);
    measured->rows = nullptr;
    cost.shapes = measured->Rows(drawn, part);
    if (part == Rect{0, 0, 1, 1} && scale > measured->passed) {
      measured->passed = scale;
      measured->edges = std::max(measured->edges, cost.edges);
      measured->steps = cost.steps;
    }
    return cost;
  };
}

}  // namespace curio::storage
