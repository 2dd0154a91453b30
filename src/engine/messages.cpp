/*
 * Keeps one channel for each message name, holding its responder and its subscribers in order of
 * subscription. Send shows the message to the observer, then asks the responder, then walks a copy
 * of the subscriber list, checking each entry against the live one. A single counter numbers both
 * subscriptions and tokens, and those numbers are what make changes during a delivery harmless.
 */
#include "engine/messages.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/misses.h"

namespace curio {
namespace {

struct Subscription {
  HandlerId id;
  Messages::Handler handler;
  std::uint64_t serial;  // tells a subscription from a later one under the same id
};

struct Channel {
  Messages::Responder responder;
  std::vector<Subscription> subscriptions;

  bool Holds(std::uint64_t serial) const {
    return std::ranges::find(subscriptions, serial, &Subscription::serial) != subscriptions.end();
  }
};

}  // namespace

struct Messages::State {
  // Channels are never removed, so a reference to one survives whatever its handlers do.
  Channel& ChannelOf(std::string_view message) {
    // The search by string_view comes first, so a key string is built only for a name that is new.
    // Asking about an unknown name also creates its channel.
    const auto found = channels.find(message);
    return found != channels.end() ? found->second : channels[std::string(message)];
  }

  Misses& misses;
  std::map<std::string, Channel, std::less<>> channels;
  Observer observer;
  std::uint64_t last_serial = 0;
};

Messages::Messages(Misses& misses) : state_(new State{misses}) {}
// Defined here because unique_ptr needs the complete State to delete it.
Messages::~Messages() = default;

Value Messages::Send(std::string_view message, const Value& params) {
  const Value held = params;  // a handler may destroy what the sender's record belongs to
  const bool is_request = message.starts_with("Request_");
  const Channel& channel = state_->ChannelOf(message);
  state_->observer(message, held);
  // Only the two prefixes count as calls that need a handler; an event that nobody hears is normal
  // and is not recorded.
  if (!channel.responder && channel.subscriptions.empty() && (is_request || message.starts_with("Command_"))) {
    state_->misses.Record(MissKind::kMessage, message);
  }

  // Copied before the responder runs, so a subscriber that the responder or a handler adds is not
  // in this delivery. The copy also keeps the loop valid while handlers change the live list.
  const std::vector<Subscription> listeners = channel.subscriptions;
  const Value answer = channel.responder(held);
  for (const Subscription& listener : listeners) {
    // Compared by serial, not by id: if a handler removes subscription 5 and subscribes the same
    // id again as 9, the copy still holds 5, which is gone, and the new one waits for the next
    // send.
    if (channel.Holds(listener.serial)) listener.handler(held);
  }
  return is_request && !answer.IsRecord() ? Record{{"result", false}} : answer;
}

void Messages::Subscribe(std::string_view message, HandlerId id, Handler handler) {
  // The first handler stays and the new one is dropped; to change a handler, unsubscribe the id
  // first.
  if (IsSubscribed(message, id)) return;
  state_->ChannelOf(message).subscriptions.push_back({id, std::move(handler), ++state_->last_serial});
}

HandlerId Messages::Subscribe(std::string_view message, Handler handler) {
  const HandlerId token = NewToken();
  Subscribe(message, token, std::move(handler));
  return token;
}

// The counter's next value fills the place of the member function, which makes each token differ
// from the earlier ones. Without an owner the token belongs to this Messages object.
HandlerId Messages::NewToken(const void* owner) { return {owner ? owner : this, ++state_->last_serial}; }

void Messages::Unsubscribe(std::string_view message, HandlerId id) {
  std::erase_if(state_->ChannelOf(message).subscriptions, [&](const Subscription& entry) { return entry.id == id; });
}

void Messages::UnsubscribeOwner(const void* owner) {
  for (auto& [name, channel] : state_->channels) {
    std::erase_if(channel.subscriptions, [&](const Subscription& entry) { return entry.id.owner() == owner; });
  }
}

bool Messages::IsSubscribed(std::string_view message, HandlerId id) const {
  const std::vector<Subscription>& subscriptions = state_->ChannelOf(message).subscriptions;
  return std::ranges::find(subscriptions, id, &Subscription::id) != subscriptions.end();
}

std::size_t Messages::SubscriptionCount() const {
  std::size_t count = 0;
  for (const auto& [name, channel] : state_->channels) count += channel.subscriptions.size();
  return count;
}

std::map<std::string, std::size_t, std::less<>> Messages::SubscriptionCounts() const {
  std::map<std::string, std::size_t, std::less<>> counts;
  for (const auto& [name, channel] : state_->channels) {
    // Channels outlive their subscribers, so the empty ones have to be passed over.
    if (!channel.subscriptions.empty()) counts[name] = channel.subscriptions.size();
  }
  return counts;
}

Messages::Responder Messages::SetResponder(std::string_view message, Responder responder) {
  // The old responder is handed back so that a caller can put it back later.
  return std::exchange(state_->ChannelOf(message).responder, std::move(responder));
}

bool Messages::HasResponder(std::string_view message) const {
  const auto channel = state_->channels.find(message);
  return channel != state_->channels.end() && static_cast<bool>(channel->second.responder);
}

void Messages::SetObserver(Observer observer) { state_->observer = std::move(observer); }

}  // namespace curio
