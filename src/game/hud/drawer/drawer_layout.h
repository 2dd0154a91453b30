#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/component.h"

namespace curio::hud {

// What the two layouts of the buttons panel share: the members in cells, the upper rows that rise out from behind the
// first as the drawer opens, and the back that grows to hold them.
//
// A member is known by its module's name, which is also that of its root. Columns and rows count from 1, and row 1 is
// at the bottom.
class DrawerLayout : public Component {
 public:
  // In the order of adding.
  const std::vector<std::string>& members() const { return members_; }
  bool Has(std::string_view member) const;
  // In the panel's own units.
  double Width() const;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;

  // Puts every member in the first row of its column, from where the upper rows rise and to where they sink.
  void SetButtons() const;
  void ShowAnimButtonsRow() const;
  void HideAnimButtonsRow() const;

 protected:
  DrawerLayout(Context& context, double first_y, double row_pitch)
      : Component(context), first_y_(first_y), row_pitch_(row_pitch) {}

  virtual void ForEachCell(const Callback<void(Object root, int column, int row)>& visit) const = 0;
  // Where a member of that row stands while the drawer is open.
  double RowY(int row) const { return first_y_ - row_pitch_ * (row - 1); }
  void PlaceInCell(Object root, int column, int row) const;
  // Moves the root into the drawer, at its cell.
  void Take(Object root, int column, int row) const;
  void SetBackGridWidth() const;

  std::vector<std::string> members_;

 private:
  double first_y_;
  double row_pitch_;
};

}  // namespace curio::hud
