/*
 * Shows the information box and watches for its closing. A button and the window's closing event
 * both end in OnClosed, which drops the watch and runs the action.
 */
#include "game/events/notice_box.h"

#include <utility>

#include "game/runtime/modules.h"

namespace curio::events {
namespace {

constexpr char kInformation[] = "wnd_int_dialog_common_information";

}  // namespace

void NoticeBox::Show(CommonDialogParams params, Action closed) {
  bus().RemoveSubscriber("interface:window_closed", watch_);
  closed_ = std::move(closed);
  params.trigger = [this] {
    Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "empty", {});
    OnClosed();
  };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params);
  watch_ = bus().AddSubscriber("interface:window_closed", [this](const Value& window) {
    if (window.TextView() == kInformation) OnClosed();
  });
}

void NoticeBox::Forget() {
  closed_ = {};
  OnClosed();
}

void NoticeBox::OnClosed() {
  bus().RemoveSubscriber("interface:window_closed", watch_);
  watch_ = {};
  // Taken out before it runs, so a second OnClosed finds nothing to repeat and the action may
  // itself call Show.
  const Action closed = std::exchange(closed_, {});
  closed();
}

}  // namespace curio::events
