#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/event_bus.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/modes/flashlight.h"
#include "game/scenes/play/modes/mirror.h"

namespace curio::scenes {

// What makes a play of the map harder: "silhouette", "mirror" or "flashlight". A room's mode is stored and holds until
// it is won, which stores "empty": the next visit then draws anew. "default" is no modification.
class Modifications : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Init();
  void ChooseAndApply(int scene_level);
  // The tool takes the modification away slowly, and until the next win; otherwise it goes at once.
  void ModificationReset(bool use_tool);

  std::string GetModificationCurrent() const { return current_.value_or("default"); }
  bool IsModificationUsed() const { return current_.has_value(); }
  bool IsMirrorMode() const { return mirror_.on(); }
  bool IsFlashlightOn() const { return flashlight_.on(); }

  std::optional<std::string> GetModificationModeFromLevel(int level) const;
  void SetModificationHoMode(const std::string& room, const std::string& mode);

 private:
  struct Mode {
    std::string_view name;
    std::string_view off_switch = {};  // the player's own setting
    int unlock_level = 0;
  };

  std::string ChooseMode(int scene_level);
  std::vector<std::string_view> Candidates(int scene_level) const;
  bool IsEnabled(const Mode& mode) const;
  void Apply(const std::string& mode);
  void ShowFrame();
  void HideFrame();
  void Announce(const std::string& mode);

  std::array<Mode, 3> modes_{{{"silhouette"}, {"mirror"}, {"flashlight", "disable_flashlight_ho"}}};
  Mirror mirror_{context()};
  Flashlight flashlight_{context()};
  std::optional<std::string> current_;
  std::string room_;  // empty outside a play of the map
  EventToken popup_token_;
  EventToken tip_token_;  // the note waits for a lesson's tip to go
};

}  // namespace curio::scenes
