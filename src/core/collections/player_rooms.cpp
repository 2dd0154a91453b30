/*
 * Handles the rooms a player owns and makes up the rooms of friends. The pack's rules say which
 * slots a room has and what it costs, while the saved record holds what the player did with it.
 * OnUnlockRoom creates that record and OnSetRoom marks it as current; the slot and chest requests
 * then work on whichever room CurrentRoom finds, and are refused if there is none. Friends' rooms
 * are computed on each visit and not stored.
 */
#include "core/collections/player_rooms.h"

#include <algorithm>

#include "core/actions.h"
#include "core/economy/economy.h"
#include "core/economy/rewards.h"
#include "core/progress.h"
#include "game/ports/item_records.h"

namespace curio::core {
namespace {

constexpr std::string_view kRules = "player_room:name";
constexpr std::string_view kSaved = "player/rooms_own:name";
// The slots that hold a curio; the pet's bowl holds none.
constexpr std::string_view kCurioSlots[] = {"table", "shelf", "window"};

// Compares whole values, so the element has to equal an entry of the list.
bool Lists(const Value& list, const Value& element) {
  return std::ranges::find(list.Items(), element) != list.Items().end();
}

}  // namespace

void PlayerRooms::Connect() {
  Answer("Request_Room_UnlockRoom", &PlayerRooms::OnUnlockRoom);
  Answer("Request_Room_SetRoom", &PlayerRooms::OnSetRoom);
  Answer("Request_Room_UnlockSlot", &PlayerRooms::OnUnlockSlot);
  Answer("Request_Room_SetSlotItem", &PlayerRooms::OnSetSlotItem);
  Answer("Request_Room_OpenChest", &PlayerRooms::OnOpenChest);
  Answer("Request_Room_VisitFriend", &PlayerRooms::OnVisitFriend);
  Get<Actions>().Define("place_room_chest", [this](const Value& action) { PlaceChest(action); });
}

Value PlayerRooms::OnUnlockRoom(const Value& params) {
  const std::string room = params["room"].Text();
  // Checked before the price, so a repeated request can't charge the player twice.
  if (!records().Find(kSaved, room).IsNothing()) return Accepted();
  const std::optional<ItemPrice> price = ParseItemPrice(records().Find(kRules, room)["unlock_price"]);
  // A room whose rules give no price that can be parsed can't be unlocked, and neither can one the
  // player can't pay for.
  if (!price || !Get<Economy>().Pay(*price)) return Refused();

  // Unlocking doesn't move the player in: the room stays out of use until OnSetRoom, and its slots
  // start locked.
  records().Put(kSaved, room, Record{{"current", false}, {"slots", List{}}});
  Get<Progress>().Report({DeedKind::kOwnRoom, room});
  return Accepted();
}

Value PlayerRooms::OnSetRoom(const Value& params) {
  const std::string room = params["room"].Text();
  if (records().Find(kSaved, room).IsNothing()) return Refused();

  // The old room is cleared before the new one is marked. If both are the same room, it ends up
  // current; in the reverse order no room would be. CurrentRoom searches by this flag, so only one
  // record may carry it.
  if (const Value left = CurrentRoom(); left.IsRecord())
    records().Put(kSaved, left["name"], Record{{"current", false}});
  records().Put(kSaved, room, Record{{"current", true}});
  return Accepted();
}

Value PlayerRooms::OnUnlockSlot(const Value& params) {
  const Value room = CurrentRoom();
  const Value& slot = params["slot"];
  if (room.IsNothing() || !Lists(records().Find(kRules, room["name"])["slots"], slot)) return Refused();

  Value slots = room["slots"];
  // A slot that is open already is accepted without being listed a second time.
  if (!Lists(slots, slot)) records().Put(kSaved, room["name"], Record{{"slots", slots.Append(slot)}});
  return Accepted();
}

Value PlayerRooms::OnSetSlotItem(const Value& params) {
  const Value room = CurrentRoom();
  const std::string slot = params["slot"].Text();
  const std::string item = params["item"].Text();
  if (room.IsNothing() || !Lists(records().Find(kRules, room["name"])["slots"], params["slot"])) return Refused();
  // The item's own record must name this slot, and the player must hold at least one. The item is
  // only counted here, not taken from Economy.
  if (records().Find("items:name", item)["slot"] != slot || Get<Economy>().Count(item) < 1) return Refused();

  // Until something has been placed, `items` is not a record and starts out empty. Setting a slot
  // again replaces the item in it and keeps the other slots.
  Value items = room["items"].IsRecord() ? room["items"] : Value(Record{});
  items.Set(slot, item);
  records().Put(kSaved, room["name"], Record{{"items", items}});
  return Accepted();
}

Value PlayerRooms::OnOpenChest() {
  const Value room = CurrentRoom();
  const Value chest = records().Find("chests:name", room["chest"]);
  if (room.IsNothing() || chest.IsNothing()) return Refused();

  // The chest is taken off the room before its rewards are granted, so that it is opened once.
  // `chest` was fetched earlier and still supplies the rewards and the answer.
  records().Put(kSaved, room["name"], Record{{"chest", ""}});
  Get<Rewards>().Grant(ParseItemCounts(chest["rewards"]), room["name"].TextView());
  Get<Progress>().Report({DeedKind::kOpenRoomChest, room["name"].Text()});
  core().SaveSoon();
  return Accepted().Set("chest", chest["name"]);
}

void PlayerRooms::PlaceChest(const Value& action) {
  const Value room = CurrentRoom();
  // Without a current room, or with a name not in "chests", the action does nothing. A chest still
  // waiting in the room is replaced by the new one.
  if (room.IsNothing() || records().Find("chests:name", action["name"]).IsNothing()) return;
  records().Put(kSaved, room["name"], Record{{"chest", action["name"]}});
}

Value PlayerRooms::OnVisitFriend(const Value& params) {
  const Value& user_id = params["userId"];
  // An unknown id has no state and is refused like anyone who isn't a friend.
  if (records().Find("social/friends:userId", user_id)["state"].TextView() != "friend") return Refused();
  SendLater("Event_Room_FriendRoom", FriendRoom(user_id));
  return Accepted();
}

// Uses the id instead of a random draw, so a friend's room looks the same on each visit as long as
// the records stay the same. The sign is dropped to get an index: id -7 and three rooms give 7 % 3
// = 1, the second room.
Value PlayerRooms::FriendRoom(const Value& user_id) const {
  const std::vector<Value> rooms = records().All("player_room");
  const std::int64_t id = user_id.Int64();
  const std::uint64_t seed = static_cast<std::uint64_t>(id < 0 ? -id : id);
  Value room = records().Find(kRules, records().Find("social_players:userId", user_id)["room"]);
  if (room.IsNothing() && !rooms.empty()) room = rooms[seed % rooms.size()];

  Value items = Record{};
  std::uint64_t turn = seed;
  for (const std::string_view slot : kCurioSlots) {
    if (!Lists(room["slots"], Value(slot))) continue;
    std::vector<Value> fitting;
    for (const Value& item : records().All("items")) {
      if (item["type"].TextView() == "IT_Decor" && item["slot"].TextView() == slot) fitting.push_back(item);
    }
    // `turn` moves on only when a slot is filled, so neighbouring slots don't all use the same
    // number. With seed 7, four items for the table give 7 % 4 = 3, and five for the shelf then
    // give 8 % 5 = 3. The check for an empty list also prevents a modulo by 0.
    if (!fitting.empty()) items.Set(slot, fitting[turn++ % fitting.size()]["name"]);
  }
  return Record{{"userId", user_id}, {"name", room["name"]}, {"items", items}};
}

// Finds the room by its flag rather than its name; the result is nothing until a room has been
// set.
Value PlayerRooms::CurrentRoom() const { return records().Find("player/rooms_own:current", true); }

}  // namespace curio::core
