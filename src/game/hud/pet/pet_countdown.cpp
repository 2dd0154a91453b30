/*
 * Keeps the sleeping pet's time left and waking price up to date on an overlay timer. Start puts
 * up the view and makes the first tick; each Tick reads the time left from the pet's sleep event
 * and arms a one second scene timer for the next. Once that event is gone a tick returns early and
 * the chain ends, but hiding the view and clearing running_ are left to Stop.
 */
#include "game/hud/pet/pet_countdown.h"

#include <utility>

#include "engine/time_events.h"
#include "game/ports/overlays.h"
#include "game/ports/pets.h"
#include "game/ports/shop.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"

namespace curio::hud {
namespace {

constexpr const char* kView = "obj_int_pet_cooldown";
constexpr TimerPlacement kPlacement = {.x = -2, .y = 46, .z = 5, .scale = 0.7, .align = TimerPlacement::Align::kLeft};
constexpr Seconds kTick = 1;
// A tick comes up to a frame late, which is no jump.
constexpr Seconds kLongestRoll = kTick + 0.1;

}  // namespace

void PetCountdown::Init(Action speed_up, Callback<void(double)> resized) {
  speed_up_ = std::move(speed_up);
  resized_ = std::move(resized);
  last_left_ = 0;
  running_ = false;
}

void PetCountdown::Start(const std::string& pet) {
  pet_ = pet;
  // One that is still fading out would stand in for the new one, and then go.
  Int<OverlayOperations>().TimerHide(kView, /*with_anim=*/false);
  // The view opens with a zero price; the tick right after it fills in the real values.
  Int<OverlayOperations>().TimerWithBustShow(kView, kPlacement, {}, 0, "diamond", speed_up_);
  Tick(/*at_once=*/true);
  running_ = true;
}

void PetCountdown::Stop() {
  Find("tmr_int_pet_cooldown").StopTimer().SetActive(false);
  Int<OverlayOperations>().TimerHide(kView, /*with_anim=*/true);
  running_ = false;
}

// Going from 100 seconds left to 99 is within the 1.1 limit and rolls, while a drop from 100 to 70
// is set at once.
void PetCountdown::Tick(bool at_once) {
  const std::string token = PetSleepToken(pet_);
  if (!time_events().Exists(token)) return;
  const Seconds left = time_events().Remaining(token);
  const int price = PetWakingPrice(left);
  Int<OverlayOperations>().TimerWithBustSet(kView, left, at_once || last_left_ - left > kLongestRoll, price);
  last_left_ = left;
  LayOutPrice(price);
  Find("tmr_int_pet_cooldown").SetActive(true).StartTimer(kTick, [this] { Tick(/*at_once=*/false); });

  RewardedVideoParams video;
  video.type = "VID_CooldownPet";
  video.cur_time = left;
  video.token = pet_;
  Int<ShopOperations>().ShowBtnRewardedVideo(kView, video);
}

void PetCountdown::LayOutPrice(int price) const {
  Find("txt_int_pet_cooldown_count").SetNumber(price);
  const double content = Find("spr_int_pet_cooldown_timer_price_icon").DrawnWidth() +
                         Find("txt_int_pet_cooldown_timer_price_count").DrawnWidth();
  // The new width is handed over before the event goes out, so the callback has it ahead of the
  // event's listeners.
  resized_(layout().SetButtonBuyWidth("grd_int_pet_cooldown_price", content));
  bus().CallEventHandler("pet:change_width_pet_price");
}

}  // namespace curio::hud
