/*
 * Shows a text at the foot of the screen and fades it out after 4 s, on a press or on request.
 * While it is up, a transparent area over the whole screen takes the press.
 */
#include "game/hud/bottom_banner.h"

#include "game/ports/hud.h"
#include "game/runtime/cmn.h"
#include "game/ui/markup.h"

namespace curio::hud {
namespace {

constexpr double kHeight = 64;
constexpr Seconds kDisplayTime = 4;
constexpr Seconds kFadeTime = 0.2;

}  // namespace

void BottomBanner::Init() {
  shown_ = false;
  const double scale = cmn().GetInterfaceScale();
  const Size screen = cmn().GetScreenSize();
  // The screen in the banner's own units: 2048 by 1536 at scale 2 becomes 1024 by 768, and the
  // strip starts at y = 704.
  const Size local = {screen.w / scale, screen.h / scale};
  Find("int_bbt").SetX(screen.w / 2).SetScale(scale);
  Find("obj_int_bbt").SetY(local.h - kHeight);
  Find("obj_int_bbt_transparent")
      .SetY(local.h / 2)
      .SetInputRect(Rect::Centered(local))
      .SetHandler(Trigger::kPress, [this] { Hide(); });
  Find("grd_int_bbt_bg")
      .SetVertex(0, {-local.w / 2, 0})
      .SetVertex(1, {local.w / 2, 0})
      .SetVertex(2, {-local.w / 2, kHeight})
      .SetVertex(3, {local.w / 2, kHeight});

  Int<HudOperations>().ShowBBT = [this](const std::string& text) { Show(text); };
  Int<HudOperations>().HideBBT = [this] { Hide(); };
}

void BottomBanner::Show(const std::string& text) {
  shown_ = true;
  Find("tmr_int_bbt").StartTimer(kDisplayTime, [this] { Hide(); });
  Find("txt_int_bbt_description").SetText(markup().GetColoredString(text, "ach"));
  Find("obj_int_bbt_transparent").SetInput(true);
  Find("obj_int_bbt").AnimateTo(Channel::kAlpha, 1.0, kFadeTime);
}

void BottomBanner::Hide() {
  // Timer, press and HideBBT all lead here. The fade starts from full alpha, so without this check
  // a second call would make the hidden banner flash.
  if (!shown_) return;
  shown_ = false;
  Find("tmr_int_bbt").StopTimer();
  Find("obj_int_bbt_transparent").SetInput(false);
  Find("obj_int_bbt").Animate(Channel::kAlpha, {{0, 1.0}, {kFadeTime, 0.0}});
}

}  // namespace curio::hud
