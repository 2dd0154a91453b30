/*
 * Keeps the state of each scroll list by name: its cell count, update handler, scroll bar and
 * arrows. ContainerCreate builds the container, ContainerSet gives it a count, and from then on
 * drops and arrow taps end in ContainerUpdate, which works out what can still scroll and tells the
 * handler. State and container have separate lives: a handler can be set before the container
 * exists, and deleting the container keeps the bar and arrows for the next one. Methods that act
 * on a container first ask Live whether there is one.
 */
#include "game/ui/scrolls.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/ui/scroll_bar.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio {
namespace {

constexpr std::string_view kContainerPrefix = "scc_";
// A window's length in cells is a quotient, so the last position need not be exactly a whole number.
constexpr double kTolerance = 1e-6;

std::string ContainerName(std::string_view list) { return Concat(kContainerPrefix, list); }
std::string ArrowPart(std::string_view list, int number) { return Concat(list, "_arrow_", number); }

// Drag and drop handlers are called with the container's name, other callers pass the list's. Both
// "scc_shop" and "shop" give "shop".
std::string_view ListOf(std::string_view name) {
  return name.starts_with(kContainerPrefix) ? name.substr(kContainerPrefix.size()) : name;
}

// In cells, counted from 0: 10 cells with 3.5 in view can scroll to 6.5, and 3 cells in a window
// for 5 cannot scroll at all.
double LastPosition(const Object& container, int amount) {
  return std::max(amount - ScrollWindow(container).visible_cells, 0.0);
}

}  // namespace

struct Scrolls::ScrollContainer {
  bool exist = false;
  int amount = 0;
  ScrollHandler update_func;
  std::unique_ptr<ScrollBar> scroll;
  bool arrows = false;
};

Scrolls::Scrolls(Context& context) : UiComponent(context) {}

// Defaulted here, where ScrollContainer is complete, as the unique pointers in lists_ need for
// deleting it.
Scrolls::~Scrolls() = default;

Object Scrolls::ContainerCreate(std::string_view list, ObjectProperties properties, bool scrollbar,
                                ScrollArrows arrows) {
  // An existing container is returned as it stands, and the new properties are ignored.
  if (Exists(list)) return Find(ContainerName(list));
  ScrollContainer& state = StateOf(list);
  state.exist = true;

  Handler& on_drag = properties.handlers[Trigger::kDragStart];
  Handler& on_drop = properties.handlers[Trigger::kDrop];
  // Handlers that the caller brought are kept. Such a caller has to call ContainerDrag and
  // ContainerDrop itself if the bar is to follow.
  if (!on_drag) on_drag = [&context = context()](const std::string& name) { ScrollsOf(context).ContainerDrag(name); };
  if (!on_drop) on_drop = [&context = context()](const std::string& name) { ScrollsOf(context).ContainerDrop(name); };
  const Object container = scene().Create(Kind::kScroll, ContainerName(list), properties, Concat("obj_", list));

  // The bar and the arrows outlive a deleted container, so they are made only once for each state.
  if (scrollbar && !state.scroll) state.scroll = std::make_unique<ScrollBar>(context(), list);
  if (arrows != ScrollArrows::kNone && !std::exchange(state.arrows, true)) CreateArrows(list, container, arrows);
  return container;
}

void Scrolls::ContainerSet(std::string_view list, int amount) {
  ScrollContainer* state = Live(list);
  if (!state) {
    trace().Write("Need to create scrollcontainer preiously.");
    return;
  }
  // Stored first, because ContainerUpdate reads the count from the state.
  state->amount = amount;
  if (state->scroll) state->scroll->ScrollUpdate(amount);
  ContainerUpdate(list);
}

void Scrolls::ContainerUpdate(std::string_view name) {
  const std::string_view list = ListOf(name);
  const ScrollContainer* state = Live(list);
  if (!state) return;
  const Object container = Find(ContainerName(list));
  const double position = container.scroll_position();
  const double last = LastPosition(container, state->amount);
  const bool overflows = last > kTolerance;
  // The handler gets the first cell counted from 1. With 10 cells and 4 in view the last position
  // is 6: at 0 the list can only increase, at 6 only decrease, and between them it can do both.
  const ScrollState now{.first = 1 + position,
                        .amount = state->amount,
                        .can_decrease = overflows && position > kTolerance,
                        .can_increase = overflows && position < last - kTolerance};
  if (state->arrows) {
    Find("obj_" + ArrowPart(list, 1)).SetVisible(now.can_decrease).SetInput(now.can_decrease);
    Find("obj_" + ArrowPart(list, 2)).SetVisible(now.can_increase).SetInput(now.can_increase);
  }
  state->update_func(now);
}

