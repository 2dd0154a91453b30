/*
 * Owns the stage and the parts that work on it, and sets the order in which they run. Creation
 * interns the name first and builds a node only if the name has none. A tick moves everything,
 * then runs the end actions, and only then switches rooms, handles input and audits what changed.
 */
#include "engine/scene/scene.h"

#include <cmath>

#include "engine/scene/input.h"
#include "engine/scene/rooms.h"
#include "engine/scene/stage/painter.h"
#include "engine/scene/stage/stage.h"
#include "engine/scene/transporter.h"

namespace curio {
namespace {

constexpr Seconds kCaretBlinkPeriod = 1;

}  // namespace

struct Scene::Parts {
  Parts(Misses& misses, const Strings& strings, Metrics& metrics, Random& random)
      : stage(misses, strings, metrics, random) {}

  stage::Stage stage;
  // Members are initialised in the order of their declaration, so this counts what the tree holds
  // right after the stage is built. It must stay below the stage.
  const std::size_t fixed_nodes = stage.tree.size();
  Input input{stage};
  Rooms rooms{stage};
  Transporter transporter{stage};
  Seconds caret_phase = 0;
};

Scene::Scene(Misses& misses, const Strings& strings, Metrics& metrics, Random& random)
    : parts_(std::make_unique<Parts>(misses, strings, metrics, random)) {}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
Scene::~Scene() = default;

Object Scene::Find(std::string_view name) const { return parts_->stage.tree.Intern(name).Handle(); }

bool Scene::Exists(std::string_view name) const { return parts_->stage.tree.Lookup(name) != nullptr; }

Object Scene::Create(Kind kind, std::string_view name, Object parent) { return Create(kind, name, {}, parent); }

Object Scene::Create(Kind kind, std::string_view name, std::string_view parent) {
  return Create(kind, name, {}, Find(parent));
}

Object Scene::Create(Kind kind, std::string_view name, const ObjectProperties& properties, std::string_view parent) {
  return Create(kind, name, properties, Find(parent));
}

Object Scene::Create(Kind kind, std::string_view name, const ObjectProperties& properties, Object parent) {
  stage::Name& entry = parts_->stage.tree.Intern(name);
  const Object object = entry.Handle();
  // For a name already in use the kind, the properties and the parent are all ignored.
  if (entry.node) return object;
  parts_->stage.Create(entry, kind, properties);
  return parent == Object() ? object : object.AttachTo(parent);
}

Object Scene::root() const { return HandleOf(&parts_->stage.root); }
Object Scene::level_root() const { return HandleOf(&parts_->stage.level); }
Object Scene::internal_node() const { return HandleOf(&parts_->stage.internal); }
Object Scene::rooms_hub() const { return HandleOf(&parts_->stage.hub); }
Object Scene::interface_layer() const { return HandleOf(&parts_->stage.interface); }
Object Scene::storage() const { return HandleOf(&parts_->stage.storage); }

Input& Scene::input() { return parts_->input; }
Rooms& Scene::rooms() { return parts_->rooms; }
Transporter& Scene::transporter() { return parts_->transporter; }

Size Scene::screen_size() const { return parts_->stage.screen; }

void Scene::SetScreenSize(Size size) {
  parts_->stage.screen = size;
  // A screen of 2048 by 768 stretches the rooms by 2 across and 1 down.
  rooms_hub().SetScale(size.w / kFieldSize.w, size.h / kFieldSize.h);
}

void Scene::Tick(Seconds elapsed) {
  stage::Stage& stage = parts_->stage;
  stage.animator.Advance(elapsed);
  transporter().Advance(elapsed);
  stage.playback.Advance(elapsed);

  // Runs after all three have advanced, so a track that an end action starts first moves in the
  // next tick.
  stage.animator.RunEndActions();
  transporter().RunArrivals();
  stage.playback.RunEndActions();

  rooms().Tick(elapsed);
  input().Tick();
  stage.appearance.Audit();
  parts_->caret_phase = std::fmod(parts_->caret_phase + elapsed, kCaretBlinkPeriod);
}

void Scene::Draw(DrawList& list) const {
  // Lit for the first half second of each period.
  const bool caret_lit = parts_->caret_phase < kCaretBlinkPeriod / 2;
  Paint(parts_->stage, caret_lit ? stage::NodeOf(parts_->input.editing()) : nullptr, list);
}

void Scene::Reset() {
  input().Reset();
  rooms().Reset();
  transporter().StopAll();
  parts_->stage.Reset();
}

std::size_t Scene::object_count() const { return parts_->stage.tree.size() - parts_->fixed_nodes; }

}  // namespace curio
