/*
 * Offers a new application version or new content in a confirmation dialog and acts on the answer.
 * The version offer just opens the store. The content offer also puts up a waiting screen, which
 * every answer must take down again, and accepting it saves the game before the restart.
 */
#include "game/logic/services/update_offers.h"

#include "engine/device.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/windows.h"

namespace curio {

void UpdateOffers::Init() {
  SubscribeToMessage("Event_XRQ_Version_Check_Update_Available", &UpdateOffers::VersionCheckUpdateAvailable);
  SubscribeDirectly("Event_Content_Changes", &UpdateOffers::UpdateContent);
}

void UpdateOffers::VersionCheckUpdateAvailable() {
  const Action close = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kConfirmation, "updateavailable"); };
  const Action update = [this, close] {
    close();
    device().OpenStore();
  };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kConfirmation, "updateavailable",
                                        {.trg_accept = update, .trg_reject = close});
}

void UpdateOffers::UpdateContent(const Value& params) {
  if (params.IsNothing()) return;
  // An open confirmation would swallow the request, and nothing would ever take the waiting screen down.
  if (windows().IsWindowShown("wnd_int_dialog_common_confirmation")) {
    // Closing any window brings the request back here, where the test is repeated in case the
    // confirmation is still open. The parameters are copied, since the handler runs after this
    // call has returned.
    bus().AddSubscriber(
        "interface:window_closed", [this, params] { UpdateContent(params); }, Once::kYes);
    return;
  }

  const Action close = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kConfirmation, "updatecontent"); };
  const Action accept = [this, close] {
    close();
    // The restart hangs on the callback of the save, so it does not begin before the save reports
    // back; the waiting screen stays up until then.
    cmn().levels().SaveGame([this] { RestartContent(); });
  };
  const Action reject = [this, close] {
    close();
    cmn().WaitingHide();
  };
  // Taken down by the reject handler, or by RestartContent after the save.
  cmn().WaitingShow();
  Int<BoxOperations>().DialogCommonShow(BoxKind::kConfirmation, "updatecontent",
                                        {.trg_accept = accept, .trg_reject = reject});
}

void UpdateOffers::RestartContent() {
  cmn().WaitingHide();
  cmn().levels().RestartApplication();
}

}  // namespace curio
