/*
 * Runs the prize wheel from a finished purchase to the granted reward. A tap on the button starts
 * Rotate, and each later stage begins when the animation before it ends: Draw picks the sector,
 * Spin turns the circle, Land marks the winner and Payout asks the core for the prize and closes
 * the window. Sectors are numbered from 1 and stand for rows_[sector - 1]. The sectors are built
 * once per Init and reused at each later opening, while open_ tells whether the window is up.
 */
#include "game/shop/bank_wheel_dialog.h"

#include <algorithm>
#include <numbers>

#include "base/random.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/database/shop_queries.h"
#include "game/logic/services/popups.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/shop/item_pictures.h"
#include "game/ui/dialogs.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/windows.h"

namespace curio::shop {
namespace {

constexpr std::string_view kWindow = "int_dialog_bankwheel";
constexpr std::string_view kCircle = "obj_int_dialog_bankwheel_mid_circle";
constexpr std::string_view kSector = "obj_int_dialog_bankwheel_sector";
constexpr std::string_view kRotate = "btn_int_dialog_bankwheel_mid_rotate";
constexpr std::string_view kClose = "btn_int_dialog_bankwheel_top_close";
constexpr std::string_view kParticles = "pfx_int_dialog_bankwheel_mid_round";
constexpr std::string_view kSound = "assets/content/audio/aud_bankwheel";
constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kFewestTurns = 6;
constexpr int kMostTurns = 8;
// The first 2.5 seconds cover 80 percent of the way, and the remaining 2 seconds ease out over the
// last 20 percent.
constexpr Seconds kFastStretch = 2.5;
constexpr Seconds kSpinTime = 4.5;
constexpr double kFastShare = 0.8;
constexpr Seconds kSoundFade = 0.3;
constexpr double kCloseMargin = 56;
constexpr Vec2 kFieldCentre{512, 384};

BankWheelSector ParseSector(const Value& row) {
  return {.name = row["name"].Text(),
          .count = row["count"].Int(),
          .chance = row["chance"].Int(),
          .random = row["random"].IsText() && row["random"].TextView() == "true"};
}

}  // namespace

void BankWheelDialog::Init() {
  // The scene of the last level is gone, and the sectors with it.
  built_ = false;
  open_ = false;
  // Build appends to rows_, so rows left from before would double the wheel.
  rows_.clear();
  score_ = 0;
  // Read from the sector template, as the size to which the icons return after their pulse.
  icon_scale_ = Find("spr_int_dialog_bankwheel_sector_icon").scale().x;
  taps().SetTapTrigger(kRotate, [this] { Rotate(); });
  taps().SetTapTrigger(kClose, [this] { DialogBankwheelHide(); });
  // Directly, so that a level switch keeps it; a second boot subscribes the same handler, which changes nothing.
  SubscribeDirectly("Event_Purchase_Finished", &BankWheelDialog::OnPurchaseFinished);

  ShopOperations& shop = Int<ShopOperations>();
  shop.DialogBankwheelShow = [this] { DialogBankwheelShow(); };
  shop.DialogBankwheelHide = [this] { DialogBankwheelHide(); };
  shop.DialogBankwheelIsOpen = [this] { return open_; };
}

void BankWheelDialog::OnPurchaseFinished(const Value& params) {
  // An event without parameters is ignored: neither the wheel nor the failure box opens.
  if (params.IsNothing()) return;
  cmn().log().VarDump(params);
  if (params["result"].Flag()) return DialogBankwheelShow();

  CommonDialogParams box;
  box.state = params["result"];
  box.trg_accept = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "purchase", {}); };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "purchase", box, {}, {}, false);
}

// The back key closes it as its button does, except while it spins, when the blocker holds every key.
void BankWheelDialog::DialogBankwheelShow() {
  windows().WindowShow(kWindow, {[this] { Show(); }, [this] { DialogBankwheelHide(); }}, scene().input().pointer(),
                       cmn().CorrectCoords(kFieldCentre));
}

void BankWheelDialog::Show() {
  if (built_) {
    // The last spin left the circle turned to its winner, and Spin starts from whatever angle the
    // circle has.
    Find(kCircle).SetAngle(0);
  } else {
    Build();
  }
  // The window is drawn at the interface's scale, so the screen's corner lies that much nearer in its own units.
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  // Positions count from the middle of the window, and the margin is in the window's units. A
  // screen of 1024 by 768 at scale 2 puts the button at (200, -136).
  Find(kClose).SetPosition(screen.w / 2 / scale - kCloseMargin, kCloseMargin - screen.h / 2 / scale);
  // A spin that was cut short by a close may still be shrinking the button.
  Find(kRotate).Stop(Channel::kScale).Stop(Channel::kAlpha).SetInput(true).SetAlpha(1).SetScale(1);
  open_ = true;
}

void BankWheelDialog::Build() {
  built_ = true;
  // All rows must be in before the first sector is placed, since SectorAngle divides the turn by
  // their number.
  for (const Value& row : database().shop().GetBankWheel()) rows_.push_back(ParseSector(row));
  const Object circle = Find(kCircle);
  for (int sector = 1; sector <= static_cast<int>(rows_.size()); ++sector) {
    const BankWheelSector& row = rows_[sector - 1];
    // The suffix given to the clone is how Icon, Land and the count's text find this sector's
    // objects later.
    Find(kSector).Clone(Concat("_", sector)).AttachTo(circle).SetAngle(SectorAngle(sector));
    Icon(sector).SetResource(database().items().GetItemRes(ShownPrize(row.name)).value_or(""));
    Find(Concat("txt_int_dialog_bankwheel_sector_count_", sector))
        .SetRawText(row.count > 1 ? FormattingNumber(row.count) : "");
  }
  Find("txt_int_dialog_bankwheel_message").SetRawText(Concat("[DEV] Your score: ", score_));
}

