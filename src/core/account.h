#pragma once

#include "core/concern.h"

namespace curio::core {

// Deletes the player's account. The run goes on with what it has in memory, but from then on the save holds only what
// belongs to the device (volumes, display settings, downloaded packets), so the next run begins a new game.
class Account : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  Value StateToSave() const;
  static bool HoldsPlayer(const Value& saved_state);
  // Whether a saved state is one that this game writes: a player's, or what is left once the account was deleted.
  // Any other is not to be played from.
  static bool IsGameState(const Value& saved_state);
  // The next save holds nothing of the player, so that the next run starts a new one.
  void ForgetPlayer();

 private:
  bool deleted_ = false;
};

}  // namespace curio::core
