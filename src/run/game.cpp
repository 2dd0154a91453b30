#include "run/game.h"

#include <utility>

#include "core/core.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/transporter.h"
#include "game/levels/start.h"
#include "game/runtime/context.h"

namespace curio {
namespace {

// The layer asks by message for flights and for an object on the cursor, as it would of a native core.
void ConnectTransporter(Engine& engine) {
  engine.messages().Subscribe("Command_Transporter_MoveObject", [&engine](const Value& params) {
    engine.scene().transporter().MoveObject(params["obj_name"].Text(), params["toobj_name"].Text(),
                                            params["end_trig"].GetAction(), params["red_time"].Number());
  });
  engine.messages().Subscribe("Command_Transporter_StopAnim", [&engine] { engine.scene().transporter().StopAll(); });
  engine.messages().Subscribe("Command_Level_AttachObjToCursor", [&engine](const Value& params) {
    engine.scene().input().AttachToPointer(params.Has("obj") ? engine.scene().Find(params["obj"].Text()) : Object());
  });
}

}  // namespace

struct Game::Run {
  explicit Run(const GameSetup& setup)
      : engine(setup.engine),
        core(engine, *setup.save_store),
        context(engine, setup.catalog, *setup.layouts, core.qm()) {}

  // The scene's handlers may hold the last reference to a component, which must go while the context stands.
  ~Run() { engine.scene().Reset(); }

  Engine engine;
  core::Core core;
  Context context;
};

Game::Game(GameSetup setup) : setup_(std::move(setup)) { StartRun(); }

Game::~Game() = default;

void Game::Tick(double seconds, double away) {
  engine().clock().Skip(away);
  engine().Tick(seconds);
  core().Tick(seconds);

  if (core().IsRestartRequested()) {
    Restart();
  } else if (const std::optional<LevelStart> level = context().TakeRequestedLevel()) {
    context().BeginLevel();
    levels::Start(context(), level->point, level->param);
  }
}

void Game::PressBack() {
  if (engine().device().IsAndroid()) engine().messages().Send("Event_Android_BackPressed");
}

bool Game::Save() { return core().SaveNow(); }

bool Game::IsQuitRequested() const { return engine().device().quit_requested(); }

Engine& Game::engine() const { return run_->engine; }
core::Core& Game::core() const { return run_->core; }
Context& Game::context() const { return run_->context; }

void Game::StartRun() {
  run_ = std::make_unique<Run>(setup_);
  ConnectTransporter(engine());
  core().Load();
  setup_.before_start(*this);
  core().Start();
  levels::Start(context(), "menu", std::nullopt);
}

void Game::Restart() {
  // Time goes on, and the new run does not repeat the old one's luck.
  setup_.engine.start_time = engine().clock().Now();
  ++setup_.engine.seed;
  run_.reset();
  StartRun();
}

}  // namespace curio
