#pragma once

#include <vector>

#include "game/scenes/item_strip.h"
#include "game/scenes/play/access.h"
#include "game/ui/dialog_window.h"

namespace curio::scenes {

// "int_ho_dialog_info": what can be won in the scene being played. Whoever opens it pauses the play; closing resumes
// it.
class SceneInfoDialog : public PlayModule {
 public:
  using PlayModule::PlayModule;

  void Init() override;

 private:
  void Show();
  std::vector<HoReward> Prizes() const;
  void Hide();

  DialogWindow window_{context(), "int_ho_dialog_info"};
  ItemStrip prizes_{context(), "int_ho_dialog_info", "int_ho_dialog_info_mid_canfind"};
  Action on_close_;
};

}  // namespace curio::scenes
