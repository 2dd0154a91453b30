#include "content/rooms/map_room.h"

#include "content/rooms/ambience.h"
#include "content/sets/compass.h"
#include "engine/documents/documents.h"
#include "game/database/map_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/collections.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"

namespace curio::content {
namespace {

constexpr char kSetButton[] = "btn_int_button_mtg";

}  // namespace

void MapRoom::Init() {
  logic().map_rooms().RoomInit(name());
  SubscribeToMessage("Event_Logic_MapObjectStateChanged", &MapRoom::ShowWhatIsOwned);
  AwaitSets();
  SetUpMorphingItems();
  Find(name())
      .SetHandler(Trigger::kBeforeOpen,
                  [this] {
                    logic().map_rooms().RoomPrepare(name());
                    ShowWhatIsOwned();
                    for (const Object& root : Scenery()) StartAmbience(root);
                  })
      .SetHandler(Trigger::kOpened,
                  [this] {
                    MessageSend("Event_Logic_RoomEntered", Record{{"name", name()}});
                    logic().map_rooms().RoomOpened(name());
                    // A tutorial may have asked for the device already.
                    if (window_queue().IsWindowQueueReleased()) ResumeCompassLesson(context());
                  })
      .SetHandler(Trigger::kBeforeClose,
                  [this] {
                    for (const Object& root : Scenery()) StopAmbience(root);
                  })
      .SetHandler(Trigger::kClosed, [this] { logic().map_rooms().RoomClosed(name()); });
}

// The morphing items come and go at the slots of the room's "obj_<room>_morphs", one slot always free, and are set up
// once a level: a level switch empties the scene.
void MapRoom::SetUpMorphingItems() {
  const Object place = Find(Concat("obj_", GetObjectName(name()), "_morphs"));
  if (!place.Exists()) return;
  auto slots = std::make_shared<std::vector<MorphSlot>>();
  for (const Object& child : place.Children()) {
    if (child.name().starts_with("spr_")) return;
    slots->push_back({.position = child.position(), .alp = child.alpha()});
  }
  const int count = static_cast<int>(slots->size()) - 1;
  Int<CollectionOperations>().CreateMorphingItems(
      {.collected_item = "morph_flower", .locate = place.name(), .position = std::move(slots), .count_items = count});
}

// A finished collection set is used in the room that links it.
void MapRoom::AwaitSets() {
  for (const std::string& set : Links()) {
    if (GetObjectPrefix(set) != "mtg") continue;
    bus().AddSubscriber(name(), "mtg_used:" + set, [this, set] {
      const Value answer = MessageSend("Request_Logic_TryUseMTG", Record{{"name", set}});
      // What the set yields drops here and now: no window is about to close and let it fall.
      if (answer["result"].Flag() && window_queue().IsWindowQueueReleased()) logic().rewards().ExecuteRewardQueue();
    });
  }
}

// The map logic shows a scene or a zone in its repaired look as soon as it is for sale. Ours light up once bought.
void MapRoom::ShowWhatIsOwned() {
  for (const std::string& object : Links()) {
    const std::optional<MapObjectState> state = database().map().GetMapObjectState(object);
    Find(Concat("spr_", MainName(name(), object), "_owned")).IfPresent().SetVisible(state == MapObjectState::kOwned);
    if (GetObjectPrefix(object) == "mtg" && state == MapObjectState::kAvailable) OpenSetPlace(object);
  }
}

// The place that waits for a set takes a tap as the set's button does: it opens a set still missing parts, and uses a
// whole one here. Once the set is used the map logic gives the place its own tap.
void MapRoom::OpenSetPlace(const std::string& set) {
  const Object gate = Find(Concat("obj_", MainName(name(), set), "_gate"));
  taps().SetTapTrigger(gate, [this] { taps().GetTapTrigger(kSetButton)(); });
  taps().Wire(gate.SetInput(true));
}

std::vector<std::string> MapRoom::Links() const {
  return documents().Run(DbQuery::Find("map:name").Like(name()).Select("links")).result.Texts();
}

std::vector<Object> MapRoom::Scenery() const {
  std::vector<Object> roots = {Find(name())};
  for (const std::string& object : Links()) {
    for (const char* prefix : {"rep_", "act_"}) {
      const Object look = Find(prefix + MainName(name(), object));
      if (!look.IsInside(roots.front())) roots.push_back(look);
    }
  }
  return roots;
}

}  // namespace curio::content
