#pragma once

#include "base/random.h"
#include "engine/scene/stage/animator.h"
#include "engine/scene/stage/appearance.h"
#include "engine/scene/stage/node.h"
#include "engine/scene/stage/playback.h"
#include "engine/scene/stage/tree.h"

namespace curio::stage {

// The state that the scene's parts share.
class Stage {
 public:
  Stage(Misses& record, const Strings& strings, const Metrics& metrics, Random& random);

  // A detached node under a name that is free.
  Node& Create(Name& name, Kind kind, const ObjectProperties& properties);
  void SetProperties(Node& node, const ObjectProperties& properties);
  Node& Clone(const Node& node, std::string_view suffix);
  void Delete(Node& node);
  // Leaves the fixed nodes alone, as new.
  void Reset();

  // False for a room that is not the current one, and for what is invisible.
  bool Shows(const Node& node) const {
    return node.props.visible && (node.parent != &hub || node.name == current_room);
  }

  Misses& misses;
  Tree tree;
  Appearance appearance;
  Animator animator;
  Playback playback;

  Node& root;
  Node& level;
  Node& internal;
  Node& hub;
  Node& interface;
  Node& storage;

  Size screen;
  Name* current_room = nullptr;
  double room_brightness = 1;

 private:
  Node& CreateFixed(std::string_view name, Node* parent);
};

}  // namespace curio::stage
