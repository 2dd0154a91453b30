#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/value.h"

namespace curio {

class Misses;

// Tells one subscriber of a message from another: an object with one of its member functions, or a token.
class HandlerId {
 public:
  HandlerId() = default;

  template <class Method>
  HandlerId(const void* owner, Method method) : owner_(owner) {
    static_assert(sizeof method <= sizeof bits_);
    std::memcpy(bits_.data(), &method, sizeof method);
  }

  const void* owner() const { return owner_; }
  bool operator==(const HandlerId&) const = default;

 private:
  const void* owner_ = nullptr;
  std::array<std::uintptr_t, 2> bits_{};
};

// Named messages between the game layer and the core, and between modules.
//
// Delivery is synchronous and in subscription order. Handlers may send, subscribe and unsubscribe: one that is removed
// during a delivery is not called, and one that is added waits for the next.
class Messages {
 public:
  using Handler = Callback<void(const Value& params)>;
  using Responder = Callback<Value(const Value& params)>;
  using Observer = Callback<void(std::string_view message, const Value& params)>;

  explicit Messages(Misses& misses);
  ~Messages();

  // Runs the message's responder, then its subscribers, and returns the responder's answer. A "Request_" always gets
  // a record. A request or command that nothing handles is a miss.
  Value Send(std::string_view message, const Value& params = {});

  // Subscribing an id that is already subscribed to the message changes nothing.
  void Subscribe(std::string_view message, HandlerId id, Handler handler);
  // For a closure: the answer is the token that ends the subscription.
  HandlerId Subscribe(std::string_view message, Handler handler);
  // An id that no other subscriber has. UnsubscribeOwner(owner) ends what is subscribed under it.
  HandlerId NewToken(const void* owner = nullptr);
  void Unsubscribe(std::string_view message, HandlerId id);
  void UnsubscribeOwner(const void* owner);
  bool IsSubscribed(std::string_view message, HandlerId id) const;
  std::size_t SubscriptionCount() const;
  // By message, for those that have any.
  std::map<std::string, std::size_t, std::less<>> SubscriptionCounts() const;

  // A message has one responder at most. Returns the one replaced.
  Responder SetResponder(std::string_view message, Responder responder);
  bool HasResponder(std::string_view message) const;

  // Is told of every message before it is delivered.
  void SetObserver(Observer observer);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace curio