void BankWheelDialog::Rotate() {
  sound().Play(SoundChannel::kEffects, kSound);
  // Input goes off at once, so a second tap can't start another draw while the clip plays. Show
  // turns it on again.
  const Object rotate = Find(kRotate).SetInput(false);
  // The draw waits for the clip to end, and the wheel may have been closed by then; a 0 from Draw
  // means no spin.
  Find("anm_int_dialog_bankwheel_mid_click").PlayClip("fx_btn_bank_wheel", [this] {
    if (const int sector = Draw(); sector > 0) Spin(sector);
  });
  rotate.Animate(Channel::kScale, {{0, 1.0}, {0.8, 1.0}, {2.6, 0.0}});
  rotate.Animate(Channel::kAlpha, {{0, 1.0}, {0.8, 1.0}, {2.6, 0.0}});
}

// Over the real total of the chances, so that any table can be drawn from. A wheel closed meanwhile draws nothing, and
// one with nothing to win closes.
int BankWheelDialog::Draw() {
  if (!open_) return 0;
  int total = 0;
  // A negative chance counts as 0 here and in the search below; the two must agree for the ticket
  // to run out within the rows.
  for (const BankWheelSector& row : rows_) total += std::max(row.chance, 0);
  if (total <= 0) {
    DialogBankwheelHide();
    return 0;
  }
  int ticket = random().Int(1, total);
  // With chances 10, 0 and 30, tickets 1 to 10 take the first row and 11 to 40 the third. A row of
  // chance 0 can't win, because the ticket is still above 0 when it is reached.
  const auto drawn = std::ranges::find_if(rows_, [&](const BankWheelSector& row) {
    ticket -= std::max(row.chance, 0);
    return ticket <= 0;
  });
  // If the drawn row repeats an earlier name, the wheel lands on the first row of that name, and
  // Payout uses that row's count.
  const auto first = std::ranges::find(rows_, drawn->name, &BankWheelSector::name);
  const int sector = static_cast<int>(first - rows_.begin()) + 1;
  for (int earlier = 1; earlier <= sector; ++earlier) Icon(earlier).SetScale(icon_scale_);
  logic().popups().SavePopupPosition();
  return sector;
}

void BankWheelDialog::Spin(int sector) {
  // Blocks input until Payout or DialogBankwheelHide lifts it, so the spin can't be interrupted by
  // a tap.
  dialogs().UniversalBlockerActivate(true);
  Find(kWindow).SetInput(false);
  const int turns = random().Int(kFewestTurns, kMostTurns);
  // Turning back by the sector's own angle brings it to angle 0. Sector 3 of 8 stands at 0.75 pi,
  // so with 6 full turns the target is -12.75 pi.
  const double target = -(SectorAngle(sector) + turns * kTurn);
  const Object circle = Find(kCircle);
  circle.Animate(Channel::kAngle,
                 {{0, circle.angle()}, {kFastStretch, kFastShare * target}, {kSpinTime, Ease::kOut, target}},
                 [this, sector] { Land(sector); });
}

void BankWheelDialog::Land(int sector) {
  // Drops the full turns and leaves the same picture: -12.75 pi becomes -0.75 pi.
  Find(kCircle).SetAngle(-SectorAngle(sector));
  Find(kWindow).SetInput(true);
  Find(kParticles).AttachTo(Find(Concat(kSector, "_", sector))).SetShown(true).StartParticles();
  const double s = icon_scale_;
  // The payout waits for the 2.5 seconds of the pulse. The icon ends at 1.1 times its size, which
  // Payout sets back.
  Icon(sector).Animate(Channel::kScale, {{0, s}, {0.3, s}, {0.6, 1.3 * s}, {0.9, 1.1 * s}, {2.5, 1.1 * s}},
                       [this, sector] { Payout(sector); });
}

void BankWheelDialog::Payout(int sector) {
  const BankWheelSector& row = rows_[sector - 1];
  const Value answer =
      MessageSend("Event_AddReward", Record{{"name", row.name}, {"count", row.count}, {"random", row.random}});
  // The event carries the item the core answered with, which may differ from the row's name.
  // Without an item no event is sent.
  if (const std::string item = answer["item"].Text(); !item.empty()) {
    bus().CallInstantEventHandler("interface:bankwheel_reward", Record{{"name", item}, {"count", row.count}});
  }
  dialogs().UniversalBlockerActivate(false);
  Icon(sector).SetScale(icon_scale_);
  Find(kParticles).StopParticles().Detach();
  DialogBankwheelHide();
}

void BankWheelDialog::DialogBankwheelHide() {
  // Makes a repeated hide harmless, as when several paths ask for it.
  if (!open_) return;
  windows().WindowHide(kWindow, {});
  open_ = false;
  dialogs().UniversalBlockerActivate(false);
  sound().Stop(SoundChannel::kEffects, kSound, kSoundFade);
}

// Needs at least one row; Build and Draw reach it only with sectors that exist.
double BankWheelDialog::SectorAngle(int sector) const { return sector * kTurn / static_cast<double>(rows_.size()); }

Object BankWheelDialog::Icon(int sector) const { return Find(Concat("spr_int_dialog_bankwheel_sector_icon_", sector)); }

}  // namespace curio::shop
