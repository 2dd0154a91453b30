#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/access.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/windows.h"

namespace curio {

// What all dialogs do alike, for a window made from the layout template "dialog". A dialog's module holds one:
//
//   DialogWindow window_{context(), "int_dialog_lamp"};
//
//   void LampDialog::Init() {
//     window_.Init([this] { Hide(); });
//     Int<HudOperations>().DialogLampShow = [this] { window_.Show([this] { Fill(); }); };
//   }
class DialogWindow : public UiComponent {
 public:
  // `dialog` stands in the names of the parts. The window's root has the same name unless `window` gives another.
  DialogWindow(Context& context, std::string dialog, std::string window = {});

  // From the module's Init. `close` is what the two close buttons and the back key do; by default they just Hide. Also
  // dresses the dialog for the season.
  void Init(Action close = {});

  // `fill` runs when the window is about to zoom in. Show opens it at once, from the pointer to the screen's centre.
  void Show(Action fill);
  // Absent points are the screen's centre.
  void ShowFrom(std::optional<Vec2> from, Action fill, std::optional<Vec2> to = {});
  void Queue(Action fill);
  // Queues on the map, and opens at once in a scene or a full screen, where the queue holds back.
  void QueueOrShow(Action fill);
  // `end` runs when the window has gone.
  void Hide(Action end = {});
  // From the show until the hide; not while it waits in the queue or zooms out.
  bool IsOpen() const;

  const std::string& name() const { return dialog_; }
  Object root() const { return Find(window_); }
  // Part("txt", "top_header") is "txt_<dialog>_top_header".
  Object Part(std::string_view prefix, std::string_view part) const;

  void FormTop(const std::vector<DialogSection>& sections, const FormOptions& options = {}) const;
  // The section "description", just high enough for its text.
  DialogSection Description(double min_height = 50) const;
  // Fits the bottom button to its caption.
  void FitCloseButton() const;

 private:
  std::string dialog_;
  std::string window_;
  Action close_;
};

}  // namespace curio
