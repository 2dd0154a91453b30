#pragma once

#include <optional>

#include "game/scenes/play/access.h"

namespace curio::scenes {

// The pause of a play: a veil over the scene, under which the clock, the combo and the hint's recharge stand still.
class PlayPause : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Init();
  void PauseActivate(std::optional<bool> state, bool silent);
  // Lets the play run again at once, whatever the flag says.
  void Clear();

 private:
  Object veil() const { return Find("obj_int_ho_pause"); }
  void Hold(bool held);
  void TellCore(bool paused) const;
  void OnSetPause(const Value& params) { PauseActivate(params["pause"].Flag(), false); }

  bool paused_ = false;
};

}  // namespace curio::scenes
