#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"

namespace curio {

struct MapObjectInfo {
  std::string name;
  std::string type;    // "room", "build", "ho", "zz", "mtg", "char" or "decor"
  std::string parent;  // the room that links it; empty for none
  std::string gate;    // its tap area in that room; empty without a parent
};

// What the scene objects of a map object are named from: "rm_castlegate" and "zz_cromlech" give
// "castlegate_zz_cromlech".
std::string MainName(std::string_view room, std::string_view object);
// "obj_<main name>_gate"
std::string GateName(std::string_view main_name);

// logic().map_objects(): where a map object stands, and what it tells and asks the core.
class MapObjects : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init() { SetLastSlotPos(); }

  std::optional<MapObjectInfo> GetMapObjectInfo(std::string_view object);
  // The position of its gate on the game field; the field's centre when it has none.
  Vec2 GetSlotPos(std::string_view object);

  void MapObjectClicked(std::string_view object);
  // False when the core refuses. The object's look changes only through the state event that follows.
  bool TryOwnMapObject(std::string_view object);

  // The point from which the next rewards drop: the field's centre, a map object's gate, or a point of the field
  // (with `on_screen`, of the screen).
  void SetLastSlotPos();
  void SetLastSlotPos(std::string_view object) { SetLastSlotPos(GetSlotPos(object)); }
  void SetLastSlotPos(Vec2 position, bool on_screen = false);
  // On the screen.
  Vec2 GetLastSlotPos() const { return lastslotpos_; }

 private:
  Vec2 lastslotpos_;
};

}  // namespace curio