void Scrolls::ContainerDrag(std::string_view list) {
  const ScrollContainer* state = Live(ListOf(list));
  if (state && state->scroll) state->scroll->ScrollDrag();
}

void Scrolls::ContainerDrop(std::string_view list) {
  const ScrollContainer* state = Live(ListOf(list));
  if (state && state->scroll) state->scroll->ScrollDrop();
  ContainerUpdate(list);
}

void Scrolls::ContainerDelete(std::string_view list) {
  Find(ContainerName(list)).Delete();
  // Only the mark is cleared. The handler, the count, the bar and the arrows wait for the next
  // ContainerCreate.
  StateOf(list).exist = false;
}

// Drops the whole state, which also destroys the scroll bar and so stops its timers. The container
// object itself is not deleted here.
void Scrolls::ContainerClear(std::string_view list) { lists_.erase(std::string(list)); }

bool Scrolls::Exists(std::string_view list) const { return Live(list) != nullptr; }

void Scrolls::SetUpdateHandler(std::string_view list, ScrollHandler handler) {
  StateOf(list).update_func = std::move(handler);
}

void Scrolls::SetCustomArrows(std::string_view list, ObjectName decrease, ObjectName increase, double step) {
  // The name is copied into the handler, as the view may not last until the tap. Arrows set only
  // through this method are not shown or hidden by ContainerUpdate, since state.arrows stays
  // false.
  taps().SetTapTrigger(decrease, [this, name = std::string(list), step] { ArrowTap(name, -step); });
  taps().SetTapTrigger(increase, [this, name = std::string(list), step] { ArrowTap(name, step); });
}

void Scrolls::ArrowTap(std::string_view list, double direction) {
  const ScrollContainer* state = Live(list);
  if (!state) return;
  const Object container = Find(ContainerName(list));
  const double last = LastPosition(container, state->amount);
  // A step is cut off at the ends: from 5.5 with a last position of 6, a step of 1 stops at 6.
  container.SetScrollPosition(std::clamp(container.scroll_position() + direction, 0.0, last));
  if (state->scroll) {
    // A drag with an immediate drop lights the bar up and lets it fade again.
    state->scroll->ScrollDrag();
    state->scroll->ScrollDrop();
  }
  // Runs the container's own drop handler, so a tap is reported in the same way as a finger's
  // drop, also where the caller replaced that handler.
  container.Fire(Trigger::kDrop);
}

Scrolls::ScrollContainer& Scrolls::StateOf(std::string_view list) {
  // Creates the state on first use, unlike Live, which only looks it up.
  std::unique_ptr<ScrollContainer>& state = lists_[std::string(list)];
  if (!state) state = std::make_unique<ScrollContainer>();
  return *state;
}

Scrolls::ScrollContainer* Scrolls::Live(std::string_view list) const {
  const auto found = lists_.find(list);
  // The object is checked as well as the mark, because it can disappear without ContainerDelete.
  // The list then counts as absent, and ContainerCreate builds it anew.
  const bool live = found != lists_.end() && found->second->exist && Find(ContainerName(list)).Exists();
  return live ? found->second.get() : nullptr;
}

void Scrolls::CreateArrows(std::string_view list, const Object& container, ScrollArrows look) {
  const ScrollWindow window(container);
  const auto create = [&](int number, double along, double angle) {
    const Object arrow =
        templates().CreateObjClone("obj_int_common_default_arrow", ArrowPart(list, number), Concat("obj_", list));
    for (const Object& picture : arrow.Children()) {
      picture.SetClip(look == ScrollArrows::kGold ? "0_arrow_gold" : "0_arrow_gray");
    }
    return arrow.SetPosition(window.Point(along, 0)).SetAngle(angle);
  };
  // The numbers matter: ContainerUpdate finds the decreasing arrow as 1 and the increasing one as
  // 2. They stand at the two ends of the window, the second turned half round from the first.
  const Object decrease = create(1, window.start, window.vertical ? 0 : 1.57);
  const Object increase = create(2, window.start + window.length, window.vertical ? 3.14 : -1.57);
  // Turned by those angles, an upright arrow would point into a horizontal list.
  if (!window.vertical) {
    decrease.SetScaleY(-1);
    increase.SetScaleY(-1);
  }
  SetCustomArrows(list, decrease, increase);
}

}  // namespace curio
