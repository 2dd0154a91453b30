/*
 * Carries out what dialogs share by passing it on to the window, queue, tap and layout services.
 * Windows are addressed by `window_`, while the parts and the layout go by `dialog_`, and the two
 * may differ. Init comes before any show, since each show or queueing hands over the `close_` that
 * Init sets.
 */
#include "game/ui/dialog_window.h"

#include <utility>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/ports/overlays.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"

namespace curio {

// `window_` falls back on the member `dialog_`, not on the parameter, which has been moved from by
// then. This relies on `dialog_` being declared first.
DialogWindow::DialogWindow(Context& context, std::string dialog, std::string window)
    : UiComponent(context), dialog_(std::move(dialog)), window_(window.empty() ? dialog_ : std::move(window)) {}

void DialogWindow::Init(Action close) {
  // The default action holds `this`, so the object must stay in place as long as the action may
  // run.
  close_ = close ? std::move(close) : Action([this] { Hide(); });
  taps().SetTapTrigger(Part("btn", "bot_close"), close_);
  taps().SetTapTrigger(Part("btn", "top_exit"), close_);
  const auto& dress = Int<OverlayOperations>().EventChangeDialog;
  // The dressing is optional: with no one publishing the operation, the dialog keeps its look.
  if (dress.IsPublished()) dress(dialog_);
}

// The pointer is read at the call, so the window zooms from where it is at that moment.
void DialogWindow::Show(Action fill) { ShowFrom(scene().input().pointer(), std::move(fill)); }

void DialogWindow::ShowFrom(std::optional<Vec2> from, Action fill, std::optional<Vec2> to) {
  windows().WindowShow(window_, {std::move(fill), close_}, from, to);
}

void DialogWindow::Queue(Action fill) { window_queue().AddWindowToQueue(window_, {std::move(fill), close_}); }

void DialogWindow::QueueOrShow(Action fill) {
  if (window_queue().IsInSceneOrScreen()) {
    Show(std::move(fill));
  } else {
    Queue(std::move(fill));
  }
}

void DialogWindow::Hide(Action end) { windows().WindowHide(window_, std::move(end)); }

bool DialogWindow::IsOpen() const { return windows().IsWindowShown(window_); }

Object DialogWindow::Part(std::string_view prefix, std::string_view part) const {
  return Find(Concat(prefix, '_', dialog_, '_', part));
}

void DialogWindow::FormTop(const std::vector<DialogSection>& sections, const FormOptions& options) const {
  layout().FormTop(dialog_, sections, options);
}

DialogSection DialogWindow::Description(double min_height) const {
  // Measured from the text object, so set the text before asking for the section and passing it to
  // FormTop.
  return {"description", layout().SetDescriptionHeight(Part("txt", "mid_description"), min_height)};
}

void DialogWindow::FitCloseButton() const { layout().FitButton(Part("btn", "bot_close")); }

}  // namespace curio
