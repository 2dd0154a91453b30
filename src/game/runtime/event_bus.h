#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/value.h"
#include "game/runtime/component.h"

namespace curio {

// The mode of a handler that may run in any room.
inline constexpr std::string_view kInstant = "instant";

// Takes the parameter of the walk that runs it, or no argument. That parameter can belong to another event, or be
// nothing (see EventBus).
using EventHandler = Callback<void(const Value&)>;

struct EventSubscription;
// The receipt of a subscription. It may be empty, and is harmless to keep once the level has ended.
using EventToken = std::shared_ptr<const EventSubscription>;

enum class Once : bool { kNo, kYes };

// Connects modules that do not call each other. It lasts for one level.
//
// Firing does not call handlers directly. It copies the event's subscriptions to the end of one queue shared by all
// events and then walks that queue, running every instant handler and every handler bound to the walk's room. Those
// bound to other rooms stay queued until their room is prepared. A walk hands its own parameter to all that it runs,
// and a firing from inside a handler walks at once, taking over what the outer walk had left.
//
// "area:word" and "area_word" name the same event.
class EventBus : public Component {
 public:
  using Component::Component;

  EventToken AddSubscriber(std::string_view event, EventHandler handler, Once once = Once::kNo);
  // `room` is a map room or kInstant. A once-subscription ends when its event is fired, which may be before it runs.
  EventToken AddSubscriber(std::string_view room, std::string_view event, EventHandler handler, Once once = Once::kNo);
  // A subscription that already waits in the queue still runs.
  void RemoveSubscriber(std::string_view event, const EventToken& token);

  // Fires, and walks for the current map room.
  void CallEventHandler(std::string_view event, const Value& param = {});
  // Fires, and walks for the given room.
  void CallEventHandler(std::string_view event, std::string_view room, const Value& param);
  // Fires, and runs instant handlers only.
  void CallInstantEventHandler(std::string_view event, const Value& param = {});

  // The two halves of a firing.
  void AddSubscribersToQueue(std::string_view event);
  void CallRoomEventHandlers(std::string_view room, const Value& param = {});

  // By event, for those that have any.
  std::map<std::string, std::size_t, std::less<>> SubscriberCounts() const;

 private:
  std::map<std::string, std::vector<EventToken>, std::less<>> subscribers_;
  std::vector<EventToken> event_queue_;
};

}  // namespace curio
