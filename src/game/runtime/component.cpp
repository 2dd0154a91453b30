/*
 * Gives components their way to the level's services, to scene objects and to messages, and ties
 * message subscriptions to the level. SubscribeToMessage and SubscribeOnce both pass through
 * SubscribeForLevel, which registers the handler and enters it in LevelSubscriptions. That list
 * ends whatever it still holds when "unsubscribe" fires or when it is destroyed.
 */
#include "game/runtime/component.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "game/runtime/audio_channels.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio {
namespace {

// The message subscriptions that end with the level.
class LevelSubscriptions : public Component {
 public:
  explicit LevelSubscriptions(Context& context) : Component(context) {
    bus().AddSubscriber("unsubscribe", [this] { EndAll(); });
  }
  // Covers a level that is left without "unsubscribe", as RestartGame does.
  ~LevelSubscriptions() override { EndAll(); }

  void Add(std::string_view message, HandlerId id) {
    // Drops entries that were ended elsewhere, such as one-time handlers that have run, so the
    // list does not keep growing with them.
    std::erase_if(entries_, [&](const Entry& entry) { return !messages().IsSubscribed(entry.message, entry.id); });
    Entry entry{std::string(message), id};
    if (std::ranges::find(entries_, entry) == entries_.end()) entries_.push_back(std::move(entry));
  }

 private:
  struct Entry {
    std::string message;
    HandlerId id;

    bool operator==(const Entry&) const = default;
  };

  void EndAll() {
    // The list is emptied before the loop starts, so a second call finds nothing left to end.
    for (const Entry& entry : std::exchange(entries_, {})) messages().Unsubscribe(entry.message, entry.id);
  }

  std::vector<Entry> entries_;
};

}  // namespace

Cmn& Component::cmn() const { return context_.LevelService<Cmn>(); }
EventBus& Component::bus() const { return context_.LevelService<EventBus>(); }
AudioChannels& Component::ld() const { return context_.LevelService<AudioChannels>(); }

Object Component::Find(std::string_view name) const { return scene().Find(name); }

HandlerId Component::SubscribeToMessage(std::string_view message, Messages::Handler handler) {
  const HandlerId token = messages().NewToken(static_cast<EngineUser*>(this));
  SubscribeForLevel(message, token, std::move(handler));
  return token;
}

HandlerId Component::SubscribeOnce(std::string_view message, Messages::Handler handler) {
  const HandlerId token = messages().NewToken(static_cast<EngineUser*>(this));
  // The name is copied into a string because the view may no longer be valid when the message
  // arrives.
  SubscribeForLevel(message, token, [this, name = std::string(message), token, handler](const Value& params) {
    // Unsubscribes before the handler runs, so that a handler which sends the same message again
    // is not called a second time.
    UnsubscribeFromMessage(name, token);
    handler(params);
  });
  return token;
}

// The entry in LevelSubscriptions remains until the next Add clears it out or EndAll runs.
void Component::UnsubscribeFromMessage(std::string_view message, HandlerId id) { messages().Unsubscribe(message, id); }

void Component::SubscribeForLevel(std::string_view message, HandlerId id, Messages::Handler handler) {
  messages().Subscribe(message, id, std::move(handler));
  context_.LevelService<LevelSubscriptions>().Add(message, id);
}

}  // namespace curio
