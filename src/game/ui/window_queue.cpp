#include "game/ui/window_queue.h"

#include <algorithm>
#include <utility>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/hud.h"
#include "game/ports/logic.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio {

void WindowQueue::AddWindowToQueue(std::string_view window_name, WindowTriggers triggers,
                                   std::string_view type_common_wind) {
  Priority type = Priority::kOrdinary;
  if (window_name == "int_dialog_levelup") type = Priority::kLevelUp;
  if (window_name == "int_dialog_achievement") type = Priority::kAchievement;

  const auto place = std::ranges::upper_bound(waiting_, type, {}, &WindowQueueEntry::type);
  Log(Concat("int.AddWindowToQueue: ", window_name, ", pos = ", place - waiting_.begin() + 1));
  waiting_.insert(place, {std::string(window_name), type, std::move(triggers), std::string(type_common_wind)});
  if (!showing_) ShowWindowFromQueue();
}

void WindowQueue::ShowWindowFromQueue(std::string_view last_closed_window) {
  if (showing_) Log(Concat("ShowWindowFromQueue: ", showing_->name));
  if (showing_ && showing_->name == last_closed_window) showing_.reset();
  if (frozen_ || IsInSceneOrScreen()) return;
  if (showing_ && !showing_->IsCommonBox()) return;

  Log(Concat("int.ShowWindowFromQueue: ", waiting_.size()));
  if (waiting_.empty()) {
    showing_.reset();
    bus().CallEventHandler("interface:window_queue_released");
  } else if (waiting_.front().IsCommonBox() && windows().IsWindowShown(waiting_.front().window())) {
    // The stack would refuse the box and it would be lost. The close of the one that is open steps the queue again.
    if (showing_ && showing_->window() == last_closed_window) showing_.reset();
  } else {
    ShowFirst();
  }
}

bool WindowQueue::IsInSceneOrScreen() const {
  const std::string prefix = GetObjectPrefix(scene().rooms().current());
  return prefix == "ho" || prefix == "int";
}

void WindowQueue::ShowFirst() {
  // A copy, since all that runs below may queue windows and step the queue.
  const WindowQueueEntry entry = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  showing_ = entry;
  if (auto* logic = modules().Find<LogicPort>("logic")) {
    bus().CallInstantEventHandler("interface:window_showe");
    logic->AutoLoot();
    // The logic outlives a return to the menu, but the heads-up display does not.
    const auto& hide_morphs = Int<HudOperations>().PanelMorphsHide;
    if (hide_morphs.IsPublished()) hide_morphs();
  }
  windows().WindowShow(entry.window(), entry.func);
}

void WindowQueue::Log(std::string_view line) const { cmn().log().LogTrace(Concat("[ int_window ] ", line)); }

}  // namespace curio
