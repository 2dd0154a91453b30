#include "content/rooms/map_room.h"

#include "content/rooms/ambience.h"
#include "engine/documents/documents.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/map_rooms.h"

namespace curio::content {

void MapRoom::Init() {
  logic().map_rooms().RoomInit(name());
  Find(name())
      .SetHandler(Trigger::kBeforeOpen,
                  [this] {
                    logic().map_rooms().RoomPrepare(name());
                    for (const Object& root : Scenery()) StartAmbience(root);
                  })
      .SetHandler(Trigger::kOpened,
                  [this] {
                    MessageSend("Event_Logic_RoomEntered", Record{{"name", name()}});
                    logic().map_rooms().RoomOpened(name());
                  })
      .SetHandler(Trigger::kBeforeClose,
                  [this] {
                    for (const Object& root : Scenery()) StopAmbience(root);
                  })
      .SetHandler(Trigger::kClosed, [this] { logic().map_rooms().RoomClosed(name()); });
}

std::vector<Object> MapRoom::Scenery() const {
  std::vector<Object> roots = {Find(name())};
  for (const std::string& object : documents().Run(DbQuery::Find("map:name").Like(name())).result["links"].Texts()) {
    for (const char* prefix : {"rep_", "act_"}) {
      const Object look = Find(prefix + MainName(name(), object));
      if (!look.IsInside(roots.front())) roots.push_back(look);
    }
  }
  return roots;
}

}  // namespace curio::content
