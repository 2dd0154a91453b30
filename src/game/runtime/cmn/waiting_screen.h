#pragma once

#include <optional>
#include <string_view>

#include "game/runtime/component.h"

namespace curio {

// Blocks input and pauses the level while the game waits for the core, a store or the network. Shows are not counted:
// one hide ends any number of them.
class WaitingScreen : public Component {
 public:
  using Component::Component;

  // By default it stands just above the windows that are open now.
  void WaitingShow(std::optional<int> depth = {});
  // The pause ends when the overlay has faded out.
  void WaitingHide();
  bool IsShown() const { return state_ == State::kShown; }

  // While this is set the back key closes no window. Dialogs with a waiting overlay of their own set it too.
  void SetWaitingCloseState(bool state) { waiting_close_state_ = state; }
  bool IsWaitingClose() const { return waiting_close_state_; }

 private:
  enum class State { kHidden, kShown, kFadingOut };

  struct HubState {
    bool active;
    bool visible;
    bool input;
  };

  std::optional<HubState> ForceHub(std::string_view hub, bool on);
  void RestoreHub(std::string_view hub, const std::optional<HubState>& state);
  void FinishHiding();

  State state_ = State::kHidden;
  bool waiting_close_state_ = false;
  std::optional<HubState> window_hub_;
  std::optional<HubState> video_hub_;
};

}  // namespace curio
