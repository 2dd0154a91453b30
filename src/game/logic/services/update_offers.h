#pragma once

#include "game/logic/access.h"

namespace curio {

// Asks the player whether to take a newer application or newer content.
class UpdateOffers : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();

 private:
  void VersionCheckUpdateAvailable();
  void UpdateContent(const Value& params);
  void RestartContent();
};

}  // namespace curio
