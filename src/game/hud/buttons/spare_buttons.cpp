/*
 * Prepares three buttons with fixed places, each parked at the hidden end of its slide. The home
 * and settings buttons are shown and hidden through HudOperations, the diary button through its
 * own Show and Hide.
 */
#include "game/hud/buttons/spare_buttons.h"

#include "engine/device.h"
#include "game/ports/settings.h"

namespace curio::hud {
namespace {

constexpr double kHomeX = 48;
constexpr double kSettingsX = 935;
constexpr double kSettingsIosX = 992;
constexpr double kSettingsY = 25;

}  // namespace

void HomeButton::Init() {
  InitButton([] {}, Tooltip::kNo);
  // The two ends mirror each other about the left edge: 48 shown, -48 hidden.
  SetSlide({.shown = kHomeX, .hidden = -kHomeX, .hide_ease = Ease::kIn});
  root().SetInput(false).SetX(-kHomeX);
  HudOperations& hud = Int<HudOperations>();
  hud.ButtonHomeAdd = [](double /*pos_z*/) {};
  hud.ButtonHomeShow = [this] { SlideIn(); };
  hud.ButtonHomeHide = [this] { SlideOut(); };
}

void DiaryButton::Init() {
  InitButton([] {}, Tooltip::kNo);
  // The slide runs on the scale, from 0 to 1, so the root starts at scale 0.
  SetSlide({.shown = 1, .hidden = 0, .axis = Channel::kScale, .hide_ease = Ease::kIn});
  root().SetScale(0);
}

void SettingsButton::Init() {
  InitButton([this] { Int<SettingsOperations>().DialogSettingsShow(); }, Tooltip::kNo);
  SetSlide({.shown = kSettingsY, .hidden = -kSettingsY, .axis = Channel::kY, .hide_ease = Ease::kIn});
  // The platform settles x once; the slide then moves only y, between -25 and 25.
  root().SetPosition(device().IsIos() ? kSettingsIosX : kSettingsX, -kSettingsY);
  HudOperations& hud = Int<HudOperations>();
  hud.ButtonSettingsAdd = [](double /*pos_z*/) {};
  hud.ButtonSettingsShow = [this] { SlideIn(); };
  hud.ButtonSettingsHide = [this] { SlideOut(); };
}

}  // namespace curio::hud
