#include "core/collections/player_rooms.h"

#include <algorithm>

#include "core/economy/economy.h"

namespace curio::core {
namespace {

constexpr std::string_view kRules = "player_room:name";
constexpr std::string_view kSaved = "player/rooms_own:name";

bool Lists(const Value& list, const Value& element) {
  return std::ranges::find(list.Items(), element) != list.Items().end();
}

}  // namespace

void PlayerRooms::Connect() {
  Answer("Request_Room_UnlockRoom", &PlayerRooms::OnUnlockRoom);
  Answer("Request_Room_SetRoom", &PlayerRooms::OnSetRoom);
  Answer("Request_Room_UnlockSlot", &PlayerRooms::OnUnlockSlot);
  Answer("Request_Room_SetSlotItem", &PlayerRooms::OnSetSlotItem);
}

Value PlayerRooms::OnUnlockRoom(const Value& params) {
  const std::string room = params["room"].Text();
  if (!records().Find(kSaved, room).IsNothing()) return Accepted();
  const std::optional<ItemPrice> price = ParseItemPrice(records().Find(kRules, room)["unlock_price"]);
  if (!price || !Get<Economy>().Pay(*price)) return Refused();

  records().Put(kSaved, room, Record{{"current", false}, {"slots", List{}}});
  return Accepted();
}

Value PlayerRooms::OnSetRoom(const Value& params) {
  const std::string room = params["room"].Text();
  if (records().Find(kSaved, room).IsNothing()) return Refused();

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
  if (!Lists(slots, slot)) records().Put(kSaved, room["name"], Record{{"slots", slots.Append(slot)}});
  return Accepted();
}

Value PlayerRooms::OnSetSlotItem(const Value& params) {
  const Value room = CurrentRoom();
  const std::string slot = params["slot"].Text();
  const std::string item = params["item"].Text();
  if (room.IsNothing() || !Lists(records().Find(kRules, room["name"])["slots"], params["slot"])) return Refused();
  if (records().Find("items:name", item)["slot"] != slot || Get<Economy>().Count(item) < 1) return Refused();

  Value items = room["items"].IsRecord() ? room["items"] : Value(Record{});
  items.Set(slot, item);
  records().Put(kSaved, room["name"], Record{{"items", items}});
  return Accepted();
}

Value PlayerRooms::CurrentRoom() const { return records().Find("player/rooms_own:current", true); }

}  // namespace curio::core
