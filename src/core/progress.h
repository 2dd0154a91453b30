#pragma once

#include <string>
#include <vector>

#include "core/concern.h"

namespace curio::core {

enum class DeedKind {
  kEnterLocation,  // the target of each of these five is a map object, without its skin
  kClickObject,
  kOwnObject,
  kCompleteScene,
  kCompleteZone,
  kGainItem,  // the item
  kLoseItem,
  kReachLevel,     // no target
  kCompleteQuest,  // the quest
  kOpenSet,        // the collection set whose device is shown
  kPlaceSetPart,   // the part
  kUseSet,         // the finished set
  kOwnRoom,        // the room of the player's own, just unlocked
  kOpenRoomChest,  // the room of the player's own whose chest was opened
};

// Something that the player has done.
struct Deed {
  DeedKind kind;
  std::string target;
  int count = 1;
};

// Carries deeds from the concerns in which they happen to those that count them, so that neither knows the other.
class Progress : public Concern {
 public:
  using Concern::Concern;

  // Report once the deed is stored and its own events are sent: quests move on inside this call.
  void Report(const Deed& deed) const {
    for (const auto& watcher : watchers_) watcher(deed);
  }

  // To be called from Connect.
  void Watch(Callback<void(const Deed&)> watcher) { watchers_.push_back(std::move(watcher)); }

 private:
  std::vector<Callback<void(const Deed&)>> watchers_;
};

}  // namespace curio::core
