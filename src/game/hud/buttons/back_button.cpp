/*
 * Slides the button in from below the screen and, on a tap, goes to the exit room of the current
 * one. On an iPhone X the button's art gives way to a pulsing light, which shifts sideways with
 * the orientation.
 */
#include "game/hud/buttons/back_button.h"

#include "base/random.h"
#include "engine/device.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/map/map_rooms.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/framework.h"

namespace curio::hud {
namespace {

constexpr double kHeight = 42;
constexpr Rect kLightBarArea{-300, -40, 600, 80};
constexpr Seconds kLightTime = 1.5;  // and one to nine tenths of a second more

}  // namespace

void BackButton::Init() {
  InitButton([this] { Tap(); }, Tooltip::kNo);
  const Size screen = cmn().GetScreenSize();
  // Hidden means 42 units below the edge, scaled: 84 pixels at scale 2.
  Place({.shown = screen.h, .hidden = screen.h + kHeight * cmn().GetInterfaceScale(), .axis = Channel::kY},
        screen.w / 2);

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonBackShow = [this] { SlideIn(); };
  hud.ButtonBackHide = [this] { SlideOut(); };
  hud.ButtonBackActive = [this](bool input) { button().SetInput(input); };
  if (device().IsIphoneX()) BecomeLightBar();
}

void BackButton::BecomeLightBar() {
  button().SetInputRect(kLightBarArea);
  Find("grd_int_button_back").SetVisible(false);
  Find("txt_int_button_back").SetVisible(false);

  const Seconds lit = kLightTime + decoration().Int(1, 9) / 10.0;
  // With lit at 2 s the light rises for 1 s, stays full until 2 s, fades by 3 s and rests dark
  // until 3.6 s.
  Find("spr_int_button_back_light")
      .SetVisible(true)
      .Loop(Channel::kAlpha, {{0, 0.0}, {lit / 2, 1.0}, {lit, 1.0}, {1.5 * lit, 0.0}, {1.8 * lit, 0.0}});

  bus().AddSubscriber("interface:orientation", [this](const Value& params) { FollowOrientation(params); });
  // Empty parameters fall back to the framework's orientation, which places the light before the
  // first event.
  FollowOrientation({});
}

void BackButton::FollowOrientation(const Value& params) {
  const std::string orientation = params["orientation"].Text(framework().orientation());
  const double width = cmn().GetScreenSize().w;
  const double notch = framework().GetPhoneX_monobrov().h;
  // At a width of 2400 and a notch of 100, x is 1150 here and 1250 for the other side. Other
  // orientations leave it alone.
  if (orientation == "LandscapeLeft") root().SetX((width - notch) / 2);
  if (orientation == "LandscapeRight") root().SetX((width + notch) / 2);
}

void BackButton::Tap() {
  const std::optional<std::string> exit = logic().map_rooms().GetExitRoom(scene().rooms().current());
  // A room without an exit ignores the tap and sends no click event.
  if (!exit) return;
  logic().map_rooms().GotoRm(*exit, /*fade=*/true);
  bus().CallInstantEventHandler("interface:button_back_click");
}

}  // namespace curio::hud
