#include "game/tutorials/overlay/overlay_cover.h"

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/quests.h"
#include "game/ui/windows.h"

namespace curio::tutorials {
namespace {
constexpr std::string_view kWindowLayer = "int_window";
constexpr std::string_view kWindowHub = "hub_int_window";
constexpr std::string_view kControlLayer = "int_control";
}  // namespace

OverlayCover::Place OverlayCover::PlaceNow() const { return {windows().GetWindowShown(), scene().rooms().current()}; }

bool OverlayCover::IsCovered(const TutorialOverlay& overlay, const Place& shown) const {
  // The raven's words stand over the whole screen and take every press until they are tapped away: a tip beside them
  // would be a second voice, out of reach.
  const QuestOperations& quests = Int<QuestOperations>();
  if (quests.IsGuideShow.IsPublished() && quests.IsGuideShow()) return true;
  bool aimed = false;
  for (const OverlayArrow& arrow : overlay.arrows) {
    if (arrow.target.empty()) continue;
    // A target that has gone takes its arrow with it.
    const Object target = Find(arrow.target);
    if (!target.Exists()) continue;
    aimed = true;
    if (IsCovered(target, shown)) return true;
  }
  if (aimed) return false;
  // A window that has closed since says nothing of those that are open now.
  const std::string top = windows().GetWindowShown();
  return !top.empty() && top != shown.window && (shown.window.empty() || windows().IsWindowShown(shown.window));
}

// The target's branch decides: a room lies under every window, a control under the windows if its hub stands lower,
// and a window under those above it. What the windows' layer holds besides them, like the exit button, keeps its
// own place.
bool OverlayCover::IsCovered(Object target, const Place& shown) const {
  const std::string top = windows().GetWindowShown();
  const Object rooms = scene().rooms_hub();
  const Object window_layer = Find(kWindowLayer);
  const Object control_layer = Find(kControlLayer);
  for (Object branch = target, parent = target.Parent(); parent.Exists(); branch = parent, parent = parent.Parent()) {
    if (parent == rooms) return !top.empty() || branch.name() != scene().rooms().current();
    if (parent == window_layer) return !top.empty() && branch.name() != top && branch.z() < Find(top).z();
    if (parent == control_layer) {
      if (!top.empty() && branch.z() < Find(kWindowHub).z()) return true;
      // A full screen or a scene has come up in place of the room, and hides this part of the display.
      return scene().rooms().current() != shown.room && !target.IsOnScreen();
    }
  }
  return false;
}

}  // namespace curio::tutorials
