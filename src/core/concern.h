#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/value.h"
#include "core/core.h"
#include "core/records.h"
#include "engine/engine_user.h"

namespace curio::core {

// One concern of the offline core: the economy, the quests, the store. It keeps its state in the player's collections,
// writes them first, then sends its events, then answers.
class Concern : public EngineUser {
 public:
  explicit Concern(Core& core) : EngineUser(core.engine()), core_(core) {}
  ~Concern() override = default;

  // Registers what it answers and listens to, and publishes its part of `qm`. The save is not loaded yet.
  virtual void Connect() {}
  // Gives a new player the first records, before any concern's Start.
  virtual void SetUpNewPlayer() {}
  // Runs once a saved player's collections stand, before any concern's Start. Brings the values that this concern
  // keeps into the ranges that play itself makes, as a save edited by hand may not hold them, adding a line to
  // `mends` for each value changed.
  virtual void KeepSavedInRange(std::vector<std::string>& /*mends*/) {}
  // Runs once the player's collections stand, before the game layer starts.
  virtual void Start() {}
  virtual void Tick(double /*seconds*/) {}

 protected:
  Core& core() const { return core_; }
  Records records() const { return Records(documents()); }

  // Another concern: Get<Economy>().Spend(price).
  template <class T>
  T& Get() const {
    return core_.Get<T>();
  }

  template <class Group>
  Group& Qm() const {
    return core_.qm().Get<Group>();
  }

  // The member function takes the message's parameters as `const Value&`, or nothing. A developer's request (one
  // named "Request_Logic_Cheat...") is refused before its method runs, unless the run is a developer's.
  template <class Self, class... Params>
  void Answer(std::string_view request, Value (Self::*method)(Params...)) {
    SetAnswer(request, Bind(method), nullptr);
  }
  // A developer's request that a repair of the game also uses: outside a developer run its method runs only while
  // `repairing` holds.
  template <class Self, class... Params>
  void AnswerCheatOrRepair(std::string_view request, Value (Self::*method)(Params...),
                           bool (Self::*repairing)() const) {
    SetAnswer(request, Bind(method), [self = static_cast<Self*>(this), repairing] { return (self->*repairing)(); });
  }
  // Only the command line opens this: nothing that the save or the pack holds does.
  bool CheatsEnabled() const;
  template <class Self, class... Params>
  void Listen(std::string_view message, void (Self::*method)(Params...)) {
    messages().Subscribe(message, IdOf(method), Bind(method));
  }

  // For what a real service would answer later: sends on the next tick.
  void SendLater(std::string message, Value params = {}) const;

  static Value Accepted() { return Record{{"result", true}}; }
  static Value Refused() { return Record{{"result", false}}; }

 private:
  void SetAnswer(std::string_view request, Messages::Responder answer, Callback<bool()> repairing);

  Core& core_;
};

}  // namespace curio::core
