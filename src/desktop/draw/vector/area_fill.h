// Which part of each pixel a shape's area covers, row by row: the signed area that each edge of its rings sweeps is
// gathered in the pixels that it crosses, and summed along each row.
#pragma once

#include <cstdint>
#include <vector>

#include "desktop/draw/vector/lines.h"
#include "engine/svg/document.h"

namespace curio::desktop::vector {

using FillRule = svg::FillRule;

// The pixels of one row that a shape covers in part or whole: from `left`, a level of 0 to 255 each.
struct CoveredRow {
  int y;
  int left;
  int count;
  const std::uint8_t* levels;
};

// Gathers what one shape covers within the rows from `top` up to `bottom` of a picture `width` pixels wide, and hands
// each row that it covers to `paint`. Its scratch space is kept from shape to shape.
class AreaFill {
 public:
  template <typename Paint>
  void Fill(const Rings& rings, FillRule rule, int width, int top, int bottom, Paint&& paint) {
    if (!Gather(rings, width, top, bottom)) return;
    for (int y = box_top_; y < box_bottom_; ++y) {
      const CoveredRow row = rule == FillRule::kNonZero ? Sum<FillRule::kNonZero>(y) : Sum<FillRule::kEvenOdd>(y);
      if (row.count > 0) paint(row);
    }
  }

 private:
  // Gathers the areas of the rings' edges; false where they reach no pixel of the rows.
  bool Gather(const Rings& rings, int width, int top, int bottom);
  void Edge(Vec2 from, Vec2 to);
  // Sums one row's areas into levels, clearing them for the next shape, and answers the span that they cover.
  template <FillRule rule>
  CoveredRow Sum(int y);

  static constexpr int kLanes = 4;

  // The box of pixels that the shape may cover, and its areas, a row of `stride_` after another, one pixel more than
  // the box is wide for what the last edge leaves past its right side, and the slack of four lanes.
  int box_left_ = 0;
  int box_right_ = 0;
  int box_top_ = 0;
  int box_bottom_ = 0;
  int stride_ = 0;
  // Zero but where the shape's edges lie, and cleared again as they are summed.
  std::vector<float> areas_;
  // Of each row of the box, the first and the last pixel that its edges reach.
  std::vector<int> firsts_;
  std::vector<int> lasts_;
  std::vector<std::uint8_t> levels_;
};

}  // namespace curio::desktop::vector
