#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/services.h"
#include "game/ports/operation_table.h"

namespace curio {

class Catalog;
class Engine;
class LayoutSource;
class Modules;

// Where a level begins: "menu", "level1" or "test", and the parameter for its Start.
struct LevelStart {
  std::string point = "menu";
  std::optional<std::string> param;
};

// All that the game layer of one run consists of. It holds the services of the higher floors without naming them:
// each is made from the context at its first use, and that floor's access.h gives it an accessor.
class Context {
 public:
  Context(Engine& engine, const Catalog& catalog, LayoutSource& layouts, OperationTable& qm);
  ~Context();

  Engine& engine() const { return engine_; }
  Modules& modules() const { return *modules_; }
  OperationTable& qm() const { return qm_; }
  // The current level's `int`.
  OperationTable& operations() const { return *operations_; }

  // A service that is made anew in each level. Ask at each use and keep no reference.
  template <class T>
  T& LevelService() {
    return level_services_->Get<T>(*this);
  }

  // A service that lasts as long as the run.
  template <class T>
  T& RunService() {
    return run_services_.Get<T>(*this);
  }

  // The switch happens after the present tick, never inside a callback. A later request replaces an earlier one.
  void RequestLevelSwitch(LevelStart start) { requested_level_ = std::move(start); }
  std::optional<LevelStart> TakeRequestedLevel();

  // Empties the scene and drops `int` and the level's services. Modules stay loaded.
  void BeginLevel();

 private:
  Engine& engine_;
  const Catalog& catalog_;
  OperationTable& qm_;
  Services run_services_;
  std::unique_ptr<Modules> modules_;
  std::unique_ptr<OperationTable> operations_;
  std::unique_ptr<Services> level_services_;
  std::optional<LevelStart> requested_level_;
};

}  // namespace curio
