/*
 * Runs the frame loop: each pass obeys the player's requests, advances the game by the time
 * measured since the last pass, then draws into one reused list and shows it. The device holds the
 * wanted screen mode and the window reports when a switch failed, so the loop brings the two back
 * together.
 */
#include "app/play.h"

#include <chrono>
#include <thread>

#include "desktop/controls.h"
#include "desktop/window.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/scene/scene.h"
#include "run/game.h"
#include "run/stopwatch.h"

namespace curio {
namespace {

using Duration = std::chrono::duration<Seconds>;

void Obey(const desktop::Requests& requests, Game& game) {
  Device& device = game.engine().device();
  if (requests.quit) device.RequestQuit();
  if (requests.back) game.PressBack();
  if (requests.toggle_full_screen) device.SetFullScreen(!device.full_screen());
  // Everything below is for developers only; keys from other players are dropped.
  if (!device.IsDeveloper()) return;
  for (const int key : requests.keys)
    game.engine().messages().Send("Event_Logic_CheatKeyPressed", Record{{"key", key}});
}

void ReportFullScreenFailure(Engine& engine, desktop::Window& window) {
  // The device took on the new mode when it was requested, so flipping it again restores the
  // former one.
  engine.device().SetFullScreen(!engine.device().full_screen());
  window.TakeFullScreenFailure();  // Should going back fail too, that is no second piece of news.
  engine.messages().Send("Event_Application_ScreenModeToggleFailed");
}

}  // namespace

void Play(Game& game, desktop::Window& window) {
  desktop::Controls controls(window, !game.engine().device().IsMobile());
  DrawList list;
  Stopwatch stopwatch;
  while (!game.IsQuitRequested()) {
    // Taken before the frame's work, so that the sleep at the end covers only what is left of the
    // frame.
    const auto next_frame = std::chrono::steady_clock::now() + Duration(1 / window.RefreshRate());
    Obey(controls.Poll(game.engine().scene().input()), game);
    if (game.IsQuitRequested()) break;
    if (window.TakeFullScreenFailure()) ReportFullScreenFailure(game.engine(), window);
    const Lap lap = stopwatch.Take();
    game.Tick(lap.played, lap.away);
    game.engine().scene().Draw(list);
    const bool waited = window.Show(list);
    game.engine().device().ReportDrawCalls(window.draw_calls());
    if (!waited) std::this_thread::sleep_until(next_frame);
  }
}

}  // namespace curio
