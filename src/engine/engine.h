#pragma once

#include <memory>

#include "base/callback.h"

namespace curio {

class Clock;
class Device;
class Documents;
class Messages;
class Misses;
class Network;
class Packets;
class Random;
class Scene;
class Sound;
class Strings;
class TimeEvents;
class Trace;
class Value;
struct EngineSetup;

// Owns the engine's services for one run and moves them through time. Include the header of each service you use, and
// engine/engine_setup.h to build one.
class Engine {
 public:
  explicit Engine(const EngineSetup& setup);
  ~Engine();

  Scene& scene() const;
  Messages& messages() const;
  Misses& misses() const;
  // The game's luck: what is to be found, where, and what it gives. Drawn only as the player's taps and the game's
  // own course call for it, so that one seed repeats it.
  Random& random() const;
  // The luck of what only looks, as snow, sparks, swings and blinks: drawn as frames and time go, never from the
  // game's own.
  Random& decoration() const;
  Documents& documents() const;
  Strings& strings() const;
  Clock& clock() const;
  TimeEvents& time_events() const;
  Sound& sound() const;
  Packets& packets() const;
  Network& network() const;
  Device& device() const;
  Trace& trace() const;
  // What the player's log keeps.
  Trace& log() const;

  // Advances the clock, then runs deferred actions, time events, downloads and the scene.
  void Tick(double seconds);
  // Runs the action at the start of the next tick, in the order of deferring.
  void Defer(Action action);

  // All that is kept between runs: the writable collections, global time events, downloads and the player's settings.
  Value Snapshot() const;
  void Restore(const Value& snapshot);

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace curio
