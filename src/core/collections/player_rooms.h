#pragma once

#include "core/concern.h"

namespace curio::core {

// The player's own rooms. The pack's "player_room" records are {name, unlock_price, slots: [names]}; "player/rooms_own"
// holds {name, current, slots, items, chest} for each that is unlocked, where `items` tells which item stands in which
// slot and `chest` names the record of "chests" that waits in the room to be opened, if any. The action
// "place_room_chest" {name} puts one into the current room.
//
// A friend's room is made up from the friend: the room named in their record of "social_players", or else one chosen by
// their id, furnished with curios that fit its slots. It comes as "Event_Room_FriendRoom" {userId, name, items} on the
// next tick, as a server's answer would.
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
  // Gives what the current room's chest holds, as rewards to pick up.
  Value OnOpenChest();
  // Only a friend, not one asked or asking, is visited.
  Value OnVisitFriend(const Value& params);

  void PlaceChest(const Value& action);
  Value FriendRoom(const Value& user_id) const;

  Value CurrentRoom() const;
};

}  // namespace curio::core
