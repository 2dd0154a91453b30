#pragma once

#include <string>
#include <string_view>

#include "game/ui/access.h"
#include "game/ui/object_name.h"
#include "game/ui/scrolls.h"

namespace curio {

// A dialog's own arrows for a list. One that has nowhere to go takes no taps and is dimmed.
struct ListArrows {
  std::string decrease = {};  // a list without arrows leaves both empty
  std::string increase = {};
  double step = 1;
  double idle_alpha = 0.5;
  bool hide_if_all_fit = false;
};

// A list, or a book of pages if a cell fills the window, as the dialogs build them:
//
//   list_.Begin("scc_int_dialog_x_default");
//   for (const Item& item : items) Fill(list_.AddCell("obj_int_dialog_x_default_item"), item);
//   list_.Finish({"obj_int_dialog_x_lft_arrow", "obj_int_dialog_x_rgt_arrow"});
class ScrollList : public UiComponent {
 public:
  // The layout has the object "obj_" + name, in which the list is built.
  ScrollList(Context& context, std::string name);

  // Takes the place of the last list. Answers the container, a copy of `original`, to adjust or to attach cells to.
  Object Begin(ObjectName original);
  // A copy of `original` and all below it. The name part is `pattern`, or else "<name>_1" and so on.
  Object AddCell(ObjectName original, std::string_view pattern = {});
  // Counts the cells and sets the arrows. `on_update` runs now and after every move.
  void Finish(const ListArrows& arrows = {}, ScrollHandler on_update = {});
  void Delete();

  // Brings a cell, counted from 0, as near to the window's start as it can come.
  void ScrollTo(double cell);
  Object container() const { return Find("scc_" + name_); }

 private:
  void UpdateArrows(const ListArrows& arrows, const ScrollState& state) const;

  std::string name_;
};

}  // namespace curio
