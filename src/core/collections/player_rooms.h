#pragma once

#include "core/concern.h"

namespace curio::core {

// The player's own rooms. The pack's "player_room" records are {name, unlock_price, slots: [names]}; "player/rooms_own"
// holds {name, current, slots} for each that is unlocked.
class PlayerRooms : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  // A room that is unlocked already is accepted free of charge.
  Value OnUnlockRoom(const Value& params);
  Value OnSetRoom(const Value& params);
  // The slot is one of the current room.
  Value OnUnlockSlot(const Value& params);

  Value CurrentRoom() const;
};

}  // namespace curio::core
