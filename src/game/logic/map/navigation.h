#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/location.h"
#include "game/runtime/event_bus.h"

namespace curio {

struct MapObjectStatus;

// logic().navigation(): leads the player to a place.
class Navigation : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // At each level start.
  void Init();

  // Opens the right screen, or walks to the deepest owned room on the way and points at the next gate. Does nothing
  // when it is given nothing or finds no way.
  void GotoObject(const std::optional<LocationInfo>& location);
  // Where the item can be got: for an item that the laboratory makes, where a lacking ingredient is found, as long as
  // one is lacking.
  std::optional<LocationInfo> FindItemLocation(std::string_view item);
  // Opens the inventory and tells about the item there.
  void GotoItemCard(const std::string& item);
  // Of the items held that can be disenchanted, the one that gives the least essence and that the road does not need
  // (`NeededItems`); the first of the pack's order among equals.
  std::optional<std::string> SpareItem();
  // Leads to where a curio to spare is found, as the way to essence does when there is nothing to spare. False where
  // no such place is known.
  bool SeekSpareItem();
  // The character whose quest on offer or in hand gives the item now, as "chr_<name>".
  std::optional<std::string> GiverOf(std::string_view item);

  // The ways to the places of the later lessons. The tournament's doors screen: by the hall and its join button, or
  // straight in while the stage rests, where joining would cost; there `control` is pointed at once it has opened.
  void GotoTourney(const std::string& control);
  void GotoTourneyHall();
  // The amulets dialog, pointing at the charge button of the amulet that its lesson shows, once that lesson is done.
  void GotoAmulets();
  void GotoPuzzles();
  // The list of the player's rooms, by the rooms button of the player's own room: each is marked once it is in sight,
  // and then the cell of `room` in the list.
  void GotoRoomInList(const std::string& room);
  // The monthly tasks dialog; with `mark_locked`, the first task whose day has not come is marked once the grid
  // stands.
  void GotoMonthlyTasks(bool mark_locked);
  // The player's room, where the chest of `room` is marked once the room stands open with it.
  void GotoRoomChest(const std::string& room);

  // Once, on the way that a Find has opened to a screen: given up when the player is back on the map without having
  // come there, so that a later visit marks nothing.
  void OnTheWay(std::string_view event, EventHandler handler);

 private:
  void LeaveTheWay();
  std::optional<LocationInfo> FindItemLocation(std::string_view item, std::vector<std::string>& sought);
  std::set<std::string> NeededItems();
  std::optional<LocationInfo> SpareItemSource();
  void GotoEssence();
  void GotoLaboratory(const std::string& recipe);
  void GotoSocial();
  void GotoPet();
  void GotoPlayerRoom(const std::string& object);
  void GotoAnyScene();
  void GotoSlot(const std::string& target);

  // The target and the rooms that hold it, the outermost first. Empty when the chain breaks off or loops.
  std::vector<MapObjectStatus> WayTo(const std::string& target);
  std::optional<std::string> ChooseScene();
  bool HasLevelFor(std::string_view setting);

  void PointAtGate(const std::string& object, const std::string& room);
  void PointAtControl(const std::string& object);
  void AfterLesson(std::string_view lesson, const Action& point);
  // A control of the screen that stands, where it is drawn; the second within a window that stands, whose queue will
  // not move until it has gone.
  void MarkControl(const std::string& object);
  void MarkControlNow(const std::string& object);
  Vec2 OnField(const Object& object) const;
  void PointAt(const std::string& object, Vec2 position, const std::string& room);
  void WhenQueueReleased(const std::string& room, const Action& action);

  std::vector<std::pair<std::string, EventToken>> on_the_way_;
};

}  // namespace curio
