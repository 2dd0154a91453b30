#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/geometry.h"
#include "base/text.h"
#include "base/value.h"
#include "engine/engine_user.h"
#include "engine/scene/object.h"
#include "game/runtime/context.h"

namespace curio {

class AudioChannels;
class Cmn;
class EventBus;

// A working piece of the game layer: a module, a part of a big module, a widget or a service. It is handed the
// context and reaches everything else through it. The higher floors add their own accessors in their access.h.
class Component : public EngineUser {
 public:
  explicit Component(Context& context) : EngineUser(context.engine()), context_(context) {}

 protected:
  Context& context() const { return context_; }
  Modules& modules() const { return context_.modules(); }

  // These belong to the level, which a module outlives: ask at each use.
  Cmn& cmn() const;
  EventBus& bus() const;
  AudioChannels& ld() const;

  template <class Group>
  Group& Int() const {
    return context_.operations().Get<Group>();
  }

  template <class Group>
  Group& Qm() const {
    return context_.qm().Get<Group>();
  }

  Object Find(std::string_view name) const;

  // Subscribes until the bus fires "unsubscribe", which ends each level. The member function takes `const Value&` or
  // nothing; subscribing it twice is subscribing it once. A closure is identified by the token that is returned.
  template <class Self, class... Params>
  void SubscribeToMessage(std::string_view message, void (Self::*method)(Params...)) {
    SubscribeForLevel(message, IdOf(method), Bind(method));
  }
  HandlerId SubscribeToMessage(std::string_view message, Messages::Handler handler);

  // Subscribes across level switches.
  template <class Self, class... Params>
  void SubscribeDirectly(std::string_view message, void (Self::*method)(Params...)) {
    messages().Subscribe(message, IdOf(method), Bind(method));
  }

  // For the answer to an asynchronous request: the subscription ends just before the handler runs, or with the level.
  HandlerId SubscribeOnce(std::string_view message, Messages::Handler handler);

  // Ends a subscription of any of the kinds above; one that does not exist is ignored.
  template <class Self, class... Params>
  void UnsubscribeFromMessage(std::string_view message, void (Self::*method)(Params...)) {
    UnsubscribeFromMessage(message, IdOf(method));
  }
  void UnsubscribeFromMessage(std::string_view message, HandlerId id);

 private:
  void SubscribeForLevel(std::string_view message, HandlerId id, Messages::Handler handler);

  Context& context_;
};

}  // namespace curio
