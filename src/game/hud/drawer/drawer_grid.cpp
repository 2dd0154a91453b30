/*
 * Works out each member's cell from its index in members_ alone, so no cell is stored. AddButton
 * and DelButton change the list and then call Show, which takes every root to its new cell and
 * fits the back to the new number of columns.
 */
#include "game/hud/drawer/drawer_grid.h"

#include <algorithm>
#include <cmath>

namespace curio::hud {
namespace {

constexpr double kFirstY = 138;
constexpr double kRowPitch = 90;

}  // namespace

GridShape GridShape::Of(int members) {
  // Without members the division below would be by zero.
  if (members <= 0) return {};
  // Rounds the square root to the nearest whole: 6 members give 2 rows of 3, while 7 give 3 rows,
  // also of 3. The column count is rounded up so that every member finds a cell.
  const int rows = static_cast<int>(std::ceil(std::sqrt(members) - 0.5));
  return {rows, (members + rows - 1) / rows};
}

DrawerGrid::DrawerGrid(Context& context) : DrawerLayout(context, kFirstY, kRowPitch) {}

void DrawerGrid::AddButton(const std::string& member) {
  if (Has(member)) return;
  members_.push_back(member);
  Show();
}

void DrawerGrid::DelButton(const std::string& member) {
  std::erase(members_, member);
  Find(member).Detach();
  Show();
}

void DrawerGrid::Show() const {
  ForEachCell([this](Object root, int column, int row) { Take(root, column, row); });
  SetBackGridWidth();
}

void DrawerGrid::ForEachCell(const Callback<void(Object root, int column, int row)>& visit) const {
  const int columns = ColumnCount();
  for (std::size_t place = 0; place < members_.size(); ++place) {
    const int index = static_cast<int>(place);
    // With 3 columns, index 4 lands in column 2 of row 2. An empty grid has 0 columns, but then
    // the loop does not run and nothing is divided by it.
    visit(Find(members_[place]), index % columns + 1, index / columns + 1);
  }
}

}  // namespace curio::hud
