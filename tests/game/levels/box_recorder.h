#pragma once

#include <map>
#include <string>

#include "engine/scene/scene.h"
#include "game/ports/boxes.h"
#include "game/ui/access.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio::test {

// Stands in for "int_dialog_common": blank boxes on the real window stack and queue, which keep what they were given.
// Like the real ones, they ignore a request while a box of its kind is open.
class BoxRecorder : public UiModule {
 public:
  struct Box {
    std::string subtype;
    CommonDialogParams params;
  };

  using UiModule::UiModule;

  void Init() override {
    for (const BoxKind kind : {BoxKind::kConfirmation, BoxKind::kInformation}) {
      scene().Create(Kind::kPlain, WindowOf(kind));
    }
    Int<BoxOperations>().DialogCommonHide = [this](BoxKind kind, const std::string&, Action end) {
      windows().WindowHide(WindowOf(kind), end);
    };
    Int<BoxOperations>().DialogCommonShow = [this](BoxKind kind, const std::string& subtype,
                                                   const CommonDialogParams& params, std::optional<Vec2>,
                                                   std::optional<Vec2>, bool queue) {
      Show(WindowOf(kind), {subtype, params}, queue);
    };
  }

  // Empty when the top window is no box.
  Box Top() { return boxes_[windows().GetWindowShown()]; }

 private:
  static std::string WindowOf(BoxKind kind) {
    return kind == BoxKind::kConfirmation ? "wnd_int_dialog_common_confirmation" : "wnd_int_dialog_common_information";
  }

  void Show(const std::string& window, const Box& box, bool queue) {
    const WindowTriggers triggers{.trigger_show =
                                      [this, window, box] {
                                        boxes_[window] = box;
                                        box.params.trg_show();
                                      },
                                  .trigger_hide = [this, window] { windows().WindowHide(window); }};
    if (queue) {
      window_queue().AddWindowToQueue(window, triggers);
    } else {
      windows().WindowShow(window, triggers);
    }
  }

  std::map<std::string, Box> boxes_;
};

}  // namespace curio::test
