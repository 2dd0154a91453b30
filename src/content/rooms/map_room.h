#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/content_modules.h"

namespace curio::content {

// Every room of the map. All that is a room's own stands in its layout; see templates/map.xml.
class MapRoom : public GameModule, public RoomModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void AwaitSets();
  void SetUpMorphingItems();
  void ShowWhatIsOwned();
  void OpenSetPlace(const std::string& set);
  std::vector<std::string> Links() const;
  // The room and the looks of its map objects, which need not be attached to it.
  std::vector<Object> Scenery() const;
};

}  // namespace curio::content
