/*
 * Keeps the cheat panel out from under the notch by moving it sideways, or fits the whole level
 * into the safe area. The panel gets its first place on a notched start or when it loads; after
 * that, orientation events and the end of loading move it.
 */
#include "game/levels/notch.h"

#include "engine/device.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/ports/interface.h"
#include "game/runtime/event_bus.h"

namespace curio::levels {
namespace {

constexpr double kPanelMargin = 50;

}  // namespace

void Notch::Init_iPhoneX(std::string_view point) {
  if (point != "level1" || !device().IsIphoneX()) return;
  trace().Write("[Init_iPhoneX] The screen has a notch.");
  bus().AddSubscriber("interface:orientation", [this](const Value& params) { Update_InterfaceOrientation(params); });
  notched_start_ = true;
  CheatPanel().SetX(Int<InterfaceOperations>().GetNotchDepth());
}

void Notch::OnPanelLoaded() {
  if (notched_start_) CheatPanel().SetX(Int<InterfaceOperations>().GetNotchDepth());
}

void Notch::AdadpInterfaceToIPhone() {
  const SafeAreas insets = device().safe_areas().value_or(SafeAreas{});
  const Size screen = scene().screen_size();
  // With a screen of 800 by 400 and insets of 40 left, 40 right and 20 bottom, safe is {40, 0,
  // 720, 380} and the scales are 0.9 and 0.95. Each axis has its own scale, so proportions can
  // change.
  const Rect safe{insets.left, insets.top, screen.w - insets.left - insets.right,
                  screen.h - insets.top - insets.bottom};
  scene().level_root().SetPosition(safe.x, safe.y).SetScale(safe.w / screen.w, safe.h / screen.h);

  // The frame hides what the level keeps parked beyond its edges.
  const Rect bounds[] = {{0, 0, safe.x, screen.h},
                         {safe.Right(), 0, insets.right, screen.h},
                         {0, 0, screen.w, safe.y},
                         {0, safe.Bottom(), screen.w, insets.bottom}};
  // The frame hangs on the scene root, not on the level root, so the shrinking above does not
  // touch it.
  for (std::size_t i = 0; i < std::size(bounds); ++i) {
    const Object bound = scene().Create(Kind::kSprite, Concat("spr_safe_area_bound_", i + 1), scene().root());
    bound.SetResource("assets/content/levels/common/shade").SetSize(bounds[i].w, bounds[i].h);
    bound.SetPosition(bounds[i].Center());
  }
}

void Notch::OffsetPanel_iPhoneX(const Value& params) {
  const double offset = Int<InterfaceOperations>().GetNotchDepth();
  // OnLoadingComplete passes an empty value; the interface's current orientation stands in then.
  const std::string orientation = params["orientation"].Text(Int<InterfaceOperations>().GetOrientation());
  trace().Write(Concat("private.OffsetPanel_iPhoneX] orientation: ", orientation, " offset_x: ", offset));
  if (!device().IsIphoneX()) return;
  // With a notch depth of 30 the panel goes to 80 here and to 50 for LandscapeRight; another
  // orientation leaves it in place.
  if (orientation == "LandscapeLeft") CheatPanel().SetX(offset + kPanelMargin);
  if (orientation == "LandscapeRight") CheatPanel().SetX(kPanelMargin);
}

}  // namespace curio::levels
