#include "core/map/map_objects.h"

#include "core/actions.h"
#include "core/economy/economy.h"
#include "core/economy/profile.h"
#include "core/progress.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {
constexpr std::string_view kStates = "player/map:name";

// The layer tells a refusal by this field.
Value Error(std::string_view reason) { return Record{{"result", false}, {"error", reason}}; }

std::vector<ItemCount> UnlockCost(const Value& object) {
  std::vector<ItemCount> cost = {{"coin", object["unlock_coins"].Int()}, {"diamond", object["unlock_diamonds"].Int()}};
  if (object.Has("unlock_item")) cost.push_back({object["unlock_item"].Text(), 1});
  return cost;
}
}  // namespace

void MapObjects::Connect() {
  Answer("Request_Logic_TryOwnMapObject", &MapObjects::OnTryOwnMapObject);
  Listen("Event_Logic_RoomEntered", &MapObjects::OnRoomEntered);
  Listen("Event_Logic_MapObjectClicked", &MapObjects::OnMapObjectClicked);

  Actions& actions = Get<Actions>();
  actions.Define("offer_object", [this](const Value& action) { Offer(action["name"].Text()); });
  actions.Define("own_object",
                 [this](const Value& action) { SetState(action["name"].Text(), MapObjectState::kOwned); });
  actions.Define("withdraw_object",
                 [this](const Value& action) { SetState(action["name"].Text(), MapObjectState::kUnavailable); });
}

// At every start, so that an older save gets the objects that the pack has gained since.
void MapObjects::Start() {
  for (const Value& object : records().All("map")) {
    if (records().Find(kStates, object["name"]).IsSet()) continue;
    records().Put(kStates, object["name"], Record{{"state", object["start_state"].Text("MOS_Unavailable")}});
  }
}

MapObjectState MapObjects::State(std::string_view name) const {
  return ParseMapObjectState(records().Find(kStates, name)["state"].TextView()).value_or(MapObjectState::kUnavailable);
}

void MapObjects::SetState(std::string_view name, MapObjectState state) {
  if (State(name) == state || records().Find("map:name", name).IsNothing()) return;
  records().Put(kStates, name, Record{{"state", MapObjectStateName(state)}});
  MessageSend("Event_Logic_MapObjectStateChanged", Record{{"name", name}, {"state", MapObjectStateName(state)}});
  if (state == MapObjectState::kOwned) Get<Progress>().Report({DeedKind::kOwnObject, std::string(name)});
}

void MapObjects::Offer(std::string_view name) {
  if (!IsOwned(name)) SetState(name, MapObjectState::kAvailable);
}

// The game starts where a new one does when the room saved as the current one is none of the pack's rooms; the room
// entered next takes its place.
void MapObjects::KeepSavedInRange(std::vector<std::string>& mends) {
  const Value room = records().Single("player/info")["current_room"];
  if (room.IsNothing() || records().Find("map:name", room)["type"].TextView() == "room") return;
  mends.push_back(Concat(room.Describe(),
                         " as the current room, which is no room of the pack: play starts where a new "
                         "game does"));
}

std::string MapObjects::CurrentRoom() const { return records().Single("player/info")["current_room"].Text(); }

Value MapObjects::OnTryOwnMapObject(const Value& params) {
  const std::string name = params["name"].Text();
  const Value object = records().Find("map:name", name);
  // Every tap on a character asks again, and must not charge again.
  if (IsOwned(name)) return Error("owned");
  if (State(name) != MapObjectState::kAvailable) return Error("unavailable");
  if (Get<Profile>().Level() < object["unlock_level"].Int()) return Error("level");
  if (!Get<Economy>().Spend(UnlockCost(object))) return Error("cost");

  SetState(name, MapObjectState::kOwned);
  core().SaveSoon();
  return Accepted();
}

void MapObjects::OnRoomEntered(const Value& params) {
  const std::string room = params["name"].Text();
  if (records().Find("map:name", room)["type"].TextView() != "room") return;
  records().PutSingle("player/info", Record{{"current_room", room}});
  Get<Progress>().Report({DeedKind::kEnterLocation, room});
}

void MapObjects::OnMapObjectClicked(const Value& params) {
  const std::string name = params["name"].Text();
  const std::string type = records().Find("map:name", name)["type"].Text();
  if (type.empty()) return;
  Get<Progress>().Report({DeedKind::kClickObject, name});
  // This tap is all that the core hears of a visit to anything but a room.
  if (type != "room") Get<Progress>().Report({DeedKind::kEnterLocation, name});
}

}  // namespace curio::core
