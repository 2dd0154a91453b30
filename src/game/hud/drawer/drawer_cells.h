#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/component.h"

namespace curio::hud {

// The inside of the buttons panel: its members in columns, and the back that grows to hold them.
//
// A member is known by its module's name, which is also that of its root. Columns and rows count from 1, and row 1 is
// at the bottom. No column is empty.
class DrawerCells : public Component {
 public:
  using Component::Component;

  void Clear();
  // In the order of adding.
  const std::vector<std::string>& members() const { return members_; }
  bool Has(std::string_view member) const;
  // In the panel's own units.
  double Width() const;

  // A column or row beyond the last is the next free one. Those that it pushes up move at the next SetButtons.
  void AddButton(const std::string& member, int column, std::optional<int> row);
  // Detaches the root, whether or not it is a member's.
  void DelButton(const std::string& member);

  // Puts every member in its column, the upper rows behind the first, from where they rise and to where they sink.
  void SetButtons() const;
  void ShowAnimButtonsRow() const;
  void HideAnimButtonsRow() const;

 private:
  void ForEachCell(const Callback<void(Object root, int column, int row)>& visit) const;
  void PlaceInColumn(Object root, int column, int row) const;
  void SetBackGridWidth() const;
  int RowCount() const;

  std::vector<std::string> members_;
  std::vector<std::vector<std::string>> columns_;
};

}  // namespace curio::hud
