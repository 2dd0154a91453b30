#pragma once

#include "game/scenes/play/access.h"

namespace curio::scenes {

// Pinching and dragging the scene on a phone or a tablet. A scene without "zoom_<room>" plays without it.
class SceneZoom : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Begin();
  void End();

  // Does nothing on a computer, before the first scene is won, or under the flashlight.
  void EnableHoZoom(bool on);
  void ResetZoom() const;
  void SetInput(bool input) const { object().SetInput(input); }

  // The factor that keeps an item's apparent size when it moves from the scene to the interface layer.
  double ScaleOnScreen() const;
  // May be absent.
  Object object() const;

 private:
  bool IsAllowed() const;
  void SetMovable(bool movable) const;
  void SetMultitouch(bool on) const;
};

}  // namespace curio::scenes
