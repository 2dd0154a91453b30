#pragma once

#include <optional>

#include "engine/calendar.h"
#include "game/database/access.h"
#include "game/ports/level_modules.h"

namespace curio::levels {

struct LoadingProgress {
  int progress = 0;
  int total = 0;
};

// "loading": covers the game level while it boots, with a progress bar over a slow round of pictures.
class LoadingScreen : public DataModule, public LoadingScreenPort {
 public:
  using DataModule::DataModule;

  // Begins a boot: lays the screen out, with its first picture and an empty bar.
  void Init() override;

  // Progress beyond the total is ignored. The pictures change only while updates keep coming.
  void BarUpdate(LoadingProgress update);
  void AnimShow(Action done = {});
  void AnimHide(Action done = {});

  // Puts the whole screen on show, unless the bar is attached already.
  void BarProgrAttach();
  // Takes the bar and the pictures away and leaves the backdrop.
  void BarProgrDetach();
  void LoadingDetach();

  bool IsLoadingComplete() const override { return complete_; }

 private:
  void CreateBackgrounds();
  void ChangeBackground();
  Object Background(int number) const;

  bool bar_attached_ = false;
  bool complete_ = false;
  std::optional<int> background_;  // from 1
  Timestamp last_change_ = 0;
};

}  // namespace curio::levels
