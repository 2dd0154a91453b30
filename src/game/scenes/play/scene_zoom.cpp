/*
 * Lets the player zoom and drag the room during a play, through an object that may be missing from
 * the scene. Begin resets it and makes it movable where allowed; End puts it back.
 */
#include "game/scenes/play/scene_zoom.h"

#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/logic/features/features.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"

namespace curio::scenes {

Object SceneZoom::object() const { return Find(Concat("zoom_", play().room())).IfPresent(); }

void SceneZoom::Begin() {
  const Object room = Find(play().room());
  // While it can be moved it lies in front of the room, whose wrong taps must still count.
  object().SetScale(1).SetInput(true).SetHandler(Trigger::kPress, [room] { room.Fire(Trigger::kPress); });
  // The fixed state is the starting point, as EnableHoZoom changes nothing when zooming is not
  // allowed.
  SetMovable(false);
  SetMultitouch(true);
  EnableHoZoom(true);
}

void SceneZoom::End() {
  SetMultitouch(false);
  EnableHoZoom(false);
}

void SceneZoom::EnableHoZoom(bool on) {
  if (!IsAllowed()) return;
  SetMovable(on);
  if (!on) ResetZoom();
}

void SceneZoom::ResetZoom() const { object().SetScale(1).SetPosition(0, 0); }

double SceneZoom::ScaleOnScreen() const {
  // An interface scale of 1.2 and a zoom of 2 give 2.4; without a zoom object it is 1.2.
  return cmn().GetInterfaceScale() * (object().Exists() ? object().scale().x : 1);
}

bool SceneZoom::IsAllowed() const {
  return device().IsMobile() && logic().features().IsHoZoomEnabled() && play().IsQuestCompleted("win_ho_carriage") &&
         !play().modifications().IsFlashlightOn();
}

void SceneZoom::SetMovable(bool movable) const {
  object().SetDraggable(movable).SetZoomable(movable);
  // When fixed, the object gets an empty input area.
  object().SetInputRect(movable ? Rect{0, 0, kGameField.w, kGameField.h} : Rect{});
}

void SceneZoom::SetMultitouch(bool on) const {
  // Depends on the feature alone, not on the other conditions of IsAllowed.
  if (logic().features().IsHoZoomEnabled()) scene().input().SetMultitouch(on);
}

}  // namespace curio::scenes
