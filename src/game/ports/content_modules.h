#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"

// What the game layer calls on the modules that come with the content. Each is a module registered under the name of
// its map object, with a scene object of that same name; find one with `modules().Find<HoSceneModule>(scene)`.
namespace curio {

// A map room, at "assets/content/rm_x/mod_x". Its Init sets the four triggers of its room object. It reports to the
// map logic: RoomInit once, then RoomPrepare, RoomOpened and RoomClosed from those triggers.
class RoomModule {
 public:
  virtual ~RoomModule() = default;

  // Told to "rm_castlegate" whenever the mini event feature is switched on or off.
  virtual void MiniEvent_UpdateState() {}
};

// For each item, the numbers of the places where it lies: the objects "itm_<scene's name part>_<item>_<number>".
using HoTaskPositions = std::map<std::string, std::vector<int>>;

// A hidden-object scene, at "assets/content/ho_x/mod_x". Its Init sets the opened and closed triggers of its room
// object, from which it calls Show, Hide and Exit of the hidden-object interface. It holds "obj_<scene>" for the items
// in play and "<scene>_items" for the rest.
class HoSceneModule {
 public:
  virtual ~HoSceneModule() = default;

  virtual HoTaskPositions GetTasks() = 0;
  // The numbers of the objects "itm_<scene's name part>_tourneychip_<number>".
  virtual std::vector<int> GetChips() = 0;
  // The player has closed the result of a completed play and is about to leave.
  virtual void Win() = 0;
};

// A zoom zone, at "assets/content/zz_x/mod_zz_x". It holds "obj_<zone>", "spr_<zone>_back", "obj_<zone>_reward",
// "pfx_<zone>_opened" and an "anm_<zone>_use_<item>" for each item that it takes.
class ZzModule {
 public:
  virtual ~ZzModule() = default;

  // The dialog is showing the zone.
  virtual void Attach() = 0;
  // The player has dropped a required item on the zone. `done` runs when its animation has ended.
  virtual void Use(std::string_view item, Action done) = 0;
  // The last item has been used.
  virtual void Complete(Action done) = 0;
};

// A building, at "assets/content/bld_x/mod_x". It closes its window itself, with BuildHide.
class BuildingModule {
 public:
  virtual ~BuildingModule() = default;

  // The building window has opened with the building's root object inside it.
  virtual void Show() = 0;
};

}  // namespace curio
