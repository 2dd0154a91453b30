#pragma once

#include <optional>
#include <string>

#include "game/ports/scene_results.h"
#include "game/scenes/play/access.h"
#include "game/ui/dialog_window.h"

namespace curio::scenes {

// "int_dialog_levelup_ho": announces a scene's new level. When that level unlocks a modification, showing the dialog
// also makes it the mode of the scene's next play.
class SceneLevelUpDialog : public PlayModule {
 public:
  using PlayModule::PlayModule;

  void Init() override;

 private:
  void Show(const HoLevelUpData& data);
  // What follows the congratulation.
  std::string AnnounceUnlock(const HoLevelUpData& data);
  bool IsOfCurrentEvent(const std::string& scene) const;
  void Hide();

  DialogWindow window_{context(), "int_dialog_levelup_ho"};
  Action func_close_;
};

}  // namespace curio::scenes
