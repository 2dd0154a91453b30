/*
 * Delivers events between modules through one shared queue. Subscriptions are filed under a
 * normalized event name, and the lists, the queue and the tokens handed out share ownership of
 * them. Firing first appends an event's tokens to the queue and then walks it for a room, so a
 * handler can be gone from its list and still wait to run.
 */
#include "game/runtime/event_bus.h"

#include <algorithm>
#include <utility>

#include "game/runtime/cmn.h"

namespace curio {

struct EventSubscription {
  std::string room;
  EventHandler func;
  Once once;
};

namespace {

bool IsAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsWordCharacter(char c) { return IsAlphanumeric(c) || c == '_'; }

// Turns "area:word" into "area_word". A word that has been joined to its area is no area itself: "a:b:c" is "a_b:c".
std::string Normalized(std::string_view event) {
  std::string name(event);
  // Starts at 1 and stops before the last character, so a leading or trailing colon stays. In
  // "a:b:c" the colon at 1 is replaced, the inner loop runs on to the colon at 3, and the step of
  // the outer loop passes over it.
  for (std::size_t i = 1; i + 1 < name.size(); ++i) {
    const bool after_area = IsAlphanumeric(name[i - 1]) || name[i - 1] == '+';
    if (name[i] != ':' || !after_area || !IsWordCharacter(name[i + 1])) continue;
    name[i] = '_';
    while (i < name.size() && IsWordCharacter(name[i])) ++i;
  }
  return name;
}

}  // namespace

EventToken EventBus::AddSubscriber(std::string_view event, EventHandler handler, Once once) {
  return AddSubscriber(kInstant, event, std::move(handler), once);
}

EventToken EventBus::AddSubscriber(std::string_view room, std::string_view event, EventHandler handler, Once once) {
  EventSubscription subscription{std::string(room.empty() ? kInstant : room), std::move(handler), once};
  return subscribers_[Normalized(event)].emplace_back(std::make_shared<EventSubscription>(std::move(subscription)));
}

void EventBus::RemoveSubscriber(std::string_view event, const EventToken& token) {
  const auto found = subscribers_.find(Normalized(event));
  // Tokens compare by pointer, so another subscription with the same room and handler is left
  // alone.
  if (found != subscribers_.end()) std::erase(found->second, token);
}

std::map<std::string, std::size_t, std::less<>> EventBus::SubscriberCounts() const {
  std::map<std::string, std::size_t, std::less<>> counts;
  for (const auto& [event, subscribers] : subscribers_) {
    if (!subscribers.empty()) counts[event] = subscribers.size();
  }
  return counts;
}

void EventBus::CallEventHandler(std::string_view event, const Value& param) {
  CallEventHandler(event, cmn().rooms().GetCurrentRoom(), param);
}

void EventBus::CallEventHandler(std::string_view event, std::string_view room, const Value& param) {
  AddSubscribersToQueue(event);
  CallRoomEventHandlers(room, param);
}

void EventBus::CallInstantEventHandler(std::string_view event, const Value& param) {
  // With kInstant as the room both tests of the walk are the same, so room-bound handlers stay
  // queued.
  CallEventHandler(event, kInstant, param);
}

void EventBus::AddSubscribersToQueue(std::string_view event) {
  const auto found = subscribers_.find(Normalized(event));
  if (found == subscribers_.end()) return;
  std::vector<EventToken>& tokens = found->second;
  event_queue_.insert(event_queue_.end(), tokens.begin(), tokens.end());
  // Must follow the copying: the queue now shares ownership of the once-subscriptions, which can
  // still run though their list has let go.
  std::erase_if(tokens, [](const EventToken& token) { return token->once == Once::kYes; });
}

void EventBus::CallRoomEventHandlers(std::string_view room, const Value& param) {
  // A handler may change what the arguments refer to, and the queue itself: hence the copies and the index.
  const std::string walk_room(room);
  const Value walk_param = param;
  for (std::size_t position = 0; position < event_queue_.size();) {
    const EventToken token = event_queue_[position];
    if (token->room == kInstant || token->room == walk_room) {
      // Leaves the queue before it runs, so a walk started inside the handler cannot run this
      // entry again; `token` keeps the subscription alive meanwhile. The next entry moves into
      // this position, hence no increment.
      event_queue_.erase(event_queue_.begin() + static_cast<std::ptrdiff_t>(position));
      token->func(walk_param);
    } else {
      ++position;
    }
  }
}

}  // namespace curio
