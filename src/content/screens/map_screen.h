#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "game/logic/access.h"
#include "game/ports/screens.h"

namespace curio::content {

// "int_map": the regions of the pack side by side, a page each, slid along by the page arrows. A tap on a region
// that is open shows its places, the rooms that the player owns there; a tap on a place goes to that room. A region
// with a quest in its record opens once that quest has been taken on.
class MapScreen : public GameModule, public ScreenModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override;

 private:
  struct Place {
    std::string room;
    Vec2 pos;
  };
  struct Region {
    std::string name;
    std::string opened_by;
    std::vector<Place> places;
  };

  void ReadRegions();
  bool IsOpen(const Region& region) const;
  void Refresh();
  void ShowRegion(int region);
  void LookCloser(int region);
  void Travel(const std::string& room);
  void Scroll(int pages);

  std::vector<Region> regions_;
  std::vector<bool> looked_;
  int page_ = 0;
};

}  // namespace curio::content
