#pragma once

#include <string>
#include <string_view>

#include "core/concern.h"

namespace curio::core {

// Timed bonuses, such as an amulet's. A record of "modifiers" is {name, effectType, effectFactor,
// conditions: {finish: {global_time}}}. One runs for as long as its time event "modifier_<name>" is pending, which ends
// in "Event_Logic_ModifierEnd" {name}; meanwhile it is listed in "player/modifiers".
class Modifiers : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  // False for one that is unknown, has no duration or is running.
  bool Activate(const std::string& modifier);
  bool IsActive(const std::string& modifier) const;
  // `base` times the factor of each running modifier of that effect type.
  double Apply(std::string_view effect_type, double base) const;

 private:
  void OnEnd(const Value& params);
};

}  // namespace curio::core
