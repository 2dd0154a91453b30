#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/play/access.h"
#include "game/scenes/play/flights.h"

namespace curio::scenes {

// Shows the player where items lie: sparks fly from a tool to each, and a copy of it lights up over whatever covers it.
class PointingEffect : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Init();

  void PointWithHint(const std::string& item);
  // `tag` tells this tool's objects from another's.
  void PointAt(const std::vector<std::string>& items, const Object& from, std::string_view tag);
  void RemoveEffects();

 private:
  Object hint_flier() const { return Find("anm_int_toolspanel_hint_use"); }
  Object MakeCopy(const Object& item, std::string_view name) const;
  void Highlight(const Object& item, const Object& tail, const Object& copy);

  Flights flights_{context()};
  ObjectProperties hint_flier_template_;
  std::set<std::string> tails_;
};

}  // namespace curio::scenes
