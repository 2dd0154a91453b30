#pragma once

#include <string>

#include "game/hud/drawer/drawer_layout.h"

namespace curio::hud {

// How many rows and columns a near-square grid gives to so many members.
struct GridShape {
  int rows = 0;
  int columns = 0;

  static GridShape Of(int members);
  bool operator==(const GridShape&) const = default;
};

// The other layout of the buttons panel: its members, in the order of adding, fill a near-square grid row by row from
// the bottom left. Each change lays the whole grid out again.
class DrawerGrid : public DrawerLayout {
 public:
  explicit DrawerGrid(Context& context);

  void Clear() { members_.clear(); }
  int RowCount() const override { return GridShape::Of(static_cast<int>(members_.size())).rows; }
  int ColumnCount() const override { return GridShape::Of(static_cast<int>(members_.size())).columns; }

  // A member is there once.
  void AddButton(const std::string& member);
  // Detaches the root, whether or not it is a member's.
  void DelButton(const std::string& member);
  // Puts every member in its cell, as the open drawer shows it.
  void Show() const;

 private:
  void ForEachCell(const Callback<void(Object root, int column, int row)>& visit) const override;
};

}  // namespace curio::hud
