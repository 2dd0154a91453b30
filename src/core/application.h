#pragma once

#include "core/concern.h"

namespace curio::core {

// Saves and restarts when the game layer asks, and answers the small calls that belong to no rule of the game.
class Application : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  void Save();
  void Restart();
  void Reconnect();
  void SaveScreenshot();
  // True if the state was written.
  bool WriteSave();
};

}  // namespace curio::core
