#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/component.h"

namespace curio {

using PacketNames = std::set<std::string, std::less<>>;

// The key that asks for the packets of every collection set.
inline constexpr std::string_view kAllContent = "__all";

// Which packets the game needs at each stage of the player's progress.
class ContentNeeds : public Component {
 public:
  using Component::Component;

  // What the game level cannot start without.
  static PacketNames MainPackets();
  // Those of the key and of every key before it; none for a key that is not listed.
  PacketNames DependenciesOf(std::string_view key) const;
  // A set that is started and unfinished, else the first that is not started, else the last.
  std::string NextCollectionSet();

 private:
  std::vector<std::string> sets_;
};

}  // namespace curio
