#pragma once

#include <string_view>

#include "core/concern.h"

namespace curio::core {

// The collection sets: devices that the player assembles part by part and then uses at one place on the map.
//
// The pack's "mtgs" are {name, location, comps: [{name}], reward_items}; "player/mtgs" holds {name, state, comps:
// [{name, setted}]}. Each change of state is sent as "Event_Logic_MTGStateChanged" {name, state}.
//
//   the action "start_set" {name}                      makes it "MTGS_Current"
//   "Event_Logic_MTGOpened" {name}                     the device is on show, which quests may count
//   "Request_Logic_TrySetMTGComp" {name, comp}         takes the part; the last one makes it "MTGS_Collected"
//   "Request_Logic_TryUseMTG" {name}                   at its location: "MTGS_Closed", and its rewards drop
class Sets : public Concern {
 public:
  static constexpr std::string_view kClosed = "MTGS_Closed";

  using Concern::Concern;

  void Connect() override;

  // A set is begun once only; an unknown one is ignored.
  void Begin(std::string_view set);
  [[nodiscard]] bool PlacePart(std::string_view set, std::string_view part);
  [[nodiscard]] bool Use(std::string_view set);

  // How many parts of that name stand placed, in any set.
  int PlacedCount(std::string_view part) const;
  bool IsUsed(std::string_view set) const { return IsIn(set, kClosed); }

 private:
  void OnOpened(const Value& params);
  Value OnTrySetPart(const Value& params);
  Value OnTryUse(const Value& params);

  bool IsIn(std::string_view set, std::string_view state) const;
  void Enter(std::string_view set, std::string_view state) const;
};

}  // namespace curio::core
