#pragma once

#include <string>
#include <string_view>

#include "game/ui/access.h"

namespace curio {

// A scroll container's crop window, measured along its axis.
struct ScrollWindow {
  explicit ScrollWindow(const Object& container);

  bool vertical = false;
  double start = 0;
  double length = 0;
  double far_edge = 0;  // across the axis
  double visible_cells = 0;

  Vec2 Point(double along, double across) const { return vertical ? Vec2{across, along} : Vec2{along, across}; }
};

// The thin bar beside a list. It lights up and follows while the list moves, and then fades to half.
class ScrollBar : public UiComponent {
 public:
  ScrollBar(Context& context, std::string_view list);
  ~ScrollBar() override;

  void ScrollDrag();
  void ScrollDrop() { ++ticks_since_drop_; }
  // The cells have changed: shows the bar for a moment, a second from now.
  void ScrollUpdate(int amount);

 private:
  void ScrollDragUp();
  void ScrollDraw();
  void ScrollGridSet(const ScrollWindow& window, double from, double to);
  void ScrollAnim(double alpha);
  void ScrollUpdateDone();

  Object container_;
  Object bar_;
  Object follow_timer_;
  Object update_timer_;
  int amount_ = 0;
  int ticks_since_drop_ = 0;  // 0 while the drag goes on
};

}  // namespace curio
