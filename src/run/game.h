#pragma once

#include <memory>

#include "base/callback.h"
#include "engine/engine_setup.h"
#include "game/runtime/catalog.h"

namespace curio {

class Context;
class Engine;
class Game;
class LayoutSource;
class SaveStore;

namespace core {
class Core;
}

// Every module of the game layer and the sample pack.
Catalog FullCatalog();

// What a game takes from the outside world. What is pointed to must outlive it.
struct GameSetup {
  EngineSetup engine;
  LayoutSource* layouts = nullptr;
  SaveStore* save_store = nullptr;
  Catalog catalog = FullCatalog();
  // Called for each run once the save is loaded, before the core and the game layer start.
  Callback<void(Game&)> before_start;
};

// One game put together, with no window: an engine, the offline core and the game layer. It starts in the menu. Runs
// of the program and of the tests differ only in their setup.
class Game {
 public:
  explicit Game(GameSetup setup);
  ~Game();

  // Advances everything by `seconds` of play, and the time of day by `away` more, then makes the level switch or the
  // restart that was asked for.
  void Tick(double seconds, double away = 0);
  // The back key of an Android device; nothing on any other.
  void PressBack();

  // False when the save could not be written.
  [[nodiscard]] bool Save();
  bool IsQuitRequested() const;

  // A restart replaces these three: keep no reference across a Tick.
  Engine& engine() const;
  core::Core& core() const;
  Context& context() const;

 private:
  struct Run;

  void StartRun();
  void Restart();

  GameSetup setup_;
  std::unique_ptr<Run> run_;
};

}  // namespace curio
