// Drawing the stretches of each row of a box, bottom up from the topmost layer that hides all under it, over black or
// over a backdrop's pixels.
#include "desktop/draw/rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "desktop/draw/boxes.h"
#include "desktop/draw/pixels.h"
#include "desktop/draw/sampling.h"

namespace curio::desktop {
namespace {

constexpr std::size_t kFromFloor = std::numeric_limits<std::size_t>::max();

// A bitmap of one colour, as a dim or a plain fill, comes out as that colour wherever it is read: it is laid as one
// colour, as `DrawRow` would lay it.
void DrawSolid(const Shape& shape, int count, Pixel* target, bool straight) {
  const Pixel tint = shape.patch->tint;
  const Pixel color = *shape.patch->bitmap->Row(0);
  const bool greyed = !shape.patch->additive && IsGrey(tint);
  const std::uint32_t factor = (tint & 0xff) + 1;
  const Pixel top = greyed ? Greyed(color, factor) : tint != kWhite ? Tinted(color, tint) : color;
  if (shape.patch->additive) {
    for (int i = 0; i < count; ++i) target[i] = Added(top, target[i]);
  } else if (straight || top >= kBlack) {
    std::fill_n(target, count, top);
  } else if (top != 0) {
    LaySolid(top, count, target);
  }
}

// Draws the shape's part of row `y` that lies from `left` up to `right`, of its span there from `first` up to `end`:
// `straight` over what is there, where the shape is opaque all along it.
void DrawRow(const Shape& shape, int y, int first, int end, int left, int right, Pixel* row, Pixel* buffer,
             bool straight) {
  const int from = std::max(first, left);
  const int count = std::min(end, right) - from;
  if (count <= 0) return;
  const Pixel tint = shape.patch->tint;
  Pixel* target = row + from;
  if (shape.patch->bitmap->solid()) {
    DrawSolid(shape, count, target, straight);
    return;
  }
  if (straight) {
    const Pixel* colors = Sample(shape, first, y, from - first, count, target);
    if (tint != kWhite) {
      Tint(colors, tint, count, target);
    } else if (colors != target) {
      std::copy_n(colors, count, target);
    }
    return;
  }
  const bool greyed = !shape.patch->additive && IsGrey(tint);
  const std::uint32_t factor = (tint & 0xff) + 1;
  // A grey tint is folded into the filter, so that the colours are laid as they come.
  if (greyed && IsUpright(shape) && OwnRow(shape, first, y, from - first, count) == nullptr) {
    auto [u, v] = PlaceOf(shape, first, y);
    // Given no factors, the colours are laid as they come.
    const auto lay = [&](auto... factors) {
      WalkUpright(
          *shape.patch->bitmap, u + (from - first) * shape.u_step, v, shape.u_step, count,
          [&](int i, Lanes first, Lanes last) { LaidOver(first, last, factors..., target + i); },
          [&](int i, Pixel color) { target[i] = Over(Greyed(color, factor), target[i]); });
    };
    if (factor == 256) {
      lay();
    } else {
      lay(Lanes{} + static_cast<std::uint16_t>(factor));
    }
    return;
  }
  const Pixel* colors = Sample(shape, first, y, from - first, count, buffer);
  if (greyed) {
    LayOver(colors, factor, count, target);
  } else if (!shape.patch->additive) {
    LayTinted(colors, tint, count, target);
  } else {
    if (tint != kWhite) {
      Tint(colors, tint, count, buffer);
      colors = buffer;
    }
    for (int i = 0; i < count; ++i) target[i] = Added(colors[i], target[i]);
  }
}

// Gives the stretches of `open` that lie from `left` up to `right` to the layer `first`, and keeps the rest open.
void Claim(int left, int right, std::size_t first, Scratch& scratch) {
  if (left >= right) return;
  scratch.left_open.clear();
  for (const Stretch& stretch : scratch.open) {
    const int from = std::max(stretch.left, left);
    const int to = std::min(stretch.right, right);
    if (from >= to) {
      scratch.left_open.push_back(stretch);
      continue;
    }
    scratch.stretches.push_back({from, to, first});
    if (stretch.left < from) scratch.left_open.push_back({stretch.left, from, kFromFloor});
    if (to < stretch.right) scratch.left_open.push_back({to, stretch.right, kFromFloor});
  }
  std::swap(scratch.open, scratch.left_open);
}

}  // namespace

void DrawBox(std::span<const Shape> shapes, const PixelBox& box, const PixelView& target, Scratch& scratch,
             const PixelView* floor) {
  std::vector<BoxLayer>& layers = scratch.layers;
  layers.clear();
  for (const Shape& shape : shapes) {
    if (Overlap(shape.box, box)) layers.push_back({&shape, IsUprightRectangle(*shape.patch)});
  }
  std::vector<RowLayer>& row_layers = scratch.row_layers;
  for (int y = box.top; y < box.bottom; ++y) {
    // The layers of the row from the top down, as far as one of them is found to hide all under it.
    row_layers.clear();
    scratch.open.assign(1, {box.left, box.right, kFromFloor});
    scratch.stretches.clear();
    for (std::size_t i = layers.size(); i-- > 0 && !scratch.open.empty();) {
      const Shape& shape = *layers[i].shape;
      if (y < shape.box.top || y >= shape.box.bottom) continue;
      const auto [first, end] = layers[i].upright ? std::pair{shape.box.left, shape.box.right} : Span(shape, y);
      if (first >= box.right || end <= box.left || first >= end) continue;
      for (std::size_t part = 0; part < shape.opaque_count; ++part) {
        const PixelBox& opaque = shape.opaque[part];
        if (y >= opaque.top && y < opaque.bottom) {
          Claim(std::max(first, opaque.left), std::min(end, opaque.right), row_layers.size(), scratch);
        }
      }
      row_layers.push_back({&shape, first, end});
    }
    // Bottom up, as they are drawn.
    std::ranges::reverse(row_layers);
    for (Stretch& stretch : scratch.stretches) stretch.first = row_layers.size() - 1 - stretch.first;
    scratch.stretches.insert(scratch.stretches.end(), scratch.open.begin(), scratch.open.end());
    Pixel* row = target.Row(y);
    std::size_t lowest = row_layers.size();
    for (const auto& [left, right, first] : scratch.stretches) {
      if (first == kFromFloor && floor != nullptr) {
        std::copy(floor->Row(y) + left, floor->Row(y) + right, row + left);
      } else if (first == kFromFloor) {
        std::fill(row + left, row + right, kBlack);
      }
      lowest = std::min(lowest, first == kFromFloor ? 0 : first);
    }
    // Each layer is laid in one go over the stretches side by side that it lies over, and straight over those that
    // start from it.
    std::ranges::sort(scratch.stretches, {}, &Stretch::left);
    for (std::size_t i = lowest; i < row_layers.size(); ++i) {
      const RowLayer& layer = row_layers[i];
      const auto draw = [&](int left, int right, bool straight) {
        if (left < right && layer.first < right && layer.end > left) {
          DrawRow(*layer.shape, y, layer.first, layer.end, left, right, row, scratch.buffer.data(), straight);
        }
      };
      int run_left = 0;
      int run_right = 0;
      for (const auto& [left, right, first] : scratch.stretches) {
        if (first == i) {
          draw(left, right, true);
        } else if (first == kFromFloor || first < i) {
          if (left != run_right) {
            draw(run_left, run_right, false);
            run_left = left;
          }
          run_right = right;
          continue;
        }
        draw(run_left, run_right, false);
        run_left = run_right = right;
      }
      draw(run_left, run_right, false);
    }
  }
}

}  // namespace curio::desktop
