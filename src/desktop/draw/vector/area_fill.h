// Which part of each pixel a shape's area covers, row by row. The winding is counted across each row from the left,
// and only the edges where the shape's inside begins or ends lay the area that they sweep in the pixels that they
// cross, which is summed along the row: where rings overlap, as the pieces of one stroke do, or the parts of a path,
// each pixel is so covered by their union, once, as a drawing many times finer covers it.
//
// A row's edges fall into groups whose spans across it overlap, joined by the level edges between them. No edge passes
// between two groups at any height of the row, so the winding there is the same all the way down it: a group of one
// edge that runs down the whole row lays its area by the winding on either side of it, as does each edge of a ring's
// corner; any other group is cut at the heights where an edge of it begins or ends within the row, and where two of
// its edges cross, and wound between those cuts, where its edges run side by side.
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
//
// What it costs: the shape's edges sorted by their tops; for each row of the shape's box, the pixels from its first
// edge to its last, each edge that crosses it, a few times over, and the pixels that each crosses; and for each group
// of more than one edge, its edges once for each height that it is cut at. A group whose winding would take more than
// what is left of MostRowWork(edges of the row) is laid as each of its edges sweeps it, counted from the cover before
// it, which is exact where the group does not overlap itself.
class AreaFill {
 public:
  template <typename Paint>
  void Fill(const Rings& rings, FillRule rule, int width, int top, int bottom, Paint&& paint) {
    if (!Gather(rings, width, top, bottom)) return;
    for (int y = box_top_; y < box_bottom_; ++y) {
      const CoveredRow row = Row(y, rule);
      if (row.count > 0) paint(row);
    }
  }

  // The most that the windings of the groups of a row crossed by `edges` edges may cost, in edges met.
  static constexpr long long MostRowWork(long long edges) { return 128 * edges + 4096; }

 private:
  // An edge within the box's rows, from its top to its bottom, which goes down where `direction` is 1.
  struct Edge {
    double top;
    double bottom;
    double x_top;
    double x_bottom;
    // How far across it runs for each pixel down.
    double slope;
    int direction;
    // Of the row being laid: whether the edge runs all the way down it, where it crosses its top and bottom, or
    // begins or ends, and how far across it the edge reaches, by which the row's edges are kept in order.
    bool whole;
    double x_row_top;
    double x_row_bottom;
    double left;
    double right;

    double At(double y) const {
      if (y <= top) return x_top;
      if (y >= bottom) return x_bottom;
      return x_top + (y - top) * slope;
    }
  };
  // A level edge, which joins the edges at its ends.
  struct Level {
    double y;
    double left;
    double right;
  };
  // An edge's place across one stretch of a row: where it stands at the stretch's top and bottom.
  struct Crossing {
    double x_top;
    double x_bottom;
    int direction;
  };

  // Gathers the rings' edges within the rows; false where they reach no pixel of the rows.
  bool Gather(const Rings& rings, int width, int top, int bottom);
  void AddEdge(Vec2 from, Vec2 to);
  CoveredRow Row(int y, FillRule rule);
  // Lays the row's group of edges, which ends at `right`, after the winding before it; answers the winding after it.
  int Group(double row_top, double row_bottom, FillRule rule, int winding, double right);
  // Lays the stretch from `top` to `bottom` of the group, which no edge of it begins or ends within, cut again where
  // two of its edges cross.
  void Stretch(double top, double bottom, FillRule rule, int winding);
  // The crossings of the group's edges that run across the whole stretch.
  void Cross(double top, double bottom);
  // Whether two of the crossings cross within the stretch, and if so where, and the row's work allows a cut there.
  bool Crossed(double top, double bottom, double& meet);
  void Wind(double top, double bottom, FillRule rule, int winding);
  // Lays the area that a straight piece of edge sweeps across a stretch `height` high, signed, in the row's pixels.
  void Lay(double x0, double x1, double height);
  void LaySpan(double x0, double x1, float height);
  // Sums the row's areas into levels, clearing them for the next, and answers the span that they cover.
  CoveredRow Sum(int y);

  static constexpr int kLanes = 4;

  // The box of pixels that the shape may cover.
  int box_left_ = 0;
  int box_right_ = 0;
  int box_top_ = 0;
  int box_bottom_ = 0;
  // An edge's top, and where it is kept: lighter to sort than the edge.
  struct Top {
    double top;
    std::size_t edge;
  };

  // The edges, their tops in order, the next to begin, and those that cross the row; the level edges by their height.
  std::vector<Edge> edges_;
  std::vector<Top> tops_;
  std::size_t next_ = 0;
  std::vector<std::size_t> active_;
  std::vector<Level> levels_at_;
  std::size_t next_level_ = 0;
  std::vector<Level> row_levels_;
  std::vector<Edge> group_;
  std::vector<double> cuts_;
  std::vector<Crossing> crossings_;
  std::vector<std::pair<double, double>> stretches_;
  // What the row's winding may still cost, in edges met.
  long long work_left_ = 0;
  // The row's areas, one pixel more than the box is wide for what an edge leaves past its right side, and the slack of
  // four lanes; zero but where the row's edges lie, and cleared again as they are summed. The first and the last cell
  // that they reach.
  std::vector<float> areas_;
  int first_ = 0;
  int last_ = -1;
  std::vector<std::uint8_t> levels_;
};

}  // namespace curio::desktop::vector
