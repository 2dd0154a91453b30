/*
 * Runs an action once after a delay, on a numbered timer object that deletes itself afterwards.
 */
#include "game/logic/services/sleep_timers.h"

#include "base/text.h"
#include "engine/scene/scene.h"

namespace curio {

std::string SleepTimers::Timer_Sleep(Seconds time, Action action) {
  // Without an action no timer is made, and the returned name is empty.
  if (!action) return {};
  const Object timer =
      scene().Create(Kind::kTimer, Concat("tmr_timer_logic_sleep_", ++timer_counter_), scene().interface_layer());
  timer.StartTimer(time, [timer, action] {
    action();
    timer.Delete();
  });
  return timer.name();
}

}  // namespace curio
