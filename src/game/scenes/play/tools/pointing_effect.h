#pragma once

#include <map>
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

  // `landed` runs when the sparks have reached every item.
  void PointWithHint(const std::string& item, Action landed = {});
  // `tag` tells this tool's objects from another's.
  void PointAt(const std::vector<std::string>& items, const Object& from, std::string_view tag, Action landed = {});
  // A found item is marked no longer.
  void Unmark(const std::string& item);
  void RemoveEffects();

 private:
  Object hint_flier() const { return Find("anm_int_toolspanel_hint_use"); }
  Object MakeCopy(const Object& item, std::string_view name) const;
  void Highlight(const Object& item, const Object& tail, const Object& copy);

  Flights flights_{context()};
  ObjectProperties hint_flier_template_;
  std::set<std::string> tails_;
  // The highlights that stand on each item.
  std::map<std::string, std::set<std::string>, std::less<>> highlights_;
};

}  // namespace curio::scenes
