/*
 * Stores the panel as a list of columns, each a list of names from the bottom row up, so that a
 * name's place in the lists is its cell. AddButton settles that place and hands the root to Take;
 * the base class later walks the same lists through ForEachCell to place and animate the buttons.
 * The names stand in members_ too, in the order of adding, so both must change together.
 */
#include "game/hud/drawer/drawer_cells.h"

#include <algorithm>

namespace curio::hud {
namespace {

constexpr double kFirstY = 48;
constexpr double kRowPitch = 92;

}  // namespace

DrawerCells::DrawerCells(Context& context) : DrawerLayout(context, kFirstY, kRowPitch) {}

void DrawerCells::Clear() {
  members_.clear();
  columns_.clear();
}

int DrawerCells::RowCount() const {
  std::size_t most = 0;
  for (const std::vector<std::string>& rows : columns_) most = std::max(most, rows.size());
  return static_cast<int>(most);
}

// With columns of two and one members, a request for column 5 opens column 3, and row 9 of column
// 1 becomes row 3. Without a row the member goes in at the bottom and pushes the others up.
void DrawerCells::AddButton(const std::string& member, int column, std::optional<int> row) {
  const int next_column = ColumnCount() + 1;
  column = std::clamp(column, 1, next_column);
  if (column == next_column) columns_.emplace_back();
  // Taken after emplace_back, which may move the columns and would leave an earlier reference
  // dangling.
  std::vector<std::string>& rows = columns_[column - 1];
  const int place = std::clamp(row.value_or(1), 1, static_cast<int>(rows.size()) + 1);
  rows.insert(rows.begin() + place - 1, member);
  members_.push_back(member);
  Take(Find(member), column, place);
  SetBackGridWidth();
}

void DrawerCells::DelButton(const std::string& member) {
  std::erase(members_, member);
  for (std::vector<std::string>& rows : columns_) std::erase(rows, member);
  // The columns to the right of an emptied one shift left by one, so their members' roots stand in
  // old cells until they are placed again.
  std::erase_if(columns_, [](const std::vector<std::string>& rows) { return rows.empty(); });
  Find(member).Detach();
  SetBackGridWidth();
}

void DrawerCells::ForEachCell(const Callback<void(Object root, int column, int row)>& visit) const {
  int column = 0;
  for (const std::vector<std::string>& rows : columns_) {
    ++column;
    int row = 0;
    for (const std::string& member : rows) visit(Find(member), column, ++row);
  }
}

}  // namespace curio::hud
