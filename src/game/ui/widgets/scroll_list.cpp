/*
 * The list lives in the shared scroll service under this object's name, and the calls here build
 * and steer it there. Begin makes the container, AddCell fills it and Finish counts what is in it,
 * so cells have to be in place before Finish.
 */
#include "game/ui/widgets/scroll_list.h"

#include <utility>

#include "engine/misses.h"
#include "game/ui/templates.h"

namespace curio {

ScrollList::ScrollList(Context& context, std::string name) : UiComponent(context), name_(std::move(name)) {}

Object ScrollList::Begin(ObjectName original) {
  Delete();
  // A missing pattern is recorded, but the container is still created.
  if (!Find(original).Exists()) misses().Record(MissKind::kObject, original);
  return scrolls().ContainerCreate(name_, Find(original).properties()).SetShown(true);
}

Object ScrollList::AddCell(ObjectName original, std::string_view pattern) {
  // Numbers follow the children already there, so the first cell of an empty list ends in "_1".
  const std::string name_part =
      pattern.empty() ? Concat(name_, '_', container().Children().size() + 1) : std::string(pattern);
  return templates().CreateObjClone(original, name_part, container());
}

void ScrollList::Finish(const ListArrows& arrows, ScrollHandler on_update) {
  const bool has_arrows = !arrows.decrease.empty();
  if (has_arrows) scrolls().SetCustomArrows(name_, arrows.decrease, arrows.increase, arrows.step);
  // The handler outlives this call, so it holds copies of the arrows and of `on_update`. It also
  // holds `this`, so the ScrollList must not move or die while the handler can run.
  scrolls().SetUpdateHandler(name_, [=, this](const ScrollState& state) {
    if (has_arrows) UpdateArrows(arrows, state);
    on_update(state);
  });
  scrolls().ContainerSet(name_, static_cast<int>(container().Children().size()));
}

void ScrollList::Delete() { scrolls().ContainerDelete(name_); }

// The service takes a distance, not a target: from position 2, cell 5 is a move of 3 and cell 0 a
// move of -2.
void ScrollList::ScrollTo(double cell) { scrolls().ArrowTap(name_, cell - container().scroll_position()); }

void ScrollList::UpdateArrows(const ListArrows& arrows, const ScrollState& state) const {
  // With `hide_if_all_fit` the arrows vanish only when the list can move neither way; at one end
  // both stay visible.
  const bool visible = !arrows.hide_if_all_fit || state.can_decrease || state.can_increase;
  const auto update = [&](const std::string& arrow, bool usable) {
    Find(arrow).SetVisible(visible).SetInput(usable).SetAlpha(usable ? 1 : arrows.idle_alpha);
  };
  update(arrows.decrease, state.can_decrease);
  update(arrows.increase, state.can_increase);
}

}  // namespace curio
