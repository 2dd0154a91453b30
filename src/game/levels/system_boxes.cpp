/*
 * Shows, queues, replaces and hides the application's message boxes through the published box
 * operations, and moves the layers around them. It stores nothing about open boxes: a kind is
 * turned into a window name and the window stack is asked each time.
 */
#include "game/levels/system_boxes.h"

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/trace.h"
#include "game/runtime/cmn.h"
#include "game/ui/windows.h"

namespace curio::levels {
namespace {

constexpr double kRaisedWindowsDepth = 1000;

// The application has boxes of these two kinds only.
std::string WindowOf(BoxKind kind) {
  return kind == BoxKind::kConfirmation ? "wnd_int_dialog_common_confirmation" : "wnd_int_dialog_common_information";
}

}  // namespace

void SystemBoxes::Show(BoxKind kind, const std::string& subtype, const CommonDialogParams& params) {
  Int<BoxOperations>().DialogCommonShow(kind, subtype, params);
}

void SystemBoxes::Queue(BoxKind kind, const std::string& subtype, const CommonDialogParams& params) {
  Int<BoxOperations>().DialogCommonShow(kind, subtype, params, std::nullopt, std::nullopt, /*queue=*/true);
}

void SystemBoxes::Replace(BoxKind kind, const std::string& subtype, const CommonDialogParams& params) {
  HideIfOpen(kind);
  Show(kind, subtype, params);
}

void SystemBoxes::WhenFree(BoxKind kind, const Action& show) {
  // A closing box has left the stack but not yet the screen, and a booting level has no boxes at first.
  if (IsOpen(kind) || Find(WindowOf(kind)).IsOnScreen() || !Int<BoxOperations>().DialogCommonShow.IsPublished()) {
    // The deferred call tests all three conditions afresh and defers again while one still holds.
    // It captures this object, which must therefore live until the box is shown.
    engine().Defer([this, kind, show] { WhenFree(kind, show); });
  } else {
    show();
  }
}

void SystemBoxes::Hide(BoxKind kind) { Int<BoxOperations>().DialogCommonHide(kind); }

void SystemBoxes::HideIfOpen(BoxKind kind) {
  if (IsOpen(kind)) Hide(kind);
}

void SystemBoxes::Dismiss(BoxKind kind) {
  Hide(kind);
  cmn().WaitingHide();
}

void SystemBoxes::DismissAndQuit(BoxKind kind) {
  Dismiss(kind);
  device().RequestQuit();
}

bool SystemBoxes::IsOnTop(BoxKind kind) const { return windows().GetWindowShown() == WindowOf(kind); }

void SystemBoxes::RaiseLayers() {
  // The controls go to 1,000,000 and the window hub to 1000, both far beyond the 10 at which
  // BlockGame puts the waiting screen.
  Find("int_control").SetZ(kTopmost);
  Find("hub_int_window").SetZ(kRaisedWindowsDepth);
}

// RaiseLayers does not remember the old depth of the controls, so a caller whose controls were not
// at 0 has to pass it.
void SystemBoxes::RestoreLayers(double controls_depth) {
  Find("int_control").SetZ(controls_depth);
  Find("hub_int_window").SetZ(windows().GetDefaultPosHubWindow());
}

void SystemBoxes::BlockGame() {
  cmn().WaitingShow(kWaitingDepth);
  RaiseLayers();
}

bool SystemBoxes::SendToStore() {
  if (!device().IsMobile()) return false;
  // The result of opening affects the trace line alone; the answer tells the caller that this is a
  // mobile device.
  if (device().OpenStore()) trace().Write("[ menu ] Opened the store.");
  return true;
}

bool SystemBoxes::IsOpen(BoxKind kind) const { return windows().IsWindowShown(WindowOf(kind)); }

}  // namespace curio::levels
