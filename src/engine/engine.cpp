/*
 * Builds the engine's services inside one State, hands out references to them, and moves them
 * forward together. Tick is where time enters: the clock moves first, so deferred actions, time
 * events, packets and the scene all run with the new time already set. Snapshot and Restore divide
 * one record among the services that save something, and agree on its field names.
 */
#include "engine/engine.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "base/random.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/documents/documents.h"
#include "engine/engine_setup.h"
#include "engine/messages.h"
#include "engine/misses.h"
#include "engine/network.h"
#include "engine/packets.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/time_events.h"

namespace curio {
namespace {

// Stirred into the seed for the luck of decoration, so that its numbers are not the game's.
constexpr std::uint64_t kDecorationSeed = 0x6A09E667F3BCC908;

}  // namespace

// Each service stands after those it uses.
struct Engine::State {
  // Members are built in the order of their declaration below, whatever the order here. The scene
  // is given `misses`, `strings` and `decoration`, so those must stay declared above it.
  explicit State(const EngineSetup& setup)
      : trace(setup.trace_sink),
        log(setup.log_sink),
        random(setup.seed),
        decoration(setup.seed ^ kDecorationSeed),
        documents(*setup.content),
        strings(*setup.content, misses),
        clock(setup.start_time, setup.utc_offset),
        sound(setup.sound_output),
        device(setup.device, setup.host, setup.notes),
        scene(misses, strings, *setup.metrics, decoration) {}

  Trace trace;
  Trace log;
  Misses misses;
  Random random;
  Random decoration;
  // Messages, and likewise the time events and packets below, get their services from these
  // initializers and not from the constructor's list, so moving one above what it names would hand
  // it a service that is not built yet.
  Messages messages{misses};
  Documents documents;
  Strings strings;
  Clock clock;
  TimeEvents time_events{clock, messages};
  Sound sound;
  Packets packets{messages};
  Network network;
  Device device;
  Scene scene;
  std::vector<Action> deferred;
};

Engine::Engine(const EngineSetup& setup) : state_(std::make_unique<State>(setup)) {
  // This has to wait for the constructor's body, because the accessors go through `state_`. On a
  // device that is not mobile the scene keeps the size it was built with.
  if (device().IsMobile()) scene().SetScreenSize({device().screen_width(), device().screen_height()});
}

Engine::~Engine() = default;

// The accessors are const and still give services that can be changed, since a const unique_ptr
// does not make what it points to const.
Scene& Engine::scene() const { return state_->scene; }
Messages& Engine::messages() const { return state_->messages; }
Misses& Engine::misses() const { return state_->misses; }
Random& Engine::random() const { return state_->random; }
Random& Engine::decoration() const { return state_->decoration; }
Documents& Engine::documents() const { return state_->documents; }
Strings& Engine::strings() const { return state_->strings; }
Clock& Engine::clock() const { return state_->clock; }
TimeEvents& Engine::time_events() const { return state_->time_events; }
Sound& Engine::sound() const { return state_->sound; }
Packets& Engine::packets() const { return state_->packets; }
Network& Engine::network() const { return state_->network; }
Device& Engine::device() const { return state_->device; }
Trace& Engine::trace() const { return state_->trace; }
Trace& Engine::log() const { return state_->log; }

void Engine::Tick(double seconds) {
  clock().Advance(seconds);
  // The list is taken out before it runs. An action that defers another adds to the new, empty
  // list, which waits for the next tick; adding to the list being walked could invalidate the
  // loop.
  for (const Action& action : std::exchange(state_->deferred, {})) action();
  time_events().Tick();
  packets().Tick(seconds);
  scene().Tick(seconds);
}

void Engine::Defer(Action action) { state_->deferred.push_back(std::move(action)); }

Value Engine::Snapshot() const {
  // Restore looks these names up again, so a name changed in one place must be changed in the
  // other.
  return Record{{"collections", documents().Snapshot()},
                {"time", time_events().Snapshot()},
                {"packets", packets().Snapshot()},
                {"volumes", sound().Snapshot()},
                {"display", device().Snapshot()}};
}

void Engine::Restore(const Value& snapshot) {
  documents().Restore(snapshot["collections"]);
  time_events().Restore(snapshot["time"]);
  packets().Restore(snapshot["packets"]);
  sound().Restore(snapshot["volumes"]);
  device().Restore(snapshot["display"]);
}

}  // namespace curio
