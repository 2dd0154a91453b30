#pragma once

#include "core/concern.h"

namespace curio::core {

// The player's own rooms. The pack's "player_room" records are {name, unlock_price, slots: [names]}; "player/rooms_own"
// holds {name, current, slots, items} for each that is unlocked, where `items` tells which item stands in which slot.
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
  // Puts an item that the player holds into a slot of the current room. The item's record names its slot.
  Value OnSetSlotItem(const Value& params);

  Value CurrentRoom() const;
};

}  // namespace curio::core
