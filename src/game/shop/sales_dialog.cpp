/*
 * Holds the sale offer back until a fitting moment in play, then queues it as a window that leads
 * to the bank. Arm subscribes once to one of two events; when it fires, Open drops the
 * subscriptions and either queues the window or, during a tutorial, arms again. Yes passes the
 * player on to the bank, and No just closes.
 */
#include "game/shop/sales_dialog.h"

#include "game/logic/quests/quests.h"
#include "game/ports/quests.h"
#include "game/ports/shop.h"
#include "game/ports/tutorials.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"

namespace curio::shop {
namespace {

constexpr char kFirstErrand[] = "qst_guide_1";
constexpr char kCastleGate[] = "rm_castlegate";
constexpr char kCastleGateOpened[] = "opn_rm_castlegate";
constexpr char kRoomOpened[] = "logic:room_opened";

}  // namespace

void SalesDialog::Init() {
  castle_gate_.reset();
  room_opened_.reset();
  window_.Init([this] { No(); });
  taps().SetTapTrigger("btn_int_dialog_sales_yes", [this] { Yes(); });
  taps().SetTapTrigger("btn_int_dialog_sales_no", [this] { No(); });
  Int<ShopOperations>().DialogSalesShow = [this] { Arm(); };
  Int<ShopOperations>().DialogSalesHide = [this] { No(); };
}

// Every call arms anew, beside any arming that still waits.
void SalesDialog::Arm() {
  if (!logic().quests().IsQuestCompleted(kFirstErrand)) {
    castle_gate_ = bus().AddSubscriber(
        kCastleGate, kCastleGateOpened, [this] { Open(); }, Once::kYes);
  } else {
    room_opened_ = bus().AddSubscriber(
        kRoomOpened, [this] { OnRoomOpened(); }, Once::kYes);
  }
}

void SalesDialog::OnRoomOpened() {
  // The raven is no window, so the queue would not wait for it.
  if (Int<QuestOperations>().IsGuideShow()) {
    bus().AddSubscriber(
        "int_guide:hide", [this] { Open(); }, Once::kYes);
  } else {
    Open();
  }
}

void SalesDialog::Open() {
  DropArming();
  const auto* tutorial = modules().Find<TutorialOverlayPort>("int_tutorial");
  if (tutorial && tutorial->IsShown()) {
    // The event that led here is spent, so without arming again the offer would be lost; it now
    // waits for the next one.
    Arm();
    return;
  }
  window_.Queue([this] { bus().CallInstantEventHandler("interface:sales_show"); });
}

void SalesDialog::DropArming() {
  // Both are removed whichever fired, since the errand may have been completed between two calls
  // of Arm and left one waiting on each event.
  bus().RemoveSubscriber(kCastleGateOpened, castle_gate_);
  bus().RemoveSubscriber(kRoomOpened, room_opened_);
  castle_gate_.reset();
  room_opened_.reset();
}

// The offer is still the queue's window when the bank opens, so the bank comes at once instead of waiting its turn.
void SalesDialog::Yes() {
  // Frozen until the hide has ended and the bank has been asked for; released sooner, the queue
  // could put its next window in between.
  window_queue().FreezeWindowQueue(true);
  cmn().log().DbgLog(
      Concat("int_dialog_sales: queue frozen = ", window_queue().IsWindowQueueFreezed() ? "true" : "false"));
  window_.Hide([this] {
    Int<ShopOperations>().DialogBankShow("");
    window_queue().FreezeWindowQueue(false);
    cmn().log().DbgLog(
        Concat("int_dialog_sales: queue frozen = ", window_queue().IsWindowQueueFreezed() ? "true" : "false"));
  });
}

void SalesDialog::No() {
  bus().CallInstantEventHandler("interface:sales_hide");
  window_.Hide();
}

}  // namespace curio::shop
