#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tutorials/engine/tutorial.h"

// The steps that tutorials are put together from. Those that hook something fill the tutorial's backup slot, and
// releasing it gives the thing back. See also reward_pickup.h and drag_hint.h.
namespace curio::tutorials {

// Arrow angles.
inline constexpr double kDown = 0;
inline constexpr double kDownRight = 0.78;
inline constexpr double kRight = 1.57;
inline constexpr double kUpRight = 2.35;
inline constexpr double kUp = 3.14;
inline constexpr double kUpLeft = 4;
inline constexpr double kLeft = 4.71;
inline constexpr double kDownLeft = -0.785;

// Arrows

// On a control, with which it moves.
OverlayArrow ArrowOn(std::string_view object, Vec2 offset, double ang);
// On a map object or a room, whose stretch it undoes.
OverlayArrow LevelArrowOn(std::string_view object, Vec2 offset, double ang);
// In the room at `offset` from the object, for one that pulses or goes away.
OverlayArrow LevelArrowBeside(Object object, std::string_view room, Vec2 offset, double ang);
// How near an arrow's point comes to what it points at, at the end of its bob, to point at it.
inline constexpr double kArrowNear = 15;
// The lesson's own arrow on the overlay, `figure`, wherever its point comes near the object as it stands on the screen
// now. Where it would stop short, one that comes along `ang` (by default the figure's) to the object, so that at the
// end of its bob its point reaches the object's edge, wherever the layout has put it; it tells how short the figure
// stopped.
OverlayArrow ArrowTo(const Tutorial& tutorial, std::string_view object, OverlayArrow figure,
                     std::optional<double> ang = {});

// Hooks

// A tap on any of the objects runs `instead`. What it displaces, for RunSaved and ReleaseAndRun, is the first object's
// own action. `on_restore` runs once all have theirs back. What is hooked already is left so.
void HookTaps(Tutorial& tutorial, const std::vector<std::string>& objects, Action instead, Action on_restore = {});
void HookTap(Tutorial& tutorial, std::string_view object, std::string_view part, Action on_restore = {});
// The same backup, with the action left in place.
void KeepTap(Tutorial& tutorial, std::string_view object);
// For an item of a scene, which is found by the press.
void HookPress(Tutorial& tutorial, std::string_view object, std::string_view part);
// The room's opening, and with `on_close` its closing, run these parts in place of its own triggers.
void HookOpening(Tutorial& tutorial, std::string_view room, std::string_view on_open, std::string_view on_close = {},
                 Action on_restore = {});

// Runs what a hook has displaced and keeps the hook. For a room that is its open trigger.
void RunSaved(const Tutorial& tutorial);
// Gives back what was hooked and runs that, so that the player's deed has its usual effect.
void ReleaseAndRun(Tutorial& tutorial);
// The same with the close trigger of a hooked room.
void ReleaseAndClose(Tutorial& tutorial);

void SimulateTap(const Tutorial& tutorial, std::string_view object);

// Waiting

// The timer hangs under `host`, by default the room on show, and rests while that does.
void Delay(const Tutorial& tutorial, Seconds time, Action then, std::string_view host = {});
// Switches the blocker on, and off again after the time; `then` follows.
void PulseBlocker(const Tutorial& tutorial, Seconds time, Action then = {}, std::string_view host = {});
// Shows the overlay, and takes no press until it has faded in.
void ShowBlocked(const Tutorial& tutorial, TutorialOverlay overlay);
enum class QueueStuck {
  kWait,  // the part waits all the same, for the queue to move again and empty
  kGoOn,  // the part runs at once, since a lesson that waits there may hold the player up behind it
};
// Runs the part as soon as no window waits in the queue or shows from it. While the queue cannot move (in a scene or
// a full screen, or frozen), `stuck` decides.
void AwaitWindowQueue(const Tutorial& tutorial, std::string_view part, QueueStuck stuck = QueueStuck::kWait);
// Runs `then` as soon as the window queue is released; else runs `again` at its release, which tests anew.
void AwaitWindowQueueRetest(const Tutorial& t, std::string_view again, std::string_view then);
// Opens the buttons panel, once it is on show, and runs `then` when it stands open.
void OpenButtonsPanel(const Tutorial& t, std::string_view then);
// An instant subscription that lasts until the backup is released.
void ListenUntilRelease(Tutorial& tutorial, std::string_view event, EventHandler handler, Action on_restore = {});

// Guards and endings

// A part that acts only for a quest event that has just happened, not for one replayed at the level's start.
EventHandler OnlyLive(Action part);
// Marks the tutorial as armed, for later parts to test with HasBackup.
void Arm(Tutorial& tutorial);
// The overlay, ended by a press anywhere, which runs the part "last".
TutorialOverlay TapAnywhere(const Tutorial& tutorial, TutorialOverlay overlay);
// The usual "last" of such a step: asks for the quest's completion, releases the backup and hides the overlay.
void Finish(Tutorial& tutorial);

}  // namespace curio::tutorials
