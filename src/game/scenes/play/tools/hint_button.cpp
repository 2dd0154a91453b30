/*
 * Runs the hint button, which is either ready, when a tap uses the hint, or recharging, when a tap
 * tries to pay off the wait. SetLook switches between the two, and FollowRecharge asks the time
 * event once a second whether the recharge still runs. A recharge ends in BecomeReady, reached
 * from the tick, the timer's end message or a payment, whichever comes first. Init must come
 * before a tap, which calls the action stored there.
 */
#include "game/scenes/play/tools/hint_button.h"

#include "engine/sound.h"
#include "engine/time_events.h"
#include "game/database/database.h"
#include "game/database/settings_queries.h"
#include "game/logic/services/popups.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/widgets/digit_strips.h"

namespace curio::scenes {
namespace {
constexpr std::string_view kHintTimer = "ho_hint_timer";
constexpr Seconds kTickTime = 1.0;
constexpr Seconds kTitleFadeTime = 0.3;
// Taken off the summed widths: a number 40 wide and a diamond 30 wide make a price 60 wide.
constexpr double kPriceOverlap = 10;

// While the hint recharges only its price can be tapped.
struct Look {
  Rect input;
  Vec2 focus;
  double focus_z;
  double focus_scale;
};
constexpr Look kReadyLook{{-139, -131, 132, 132}, {-78, -70}, 1, 2.5};
constexpr Look kRechargingLook{{-97, -48, 48, 48}, {-75, -22}, 11, 0.8};
}  // namespace

void HintButton::Init(Action use) {
  use_ = std::move(use);
  SetLook(true);
}

void HintButton::Show() {
  object().SetInput(true);
  SetLook(true);
  // An earlier fade may still run or have left the title transparent, so it is stopped and the
  // title made full again before a running recharge fades it anew.
  Find("grd_int_toolspanel_hint_title").Stop(Channel::kAlpha).SetAlpha(1);
  ShowPrice();
  if (time_events().Exists(kHintTimer)) BeginRecharge();
  SubscribeToMessage("Event_Logic_HoHintTimerEnd", &HintButton::BecomeReady);
}

// The tick is not stopped here, so a recharge may still end in BecomeReady while the panel is
// away.
void HintButton::Hide() {
  object().SetInput(false);
  UnsubscribeFromMessage("Event_Logic_HoHintTimerEnd", &HintButton::BecomeReady);
}

void HintButton::SetPaused(bool paused) const { tick().SetPlaying(!paused); }

void HintButton::ShowPrice() const {
  const int price = database().settings().GetLogicSettings("ho_hint_reload_price")["count"].Int();
  const double width = Find("txt_int_toolspanel_hint_reload_cooldown_count").SetNumber(price).DrawnWidth() +
                       Find("spr_int_toolspanel_hint_reload_cooldown_diamond").DrawnWidth() - kPriceOverlap;
  layout().SetButtonBuyWidth("grd_int_toolspanel_hint_reload_cooldown_price", width);
}

void HintButton::SetLook(bool ready) {
  ready_ = ready;
  const Look& look = ready ? kReadyLook : kRechargingLook;
  object().SetInputRect(look.input);
  // The trigger is replaced on each change of state, with ready captured by value, so a tap does
  // what the current look offers.
  taps().SetTapTrigger(object(), [this, ready] { ready ? Use() : PayForReload(); });
  Find("spr_int_toolspanel_hint_focus").SetPosition(look.focus).SetZ(look.focus_z).SetScale(look.focus_scale);
  Find("obj_int_toolspanel_hint_static").SetShown(ready);
  Find("obj_int_toolspanel_hint_reload").SetShown(!ready);
  Find("obj_int_toolspanel_hint_reload_timer").SetVisible(!ready);
}

void HintButton::Use() {
  // The request goes out before BeginRecharge, whose first check turns the button ready again if
  // the time event does not exist by then.
  MessageSend("Request_Logic_TryUseHoHint", Record{});
  use_();
  // The pointing effect gives the input back.
  object().SetInput(false);
  Find("pfx_int_toolspanel_hint_use").SetActive(true).RestartParticles();
  BeginRecharge();
  sound().PlayEffect("assets/content/audio/aud_hint1");
}

void HintButton::PayForReload() {
  logic().popups().SavePopupPosition(cmn().CorrectCoords({kGameField.w / 2, kGameField.h / 2}));
  if (MessageSend("Request_Logic_TryPayForReloadHoHint")["result"].Flag()) return BecomeReady();
  Int<BoxOperations>().DialogCommonShow(BoxKind::kImpossible, "nomoney");
}

void HintButton::BeginRecharge() {
  SetLook(false);
  Find("grd_int_toolspanel_hint_title").Animate(Channel::kAlpha, {{0, 1.0}, {kTitleFadeTime, 0.0}});
  Find("anm_int_toolspanel_hint_reload").SetPlaying(true);
  FollowRecharge(true);
}

// Starts its own timer again until the time event is gone. The time left is read from the event on
// each tick and not counted down here, so after a pause the next tick shows the right value.
void HintButton::FollowRecharge(bool instant) {
  if (!time_events().Exists(kHintTimer)) return BecomeReady();
  ShowCountdown(time_events().Remaining(kHintTimer), instant);
  tick().StartTimer(kTickTime, [this] { FollowRecharge(false); });
}

void HintButton::BecomeReady() {
  // The tick outlives a recharge, and every resume sets it going again.
  if (ready_) return;
  SetLook(true);
  Find("grd_int_toolspanel_hint_title").Animate(Channel::kAlpha, {{0, 0.0}, {kTitleFadeTime, 1.0}});
  Find("pfx_int_toolspanel_hint_static").RestartParticles();
  Find("pfx_int_toolspanel_hint_use").SetActive(true).RestartParticles();
}

void HintButton::ShowCountdown(Seconds left, bool instant) const {
  const auto strip = [this](std::string_view digit) {
    return Find(Concat("obj_int_toolspanel_hint_reload_timer_", digit));
  };
  // The text size of one digit serves as the pitch, so the strips follow a change of that style.
  const double pitch = Find("txt_int_toolspanel_hint_reload_timer_m1").style().size;
  DigitStrips{.strip = strip, .pitch = pitch, .has_hours = false}.CountDown(GetTimeFromSec(left), instant);
}

}  // namespace curio::scenes
