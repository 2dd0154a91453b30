#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/hud/drawer/drawer_layout.h"

namespace curio::hud {

// The layout of the buttons panel in use: each member in the column that it asks for, bottom row first. No column is
// empty.
class DrawerCells : public DrawerLayout {
 public:
  explicit DrawerCells(Context& context);

  void Clear();
  int RowCount() const override;
  int ColumnCount() const override { return static_cast<int>(columns_.size()); }

  // A column or row beyond the last is the next free one. Those that it pushes up move at the next SetButtons.
  void AddButton(const std::string& member, int column, std::optional<int> row);
  // Detaches the root, whether or not it is a member's.
  void DelButton(const std::string& member);

 private:
  void ForEachCell(const Callback<void(Object root, int column, int row)>& visit) const override;

  std::vector<std::vector<std::string>> columns_;
};

}  // namespace curio::hud
