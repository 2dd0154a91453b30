/*
 * Builds the fixed skeleton of the scene and keeps tree, appearance, animator and playback in step
 * when nodes are created, changed, cloned or deleted. Create and Reset go through SetProperties,
 * so that cached looks and playheads follow the new values.
 */
#include "engine/scene/stage/stage.h"

#include "engine/scene/scene.h"

namespace curio::stage {

// Members are set up in the order of their declaration: CreateFixed needs the tree, and each
// parent must exist before its children.
Stage::Stage(Misses& record, const Strings& strings, const Metrics& metrics, Random& random)
    : misses(record),
      tree(*this),
      appearance(record, strings, metrics),
      playback(metrics, random.Next()),
      root(CreateFixed("application_root", nullptr)),
      level(CreateFixed("level_root", &root)),
      internal(CreateFixed("internal_node", &level)),
      hub(CreateFixed("rooms_hub", &internal)),
      interface(CreateFixed("interface_layer", &level)),
      storage(CreateFixed("storage_node", &level)),
      screen(kFieldSize) {
  storage.props.visible = false;
}

Node& Stage::CreateFixed(std::string_view name, Node* parent) {
  Node& node = tree.Add(tree.Intern(name), Kind::kPlain);
  node.fixed = true;
  if (parent) tree.Attach(node, *parent);
  return node;
}

Node& Stage::Create(Name& name, Kind kind, const ObjectProperties& properties) {
  Node& node = tree.Add(name, kind);
  // Must be set before SetProperties, whose Seek would otherwise look up a clip for the timer.
  node.playhead.is_timer = kind == Kind::kTimer;
  SetProperties(node, properties);
  return node;
}

void Stage::SetProperties(Node& node, const ObjectProperties& properties) {
  const ObjectProperties& old = node.props;
  // Compared before the assignment, because `old` refers to the very properties that it
  // overwrites. If none of these four changed, the playhead runs on.
  const bool plays_on = old.playing == properties.playing && old.clip == properties.clip &&
                        old.frame == properties.frame && old.time == properties.time;
  node.props = properties;
  Playback::ResourceChanged(node);
  Restack(node);
  ArrangeCells(node);
  appearance.Changed(node);
  if (!plays_on) playback.Seek(node, node.props.frame);
}

// Copies a subtree, adding the suffix to every name. A name already in use is left as it is: at
// the top that node is returned, and below it the child is skipped.
Node& Stage::Clone(const Node& node, std::string_view suffix) {
  Name& name = tree.Intern(node.name->text + std::string(suffix));
  if (name.node) return *name.node;
  Node& copy = Create(name, node.kind, node.props);
  for (const Node* child : ChildrenInAttachOrder(node)) {
    if (!tree.Lookup(child->name->text + std::string(suffix))) tree.Attach(Clone(*child, suffix), copy);
  }
  return copy;
}

void Stage::Delete(Node& node) {
  if (node.fixed) return;
  // The removed nodes live until the loop ends, so the animator and playback can still drop their
  // pointers to them.
  for (const std::unique_ptr<Node>& gone : tree.Remove(node)) {
    animator.StopAll(*gone);
    playback.Forget(*gone);
  }
}

void Stage::Reset() {
  for (Node* top : tree.Tops()) Delete(*top);
  // The hub's scale survives the reset to default properties.
  const Vec2 stretch = hub.props.scale;
  for (Node* node : {&root, &level, &internal, &hub, &interface, &storage}) {
    animator.StopAll(*node);
    SetProperties(*node, {});
  }
  hub.props.scale = stretch;
  storage.props.visible = false;
}

}  // namespace curio::stage
