// Finding the parts of a frame that may hide a change under them, and where a run of triangles that tile a rectangle
// hides all under it.
#include "desktop/draw/hiders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "desktop/draw/boxes.h"
#include "desktop/draw/coverage.h"
#include "desktop/draw/shapes.h"

namespace curio::desktop {
namespace {

bool LookAlike(const Patch& a, const Patch& b) {
  return a.bitmap == b.bitmap && a.tint == b.tint && a.clip == b.clip && a.additive == b.additive;
}

bool SameSlope(const Slope& a, const Slope& b) {
  const auto near = [](double p, double q) { return std::abs(p - q) <= kTolerance * (1 + std::abs(p) + std::abs(q)); };
  return near(a.at_origin, b.at_origin) && near(a.per_x, b.per_x) && near(a.per_y, b.per_y);
}

// Triangles that show one piece of a bitmap over one rectangle, found by their common place in the bitmap.
struct Tiling {
  Slope u;
  Slope v;
  double area = 0;
  double left = std::numeric_limits<double>::max();
  double top = left;
  double right = -left;
  double bottom = -left;
  // Where all of them come out opaque, for each opaque part of the bitmap.
  std::array<PixelBox, kMostOpaqueParts> opaque;
};

}  // namespace

void AddTilings(const Frame& frame, std::size_t first, std::size_t end, std::vector<PixelBox>& boxes) {
  // A clip beside the window, as that of a list scrolled away, leaves nothing in sight to hide.
  const PixelBox clip = frame.patches[first].clip.Within({0, 0, frame.size.width, frame.size.height});
  if (clip.empty()) return;
  std::vector<Tiling> tilings;
  for (std::size_t i = first; i < end; ++i) {
    const Patch& patch = frame.patches[i];
    const std::optional<Shape> shape = Prepare(patch, frame.size);
    if (!shape) continue;
    auto tiling = std::ranges::find_if(
        tilings, [&](const Tiling& t) { return SameSlope(t.u, shape->u) && SameSlope(t.v, shape->v); });
    if (tiling == tilings.end()) {
      tiling = tilings.insert(tilings.end(), {shape->u, shape->v});
      tiling->opaque = shape->opaque;
    }
    for (std::size_t part = 0; part < kMostOpaqueParts; ++part) {
      tiling->opaque[part] = tiling->opaque[part].Within(shape->opaque[part]);
    }
    const auto& [a, b, c, d] = patch.corners;
    tiling->area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    for (const Corner& corner : {a, b, c}) {
      tiling->left = std::min(tiling->left, corner.x);
      tiling->top = std::min(tiling->top, corner.y);
      tiling->right = std::max(tiling->right, corner.x);
      tiling->bottom = std::max(tiling->bottom, corner.y);
    }
  }
  for (const Tiling& tiling : tilings) {
    const double whole = (tiling.right - tiling.left) * (tiling.bottom - tiling.top);
    if (std::abs(whole - tiling.area) > kTolerance * whole) continue;
    const PixelBox covered{
        FirstPixel(tiling.left, clip.left, clip.right), FirstPixel(tiling.top, clip.top, clip.bottom),
        FirstPixel(tiling.right, clip.left, clip.right), FirstPixel(tiling.bottom, clip.top, clip.bottom)};
    for (const PixelBox& opaque : tiling.opaque) {
      if (const PixelBox box = opaque.Within(covered); !box.empty()) boxes.push_back(box);
    }
  }
}

Hiders::Hiders(const Frame& frame, const std::vector<bool>& counted, const std::vector<PixelBox>& near)
    : frame_(frame) {
  const Sieve sieve(near, frame.size);
  const std::vector<Patch>& patches = frame.patches;
  for (std::size_t i = 0; i < patches.size();) {
    const Patch& patch = patches[i];
    const bool upright = IsUprightRectangle(patch);
    if (!counted[i] || !(upright || IsTriangle(patch))) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    if (!upright) {
      while (end < patches.size() && counted[end] && IsTriangle(patches[end]) && LookAlike(patches[end], patch)) ++end;
    }
    PixelBox reach = BoxOf(patch, frame.size);
    for (std::size_t j = i + 1; j < end; ++j) {
      const PixelBox box = BoxOf(patches[j], frame.size);
      reach = {std::min(reach.left, box.left), std::min(reach.top, box.top), std::max(reach.right, box.right),
               std::max(reach.bottom, box.bottom)};
    }
    // Its bitmap is looked at last, as few parts lie near a change: those that look alike may all hide or none.
    if (sieve.MayMeet(reach) && MayHide(patch)) parts_.push_back({reach, i, end});
    i = end;
  }
  found_.resize(parts_.size());
  worked_out_.resize(parts_.size());
}

std::span<const PixelBox> Hiders::Opaque(std::size_t part) {
  auto& [begin, end] = found_[part];
  if (!worked_out_[part]) {
    worked_out_[part] = true;
    begin = boxes_.size();
    const auto& [reach, first, last] = parts_[part];
    const Patch& patch = frame_.patches[first];
    if (!IsUprightRectangle(patch)) {
      AddTilings(frame_, first, last, boxes_);
    } else if (const std::optional<Shape> shape = Prepare(patch, frame_.size)) {
      for (std::size_t i = 0; i < shape->opaque_count; ++i) {
        if (const PixelBox box = shape->opaque[i].Within(shape->box); !box.empty()) boxes_.push_back(box);
      }
    }
    end = boxes_.size();
  }
  return std::span(boxes_).subspan(begin, end - begin);
}

}  // namespace curio::desktop
