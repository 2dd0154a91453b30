/*
 * Places and animates the buttons for both layouts, which supply the cells through ForEachCell and
 * the counts through RowCount and ColumnCount. SetButtons stacks each column on its first row,
 * ShowAnimButtonsRow spreads the rows upwards, and HideAnimButtonsRow folds them again. The back
 * and the separator follow the same timing, so they stay in step with the buttons.
 */
#include "game/hud/drawer/drawer_layout.h"

#include <algorithm>

namespace curio::hud {
namespace {

constexpr std::string_view kBack = "grd_int_panel_buttons_back";
constexpr std::string_view kSeparatorHolder = "obj_int_panel_buttons_row_line";
constexpr std::string_view kSeparator = "spr_int_panel_buttons_line_row";

constexpr double kFirstX = 8;
constexpr double kColumnPitch = 90;
constexpr double kMargin = 28;
constexpr double kUpperDecorAngle = -1.57;
constexpr int kBackRightVertices[] = {2, 5};
constexpr double kBackRisePerRow = 30;
constexpr double kSeparatorFolded = 0.5;

constexpr Seconds kRiseDelay = 0.1;
constexpr Seconds kRiseEnd = 0.3;
constexpr Seconds kSinkTime = 0.2;

// Waits until the drawer is a little way out.
Keys Rise(double from, double to) { return {{0, from}, {kRiseDelay, from}, {kRiseEnd, Ease::kOut, to}}; }
Keys Sink(double from, double to) { return {{0, from}, {kSinkTime, Ease::kOut, to}}; }

}  // namespace

bool DrawerLayout::Has(std::string_view member) const { return std::ranges::find(members_, member) != members_.end(); }

// Three columns give 28 + 90 * 3 = 298.
double DrawerLayout::Width() const { return kMargin + kColumnPitch * ColumnCount(); }

void DrawerLayout::SetButtons() const {
  ForEachCell([this](Object root, int column, int row) { PlaceInCell(root, column, row); });
  SetBackGridWidth();
}

void DrawerLayout::ShowAnimButtonsRow() const {
  ForEachCell([this](Object root, int /*column*/, int row) {
    // Row 1 is already at its height. Y falls as rows go up, so the others rise to smaller values.
    if (row > 1) root.Animate(Channel::kY, Rise(RowY(1), RowY(row)));
  });
  const double rows = RowCount();
  // A single row needs neither a taller back nor a separator.
  if (rows <= 1) return;
  // For three rows the back moves to -90 and stretches to 3, while the separator grows from 0.5 to
  // 2, one less than the rows.
  Find(kBack).Animate(Channel::kY, Rise(0, -kBackRisePerRow * rows)).Animate(Channel::kScaleY, Rise(1, rows));
  Find(kSeparatorHolder).SetVisible(true);
  Find(kSeparator).Animate(Channel::kScaleY, Rise(kSeparatorFolded, rows - 1));
}

void DrawerLayout::HideAnimButtonsRow() const {
  ForEachCell([this](Object root, int /*column*/, int row) {
    // Starts from the root's present height, so closing in the middle of the rise does not make
    // the button jump.
    if (row > 1) root.Animate(Channel::kY, Sink(root.y(), RowY(1)));
  });
  const double rows = RowCount();
  if (rows <= 1) return;
  Find(kBack).Animate(Channel::kY, Sink(-kBackRisePerRow * rows, 0)).Animate(Channel::kScaleY, Sink(rows, 1));
  Find(kSeparatorHolder).SetVisible(false);
  Find(kSeparator).Animate(Channel::kScaleY, Sink(rows - 1, kSeparatorFolded));
}

void DrawerLayout::PlaceInCell(Object root, int column, int row) const {
  // Upper rows get a negative z, lower for each row, which keeps them behind the first row while
  // they share its height.
  root.SetPosition(kFirstX + kColumnPitch * column, RowY(1)).SetScale(1).SetZ(row == 1 ? column : -row);
  Find("obj_" + root.name() + "_decor").IfPresent().SetAngle(row == 1 ? 0 : kUpperDecorAngle);
}

void DrawerLayout::Take(Object root, int column, int row) const {
  PlaceInCell(root, column, row);
  // PlaceInCell leaves every root at the first row's height, so the real row's height has to be
  // set after it.
  root.SetY(RowY(row)).AttachTo("int_panel_buttons_hub");
}

// The back runs on for a cell beyond the screen's edge.
void DrawerLayout::SetBackGridWidth() const {
  for (const int vertex : kBackRightVertices) Find(kBack).SetVertexX(vertex, Width() + kColumnPitch);
}

}  // namespace curio::hud
