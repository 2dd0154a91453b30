#pragma once

#include "base/callback.h"
#include "game/ports/boxes.h"
#include "game/runtime/event_bus.h"
#include "game/ui/access.h"

namespace curio::events {

// The common information box, with an action that runs once when the box goes: by either of its buttons, or by the
// back key, which closes a box without its buttons' action.
class NoticeBox : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // The box's buttons close it; `params.trigger` is not read.
  void Show(CommonDialogParams params, Action closed);
  // Forgets the pending action; the box, if still open, stays.
  void Forget();

 private:
  void OnClosed();

  Action closed_;
  EventToken watch_;
};

}  // namespace curio::events
