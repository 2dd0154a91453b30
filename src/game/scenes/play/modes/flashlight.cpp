/*
 * Lays a dark sheet with a lit hole over the room and moves it with the cursor or the finger.
 * Apply closes the hole from wide open to lamp size; on a touch device a separate transparent
 * handle takes the drag, and FollowFinger brings the lamp after it. Reset plays the closing
 * backwards or skips it, and both ways end in Detach, which returns the objects to "int_ho".
 */
#include "game/scenes/play/modes/flashlight.h"

#include <algorithm>
#include <cmath>

#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"

namespace curio::scenes {
namespace {
constexpr double kDarkness = 0.8;
constexpr double kLampScale = 2;
constexpr double kWideOpenScale = 10;
constexpr Seconds kIrisTime = 1.0;
// The light stands above the finger, which would hide it.
constexpr Vec2 kFingerOffset{0, -40};
constexpr double kDragSlop = 5;
constexpr double kTopMargin = 100;
constexpr double kBottomMargin = 80;
constexpr double kLongestJump = 50;
constexpr Seconds kCatchUpTime = 0.1;

// Measures each axis by itself, not the distance: with a limit of 5, an offset of (4, 4) does not
// differ, but (0, 6) does.
bool DiffersBy(Vec2 a, Vec2 b, double limit) { return std::abs(a.x - b.x) > limit || std::abs(a.y - b.y) > limit; }
}  // namespace

void Flashlight::Init() {
  on_ = false;
  handle_at_start_ = {kGameField.w / 2, kGameField.h / 2};
  lamp().SetShown(false);
  for (const char* side : {"lft", "rgt", "top", "bot", "hole_noblur"}) {
    Find(Concat("spr_int_ho_flashlight_", side)).SetHandler(Trigger::kPress, [] {});
  }
}

void Flashlight::Apply() {
  on_ = true;
  const std::string& room = play().room();
  if (device().IsPc()) {
    MessageSend("Command_Level_AttachObjToCursor", Record{{"obj", lamp().name()}});
  } else {
    AttachHandle(room);
  }
  Find("obj_int_ho_flashlight_dark")
      .SetPosition(device().IsPc() ? Vec2{0, 0} : kFingerOffset)
      .SetScale(cmn().screen().CorrectInterfaceScale());
  lamp().SetShown(true).AttachTo(room);
  lamp().Animate(Channel::kAlpha, {{0, 0.0}, {kIrisTime, Ease::kOut, kDarkness}});
  lamp().Animate(Channel::kScale, {{0, kWideOpenScale}, {kIrisTime, Ease::kOut, kLampScale}});
}

void Flashlight::AttachHandle(const std::string& room) {
  handle()
      .SetShown(true)
      .SetDraggable(true)
      .SetHandler(Trigger::kPress, [this] { scene().input().StartDrag(handle()); })
      .SetHandler(Trigger::kDragStart, [this] { handle_at_start_ = handle().PositionIn(lamp()); })
      .SetHandler(Trigger::kDrag, [this] { FollowFinger(); })
      .AttachTo(room);
}

void Flashlight::FollowFinger() {
  // The handle's place is taken in the lamp's space, so this measures how far the lamp lags
  // behind. Once it has caught up to within the slop, it rests.
  if (!DiffersBy(handle().PositionIn(lamp()), handle_at_start_, kDragSlop)) return;
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  const Vec2 finger = scene().input().pointer();
  const double x = std::clamp(finger.x, 0.0, screen.w);
  // Keeps the lamp off the top and bottom strips. At scale 1 on a screen 1000 high, a finger at y
  // 40 counts as 100, which maps to a tenth of the field's height.
  const double y = std::clamp(finger.y, kTopMargin * scale, screen.h - kBottomMargin * scale);
  const Vec2 target{LinearNormalization(x, 0, screen.w, 0, kGameField.w),
                    LinearNormalization(y, 0, screen.h, 0, kGameField.h)};
  if (DiffersBy(lamp().position(), target, kLongestJump)) {
    lamp().AnimateTo(Channel::kPosition, target, kCatchUpTime);
  } else {
    // A glide still running from an earlier long jump would go on moving the lamp, so it is
    // stopped before the position is set.
    lamp().Stop(Channel::kPosition).SetPosition(target);
  }
}

void Flashlight::Reset(bool animated) {
  // A second call does nothing. on() is false from here, though the animated way out takes another
  // second.
  if (!std::exchange(on_, false)) return;
  play().zoom().EnableHoZoom(true);
  if (!animated) return Detach();
  lamp().AnimateTo(Channel::kScale, kWideOpenScale, kIrisTime, Ease::kIn);
  // Both animations last equally long, so one callback is enough to detach the lamp when they are
  // done.
  lamp().AnimateTo(Channel::kAlpha, 0.0, kIrisTime, Ease::kIn, [this] { Detach(); });
}

void Flashlight::Detach() {
  if (device().IsPc()) {
    MessageSend("Command_Level_AttachObjToCursor", Record{});
  } else {
    handle().SetShown(false).SetDraggable(false).AttachTo("int_ho");
  }
  lamp().StopAnimations().SetAlpha(0).SetShown(false).AttachTo("int_ho");
}

}  // namespace curio::scenes
