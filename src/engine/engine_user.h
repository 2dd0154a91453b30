#pragma once

#include <string_view>

#include "base/value.h"
#include "engine/messages.h"

namespace curio {

class Clock;
class Device;
class Documents;
class Engine;
class Network;
class Packets;
class Random;
class Scene;
class Sound;
class Strings;
class TimeEvents;
class Trace;

// The base of whatever works with the engine's services and listens to its messages: the game layer's components and
// the core's concerns. Include the header of each service that you use.
class EngineUser {
 public:
  EngineUser(const EngineUser&) = delete;
  EngineUser& operator=(const EngineUser&) = delete;

 protected:
  explicit EngineUser(Engine& engine) : engine_(engine) {}
  // Ends every subscription made through this object, so that none can dangle.
  virtual ~EngineUser();

  Engine& engine() const { return engine_; }
  Clock& clock() const;
  Device& device() const;
  Documents& documents() const;
  Messages& messages() const;
  Misses& misses() const;
  Network& network() const;
  Packets& packets() const;
  Random& random() const;
  Random& decoration() const;
  Scene& scene() const;
  Sound& sound() const;
  Strings& strings() const;
  TimeEvents& time_events() const;
  Trace& trace() const;

  // A request's answer is returned.
  Value MessageSend(std::string_view message, const Value& params = {}) const;

  // A member function that takes the message's parameters, or nothing, as a subscriber.
  template <class Self, class Result, class... Params>
  HandlerId IdOf(Result (Self::*method)(Params...)) const {
    return {this, method};
  }
  template <class Self, class Result, class... Params>
  Callback<Result(const Value&)> Bind(Result (Self::*method)(Params...)) {
    return [self = static_cast<Self*>(this), method]([[maybe_unused]] const Value& params) {
      if constexpr (sizeof...(Params) == 0) {
        return (self->*method)();
      } else {
        return (self->*method)(params);
      }
    };
  }

 private:
  Engine& engine_;
};

}  // namespace curio
