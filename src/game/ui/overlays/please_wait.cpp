/*
 * Sets up a waiting screen that covers everything, and gives other modules the operations to fade
 * it in and out.
 */
#include "game/ui/overlays/please_wait.h"

#include "engine/scene/scene.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"

namespace curio {
namespace {
constexpr Seconds kFadeTime = 0.5;
}  // namespace

void PleaseWait::Init() {
  const Size screen = cmn().GetScreenSize();
  const Object overlay = Find("obj_int_please_wait").SetPosition(screen.Center()).SetInputRect(Rect::Centered(screen));
  Find("spr_int_please_wait_back").SetSize(screen);

  Int<OverlayOperations>().PleaseWaitShow = [this, overlay](std::optional<Seconds> time,
                                                            const std::optional<std::string>& text) {
    Find("txt_int_please_wait").SetText(text.value_or("str_waiting"));
    // Moved to the interface layer for as long as it shows. Without a time, the fade takes 0.5
    // seconds.
    overlay.AttachTo(scene().interface_layer()).Animate(Channel::kAlpha, {{0, 0.0}, {time.value_or(kFadeTime), 1.0}});
  };
  Int<OverlayOperations>().PleaseWaitHide = [overlay](std::optional<Seconds> time) {
    // Goes back under its own module only after the fade, so that it keeps its place on the
    // interface layer until it is invisible.
    overlay.Animate(Channel::kAlpha, {{0, 1.0}, {time.value_or(kFadeTime), 0.0}},
                    [overlay] { overlay.AttachTo("int_please_wait"); });
  };
}

}  // namespace curio
