/*
 * Turns the names of objects into points on the screen, sends pointer and key input there, and
 * ticks the game so that the input takes effect. Named actions go through Aim, which takes the
 * first point that PointOn finds by hit test, or else fails the test and leaves nothing to press.
 * The game is asked for anew at each use, since a test may replace it between calls.
 */
#include "support/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "run/game.h"

namespace curio::test {
namespace {

constexpr Seconds kAfterRelease = 4 * kFrame;  // outlasts the tap lock
constexpr int kDragSteps = 12;
constexpr int kProbesPerSide = 7;

// The middles of the object and of its parts first, then a lattice over each, for what is partly covered.
std::vector<Vec2> PlacesToTry(Object object, Rect screen) {
  std::vector<Rect> areas;
  for (std::vector<Object> pending{object}; !pending.empty();) {
    const Object part = pending.back();
    pending.pop_back();
    // An object without bounds, or wholly off the screen, adds no area of its own, but its
    // children are still looked at.
    const Rect area = part.ScreenBounds().value_or(Rect{}).Intersection(screen);
    if (!area.IsEmpty()) areas.push_back(area);
    for (const Object& child : part.Children()) pending.push_back(child);
  }

  std::vector<Vec2> places;
  for (const Rect& area : areas) places.push_back(area.Center());
  for (const Rect& area : areas) {
    // `i` runs over the cells row by row, and the half aims at the middle of each. In a 70 by 70
    // area at the origin, i = 9 is column 2, row 1, so the point is (25, 15).
    for (int i = 0; i < kProbesPerSide * kProbesPerSide; ++i) {
      places.push_back({area.x + area.w * (i % kProbesPerSide + 0.5) / kProbesPerSide,
                        area.y + area.h * (i / kProbesPerSide + 0.5) / kProbesPerSide});
    }
  }
  return places;
}

bool TakesPresses(Object object) { return object.handler(Trigger::kPress) || object.properties().draggable; }

// The object itself if it takes presses; else one of its parts does, or the nearest ancestor that does.
bool Reaches(Object hit, Object object) {
  if (!hit.Exists()) return false;
  if (hit == object) return true;
  if (TakesPresses(object)) return false;
  if (hit.IsInside(object)) return true;
  // For a label on a button the hit test answers the button, and the walk up from the label ends
  // at that same button. With no such ancestor the walk ends at an object that does not exist,
  // which cannot equal the hit.
  Object button = object.Parent();
  while (button.Exists() && !TakesPresses(button)) button = button.Parent();
  return hit == button && object.IsOnScreen();
}

}  // namespace

// Time that is no multiple of the step is rounded up to a whole tick. The small tolerance keeps
// rounding errors in the sum from adding one tick more.
void Player::Wait(Seconds time, Seconds step) {
  if (step <= 0) step = frame_;
  for (Seconds passed = 0; passed < time - 1e-9; passed += step) game_()->Tick(step);
}

// The condition is checked before the first tick and once more after the last, so one that already
// holds costs no time, even with a limit of 0.
bool Player::WaitUntil(const Callback<bool()>& condition, Seconds limit, Seconds step) {
  if (step <= 0) step = frame_;
  for (Seconds passed = 0; !condition(); passed += step) {
    if (passed >= limit) return false;
    game_()->Tick(step);
  }
  return true;
}

std::optional<Vec2> Player::PointOn(std::string_view name) const {
  const Scene& scene = game_()->engine().scene();
  const Object object = scene.Find(name);
  if (!object.IsOnScreen()) return std::nullopt;
  for (const Vec2 place : PlacesToTry(object, {0, 0, scene.screen_size().w, scene.screen_size().h})) {
    if (Reaches(input().HitTest(place), object)) return place;
  }
  return std::nullopt;
}

bool Player::Tap(std::string_view object) {
  const std::optional<Vec2> point = Aim(object);
  if (point) TapAt(*point);
  return point.has_value();
}

bool Player::TapWhenReady(std::string_view object, Seconds limit) {
  // A target that is still moving would slide from under the press.
  std::optional<Vec2> last;
  // The exchange stores the new point and returns the old one, so this compares two looks three
  // frames apart. The last term is needed because two failed looks are equal as well. After a
  // time-out the tap is still tried, and Aim reports a target that cannot be reached.
  std::ignore = WaitUntil([&] { return std::exchange(last, PointOn(object)) == last && last; }, limit, 3 * frame_);
  return Tap(object);
}

void Player::TapAt(Vec2 point) {
  PressAt(point);
  Release();
}

void Player::Hover(std::string_view object) {
  if (const std::optional<Vec2> point = Aim(object)) input().PointerMove(*point);
  Wait(frame_);
}

void Player::Hold(std::string_view object, Seconds time) {
  Press(object);
  Wait(time);
  Release();
}

void Player::Press(std::string_view object) {
  if (const std::optional<Vec2> point = Aim(object)) PressAt(*point);
}

// A finger leaves no pointer behind, so on mobile the pointer is taken away after it goes up. The
// wait is a fixed 1/15 second whatever SetFrame says: four ticks at 60 frames a second, two at 30.
void Player::Release() {
  input().PointerUp(input().pointer());
  if (game_()->engine().device().IsMobile()) input().PointerGone();
  Wait(kAfterRelease);
}

void Player::Drag(std::string_view object, std::string_view target) {
  const Object goal = game_()->engine().scene().Find(target);
  ASSERT_TRUE(goal.Exists()) << "there is no " << target << " to drag " << object << " onto";
  const std::optional<Rect> bounds = goal.ScreenBounds();
  if (const std::optional<Vec2> from = Aim(object)) DragAlong(*from, bounds ? bounds->Center() : goal.ScreenPosition());
}

void Player::DragBy(std::string_view object, Vec2 offset) {
  if (const std::optional<Vec2> from = Aim(object)) DragAlong(*from, *from + offset);
}

// Moves a twelfth of the way each frame and ends exactly on `to`: from x = 100 to 220 that is 10 a
// frame.
void Player::DragAlong(Vec2 from, Vec2 to) {
  PressAt(from);
  for (int step = 1; step <= kDragSteps; ++step) {
    input().PointerMove(from + (to - from) * step / kDragSteps);
    Wait(frame_);
  }
  Release();
}

void Player::Type(std::string_view text) {
  EXPECT_TRUE(input().TypeText(text)) << "nothing takes typing";
  Wait(frame_);
}

void Player::PressEnter() {
  EXPECT_TRUE(input().PressKey(EditKey::kEnter)) << "nothing takes typing";
  Wait(frame_);
}

void Player::PressBack() {
  game_()->PressBack();
  Wait(frame_);
}

Input& Player::input() const { return game_()->engine().scene().input(); }

std::optional<Vec2> Player::Aim(std::string_view name) const {
  if (const std::optional<Vec2> point = PointOn(name)) return point;

  const Object object = game_()->engine().scene().Find(name);
  if (!object.IsOnScreen()) {
    ADD_FAILURE() << "cannot reach " << name << (object.Exists() ? ": it is not shown" : ": it does not exist");
  } else {
    const Vec2 place = object.ScreenPosition();
    ADD_FAILURE() << "cannot reach " << name << " at (" << place.x << ", " << place.y << "): a press there goes to \""
                  << input().HitTest(place).name() << '"';
  }
  return std::nullopt;
}

// The point has been chosen before `look_` runs, so the look must not move anything. The frame
// after the press lets the game tick with the pointer down before a release.
void Player::PressAt(Vec2 point) {
  if (look_) look_();
  input().PointerMove(point);
  input().PointerDown(point);
  Wait(frame_);
}

}  // namespace curio::test
