/*
 * Parks the exit button just past the right edge of the screen and slides it in on behalf of a
 * named room. Init publishes the show, hide and input operations through HudOperations. Show
 * stores the room's name, Tap uses that name to find the ScreenModule that handles the tap, and
 * Hide forgets it.
 */
#include "game/hud/buttons/exit_button.h"

#include "engine/device.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"

namespace curio::hud {
namespace {

constexpr double kWidth = 66;
constexpr double kIphoneFactor = 1.5;
constexpr double kIphoneBracketX = 30;
constexpr Vec2 kIphoneOrnament{24, 25};

}  // namespace

void ExitButton::Init() {
  InitButton([this] { Tap(); }, Tooltip::kNo);
  MarkHidden();
  room_.clear();

  double scale = cmn().GetInterfaceScale();
  if (device().IsIphone()) {
    scale *= kIphoneFactor;
    CompensateIphoneScale();
  }
  const double edge = cmn().GetScreenSize().w;
  // Hidden means a full scaled width past the edge: at an interface scale of 1 on an iPhone, 66 *
  // 1.5 = 99 units.
  Place({.shown = edge, .hidden = edge + kWidth * scale, .hide_ease = Ease::kIn}, root().y());
  root().SetInput(false).SetScale(scale);

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonExitAdd = [](double /*pos_z*/) {};
  hud.ButtonExitShow = [this](const std::string& room) { Show(room); };
  hud.ButtonExitHide = [this] { Hide(); };
  hud.ButtonExitInput = [this](bool input) { button().SetInput(input); };
}

void ExitButton::CompensateIphoneScale() const {
  button().SetY(button().y() / kIphoneFactor);
  Find("spr_int_button_exit_decor_accession").SetScale(1 / kIphoneFactor).SetX(kIphoneBracketX);
  Find("spr_int_button_exit_decor_edge").SetScale(1 / kIphoneFactor).SetPosition(kIphoneOrnament);
}

void ExitButton::Show(const std::string& room) {
  if (!IsHidden()) return;
  room_ = room;
  // For a dialog the root moves under the window object; Hide puts it back under its own hub.
  if (room.find("dialog") != std::string::npos) root().AttachTo("int_window");
  button().SetInput(true);
  SlideIn();
}

void ExitButton::Hide() {
  if (IsHidden()) return;
  room_.clear();
  root().AttachTo("hub_int_button_exit");
  SlideOut();
}

void ExitButton::Tap() {
  if (auto* screen = modules().Find<ScreenModule>(room_)) screen->ExitTap();
}

}  // namespace curio::hud
