#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/svg/document.h"

namespace curio {

struct PictureClip {
  Seconds length = 0;
  int frames = 1;
  bool loops = false;
  // Where children with an animation tag stand, in the object's own space.
  std::map<std::string, Vec2, std::less<>> points;
};

// Where one shape of an SVG picture's document may draw: the rows that its fill and stroke may reach, from `top` down
// to `bottom`, in the units of the picture's view box, after all its transforms; and whether the drawing may stroke
// it, which is false only where it is known to have no stroke.
struct ShapeRows {
  double top = 0;
  double bottom = 0;
  bool stroked = true;
};

// What drawing a picture file at a size costs, as estimated.
struct PictureCost {
  // Why it would cost too much, as "file:line: problem"; empty if it would not.
  std::string too_costly;
  // The most edges that any one of its shapes is laid in.
  double edges = 0;
  // Its drawing, in steps of about the time that laying one pixel takes.
  double steps = 0;
  // Of an SVG file, where each of its document's shapes may draw, `shapes[i]` of `Document::shapes[i]`, so that a band
  // of its rows lays only the shapes that reach it; null where that is not known, and then every band lays every
  // shape.
  std::shared_ptr<const std::vector<ShapeRows>> shapes;
};

// What a resource name stands for, with aliases resolved.
struct Picture {
  enum class Kind { kSvg, kPng, kGlyph };

  Kind kind = Kind::kSvg;
  // The file's name on disk, or the emoji in UTF-8.
  std::string source;
  // In layout units. A file is stretched to it; a glyph is fitted into it.
  Size size;
  std::map<std::string, PictureClip, std::less<>> clips;
  // A file that would cost too much to draw, which is shown blank at its size.
  bool blank = false;
  // Of a file whose cost grows with the size that it is drawn at: what drawing `part` of it, in fractions of its width
  // and height, at `drawn` pixels costs. Null for others.
  std::function<PictureCost(Size drawn, const Rect& part)> cost_at;
  // Of an SVG file, the document that it was read into, once, which its drawing walks.
  std::shared_ptr<const svg::Document> document;
};

class PictureSource {
 public:
  virtual ~PictureSource() = default;

  // The picture of a resource such as "assets/content/items/key", or null. It lasts, as it is, as long as the source.
  virtual const Picture* FindPicture(std::string_view resource) const = 0;
};

}  // namespace curio
