/*
 * Draws a thin bar that mirrors the position of a scroll container. A drag starts a loop in which
 * ScrollDragUp redraws the bar and restarts its own timer; a drop makes the loop count its ticks,
 * and at the limit it fades the bar and stops. A change in the number of cells plays the same drag
 * and drop after a delay. The timers are created on first use, so the constructor only takes
 * handles to them.
 */
#include "game/ui/scroll_bar.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/ui/framework.h"
#include "game/ui/templates.h"

namespace curio {
namespace {
constexpr Seconds kFollowTick = 0.01;
constexpr int kTicksAfterDrop = 21;
constexpr Seconds kUpdateDelay = 1;
constexpr Seconds kFadeTime = 0.2;
constexpr double kRestAlpha = 0.5;
constexpr double kThickness = 4;
constexpr double kEndLength = 2;
}  // namespace

ScrollWindow::ScrollWindow(const Object& container) {
  const ObjectProperties& properties = container.properties();
  const Rect crop = properties.crop.value_or(Rect());
  vertical = properties.axis == Axis::kVertical;
  start = vertical ? crop.y : crop.x;
  length = vertical ? crop.h : crop.w;
  far_edge = vertical ? crop.Right() : crop.Bottom();
  // Without a cell size the count stays 0, which also avoids a division by zero. A length of 300
  // with cells of 100 gives 3.
  if (properties.cell_size > 0) visible_cells = length / properties.cell_size;
}

ScrollBar::ScrollBar(Context& context, std::string_view list)
    : UiComponent(context),
      container_(Find(Concat("scc_", list))),
      bar_(templates().CreateFrom("grd_int_common_default_scroll", Concat("grd_", list, "_scroll"),
                                  Concat("obj_", list))),
      follow_timer_(Find(Concat("tmr_", list))),
      update_timer_(Find(Concat("tmr_", list, "_scroll_update"))) {}

ScrollBar::~ScrollBar() {
  // The callbacks of both timers hold this object, so neither may fire after it is gone.
  follow_timer_.IfPresent().StopTimer();
  update_timer_.IfPresent().StopTimer();
}

void ScrollBar::ScrollDrag() {
  ticks_since_drop_ = 0;
  ScrollDragUp();
  ScrollAnim(1);
}

void ScrollBar::ScrollUpdate(int amount) {
  // Stored at once, so a drag that begins within the delay already draws with the new count.
  amount_ = amount;
  scene().Create(Kind::kTimer, update_timer_.name(), Framework::kTimerHost).StartTimer(kUpdateDelay, [this] {
    ScrollUpdateDone();
  });
}

void ScrollBar::ScrollDragUp() {
  if (!container_.Exists()) return;
  ScrollDraw();
  scene().Create(Kind::kTimer, follow_timer_.name(), Framework::kTimerHost);
  if (ticks_since_drop_ >= kTicksAfterDrop) {
    ScrollAnim(kRestAlpha);
    return;
  }
  // At 0 the loop runs for as long as the drag does. A drop makes it 1, and it then climbs to 21
  // in 20 ticks, so the bar follows the list for about 0.2 seconds more.
  if (ticks_since_drop_ > 0) ++ticks_since_drop_;
  follow_timer_.StartTimer(kFollowTick, [this] { ScrollDragUp(); });
}

// The bar spans the share of the list that is in view, so it shortens when the list is pulled past an end.
void ScrollBar::ScrollDraw() {
  const ScrollWindow window(container_);
  // A list shorter than its window counts as filling it. With 10 cells, 4 in view and a length of
  // 200, position 3 draws from 60 to 140, and position -1, pulled past the start, from 0 to 60.
  const double cells = std::max<double>(amount_, window.visible_cells);
  if (cells <= 0) return;
  const auto along = [&](double cell) { return std::clamp(cell / cells, 0.0, 1.0) * window.length; };
  const double position = container_.scroll_position();
  ScrollGridSet(window, along(position), along(position + window.visible_cells));
}

void ScrollBar::ScrollGridSet(const ScrollWindow& window, double from, double to) {
  const double length = to - from;
  int vertex = 0;
  // Four pairs of vertices along the bar: the two ends keep their length and only the part between
  // them stretches.
  for (const double along : {0.0, kEndLength, length - kEndLength, length}) {
    for (const double across : {-kThickness, 0.0}) bar_.SetVertex(vertex++, window.Point(along, across), 0);
  }
  bar_.SetPosition(window.Point(window.start + from, window.far_edge));
}

void ScrollBar::ScrollAnim(double alpha) { bar_.AnimateTo(Channel::kAlpha, alpha, kFadeTime); }

void ScrollBar::ScrollUpdateDone() {
  update_timer_.Delete();
  // The list may have been deleted during the delay.
  if (!container_.Exists()) return;
  ScrollDrag();
  ScrollDrop();
}

}  // namespace curio
