#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "base/geometry.h"
#include "engine/scene/object.h"

namespace curio {

class Input;
class Metrics;
class Misses;
class Random;
class Rooms;
class Strings;
class Transporter;
struct DrawList;

namespace stage {
class Stage;
}

// The size that rooms are laid out on, and the screen's on a computer.
inline constexpr Size kFieldSize{1024, 768};

// All named objects, and what moves them.
//
//   root
//     level_root
//       internal_node     frozen while the level is paused; holds the rooms hub
//       interface_layer   controls and windows
//       storage           runs but is never drawn: templates and stray timers
class Scene {
 public:
  Scene(Misses& misses, const Strings& strings, Metrics& metrics, Random& random);
  ~Scene();

  // A handle for the name, whether or not an object bears it now.
  Object Find(std::string_view name) const;
  bool Exists(std::string_view name) const;

  // A new object, detached unless a parent is given. If the name exists, that object is answered as it is, unmoved.
  Object Create(Kind kind, std::string_view name, Object parent = {});
  Object Create(Kind kind, std::string_view name, std::string_view parent);
  Object Create(Kind kind, std::string_view name, const ObjectProperties& properties, Object parent = {});
  Object Create(Kind kind, std::string_view name, const ObjectProperties& properties, std::string_view parent);

  Object root() const;
  Object level_root() const;
  Object internal_node() const;
  Object rooms_hub() const;
  Object interface_layer() const;
  Object storage() const;

  Input& input();
  Rooms& rooms();
  Transporter& transporter();

  Size screen_size() const;
  // Rooms are stretched from the field to this size; the interface is not.
  void SetScreenSize(Size size);

  // Moves all that runs, then calls the end actions, then switches the room if that was asked for. Pictures and
  // display strings that objects name and that do not exist are recorded as misses here.
  void Tick(Seconds elapsed);
  // Fills `list` anew, reusing its memory.
  void Draw(DrawList& list) const;

  // For a level switch: deletes every object, drops all that is pending and clears the pause. Not from a callback.
  void Reset();
  // Without the fixed nodes.
  std::size_t object_count() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace curio
