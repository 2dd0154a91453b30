#include "game/hud/drawer/drawer_cells.h"

#include <algorithm>

namespace curio::hud {
namespace {

constexpr std::string_view kBack = "grd_int_panel_buttons_back";
constexpr std::string_view kSeparatorHolder = "obj_int_panel_buttons_row_line";
constexpr std::string_view kSeparator = "spr_int_panel_buttons_line_row";

constexpr Vec2 kFirstCell{8, 48};
constexpr double kColumnPitch = 90;
constexpr double kRowPitch = 92;
constexpr double kMargin = 28;
constexpr double kUpperDecorAngle = -1.57;
constexpr int kBackRightVertices[] = {2, 5};
constexpr double kBackRisePerRow = 30;
constexpr double kSeparatorFolded = 0.5;

constexpr Seconds kRiseDelay = 0.1;
constexpr Seconds kRiseEnd = 0.3;
constexpr Seconds kSinkTime = 0.2;

double RowY(int row) { return kFirstCell.y - kRowPitch * (row - 1); }

// Waits until the drawer is a little way out.
Keys Rise(double from, double to) { return {{0, from}, {kRiseDelay, from}, {kRiseEnd, Ease::kOut, to}}; }
Keys Sink(double from, double to) { return {{0, from}, {kSinkTime, Ease::kOut, to}}; }

}  // namespace

void DrawerCells::Clear() {
  members_.clear();
  columns_.clear();
}

bool DrawerCells::Has(std::string_view member) const { return std::ranges::find(members_, member) != members_.end(); }

double DrawerCells::Width() const { return kMargin + kColumnPitch * static_cast<double>(columns_.size()); }

void DrawerCells::AddButton(const std::string& member, int column, std::optional<int> row) {
  const int next_column = static_cast<int>(columns_.size()) + 1;
  column = std::clamp(column, 1, next_column);
  if (column == next_column) columns_.emplace_back();
  std::vector<std::string>& rows = columns_[column - 1];
  const int place = std::clamp(row.value_or(1), 1, static_cast<int>(rows.size()) + 1);
  rows.insert(rows.begin() + place - 1, member);
  members_.push_back(member);

  const Object root = Find(member);
  PlaceInColumn(root, column, place);
  root.SetY(RowY(place)).AttachTo("int_panel_buttons_hub");
  SetBackGridWidth();
}

void DrawerCells::DelButton(const std::string& member) {
  std::erase(members_, member);
  for (std::vector<std::string>& rows : columns_) std::erase(rows, member);
  std::erase_if(columns_, [](const std::vector<std::string>& rows) { return rows.empty(); });
  Find(member).Detach();
  SetBackGridWidth();
}

void DrawerCells::SetButtons() const {
  ForEachCell([this](Object root, int column, int row) { PlaceInColumn(root, column, row); });
  SetBackGridWidth();
}

void DrawerCells::ShowAnimButtonsRow() const {
  ForEachCell([](Object root, int /*column*/, int row) {
    if (row > 1) root.Animate(Channel::kY, Rise(kFirstCell.y, RowY(row)));
  });
  const double rows = RowCount();
  if (rows <= 1) return;
  Find(kBack).Animate(Channel::kY, Rise(0, -kBackRisePerRow * rows)).Animate(Channel::kScaleY, Rise(1, rows));
  Find(kSeparatorHolder).SetVisible(true);
  Find(kSeparator).Animate(Channel::kScaleY, Rise(kSeparatorFolded, rows - 1));
}

void DrawerCells::HideAnimButtonsRow() const {
  ForEachCell([](Object root, int /*column*/, int row) {
    if (row > 1) root.Animate(Channel::kY, Sink(root.y(), kFirstCell.y));
  });
  const double rows = RowCount();
  if (rows <= 1) return;
  Find(kBack).Animate(Channel::kY, Sink(-kBackRisePerRow * rows, 0)).Animate(Channel::kScaleY, Sink(rows, 1));
  Find(kSeparatorHolder).SetVisible(false);
  Find(kSeparator).Animate(Channel::kScaleY, Sink(rows - 1, kSeparatorFolded));
}

void DrawerCells::ForEachCell(const Callback<void(Object root, int column, int row)>& visit) const {
  int column = 0;
  for (const std::vector<std::string>& rows : columns_) {
    ++column;
    int row = 0;
    for (const std::string& member : rows) visit(Find(member), column, ++row);
  }
}

void DrawerCells::PlaceInColumn(Object root, int column, int row) const {
  root.SetPosition(kFirstCell.x + kColumnPitch * column, kFirstCell.y).SetScale(1).SetZ(row == 1 ? column : -row);
  Find("obj_" + root.name() + "_decor").IfPresent().SetAngle(row == 1 ? 0 : kUpperDecorAngle);
}

// The back runs on for a cell beyond the screen's edge.
void DrawerCells::SetBackGridWidth() const {
  for (const int vertex : kBackRightVertices) Find(kBack).SetVertexX(vertex, Width() + kColumnPitch);
}

int DrawerCells::RowCount() const {
  std::size_t most = 0;
  for (const std::vector<std::string>& rows : columns_) most = std::max(most, rows.size());
  return static_cast<int>(most);
}

}  // namespace curio::hud
