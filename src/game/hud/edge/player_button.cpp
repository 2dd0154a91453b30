/*
 * Parks the button beyond the left edge, from where the operations set here slide it in and out; a
 * tap opens the player screen.
 */
#include "game/hud/edge/player_button.h"

#include "game/ui/screens.h"

namespace curio::hud {
namespace {

constexpr double kShownX = 48;

}  // namespace

void PlayerButton::Init() {
  InitButton([this] { screens().PlayerOpen(); }, Tooltip::kNo);
  SetSlide({.shown = kShownX, .hidden = -kShownX, .hide_ease = Ease::kIn});
  // Only x changes; y stays as laid out.
  root().SetX(-kShownX).SetInput(false);

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonPlayerAdd = [] {};
  hud.ButtonPlayerShow = [this] { SlideIn(); };
  hud.ButtonPlayerHide = [this] { SlideOut(); };
}

}  // namespace curio::hud
