/*
 * Renews what belongs to a level and hands over a requested switch; the constructor ends by
 * beginning a first level, so the accessors for `int` and level services have objects behind them.
 */
#include "game/runtime/context.h"

#include <utility>

#include "base/text.h"
#include "engine/engine.h"
#include "engine/misses.h"
#include "engine/scene/scene.h"
#include "game/runtime/catalog.h"
#include "game/runtime/modules.h"

namespace curio {

Context::Context(Engine& engine, const Catalog& catalog, LayoutSource& layouts, OperationTable& qm)
    : engine_(engine), catalog_(catalog), qm_(qm), modules_(std::make_unique<Modules>(*this, catalog, layouts)) {
  BeginLevel();
}

Context::~Context() = default;

std::optional<LevelStart> Context::TakeRequestedLevel() { return std::exchange(requested_level_, std::nullopt); }

void Context::BeginLevel() {
  engine_.scene().Reset();
  // Goes with the reset: LoadLayout skips a path still marked as built, and its objects would be
  // absent from the emptied scene.
  modules_->ForgetLayouts();
  level_services_ = std::make_unique<Services>();
  operations_ = std::make_unique<OperationTable>([this](const char* owner, const char* name) {
    if (catalog_.HasName(owner)) engine_.misses().Record(MissKind::kOperation, Concat(name, " of ", owner));
  });
}

}  // namespace curio
