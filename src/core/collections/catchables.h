#pragma once

#include <map>
#include <string>

#include "core/concern.h"

namespace curio::core {

// The seasonal catchables of the map rooms. While a season is current, each room that the player enters gets one of
// the groups of the season's album ("ghosts_<season>" {name, group, icons, percent}); a catch with one of the season's
// tools takes the tool, draws one of the group's items by its `percent`, counts it in "player/ghosts" {name = the
// season, ghosts: [{name, count}]} and queues the season's reward.
//
//   qm.event.ghost.GetEntity(room, cheat group)   the group that the room gets; empty for none
//   qm.event.ghost.Catch(room)                    the caught item; empty without a tool or a group
class Catchables : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  // Also makes the friends' rooms, "social/friend_current_room", known while nobody is visited.
  void Start() override;

  // What the player has caught of that item in that season.
  int Caught(std::string_view season, std::string_view item) const;

 private:
  std::string GetEntity(const std::string& room, const std::optional<std::string>& cheat_group);
  std::string Catch(const std::string& room);
  std::string DrawItem(std::string_view season, std::string_view group);
  void Count(std::string_view season, const std::string& item) const;

  // What each room holds; like the rooms' own catchables, it lasts for the run.
  std::map<std::string, std::string, std::less<>> placed_;
};

}  // namespace curio::core
