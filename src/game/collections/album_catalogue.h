#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/collections/album_look.h"
#include "game/database/access.h"

namespace curio::collections {

// A seasonal album's catalogue: its 27 groups, each group's items in stored order ({name, group, icons, percent}), and
// what the player, or a friend, has caught of each. Counts are read afresh at every call.
class AlbumCatalogue : public DataComponent {
 public:
  using DataComponent::DataComponent;

  void Data_Init(const AlbumLook& look);

  // From 1; nothing for a name that is not one of the 27.
  std::optional<int> IndexOf(std::string_view group) const;
  const std::string& GroupAt(int index) const { return groups_.at(index - 1); }
  // The items of the group; empty for a group that has none.
  const std::vector<Value>& ItemsOf(std::string_view group) const;
  Value Info(std::string_view item) const;
  // The player's own count without a user; a friend's in that friend's room otherwise.
  int Count(std::string_view item, const std::optional<std::string>& user) const;

 private:
  const AlbumLook* look_ = nullptr;
  std::vector<std::string> groups_;
  std::map<std::string, std::vector<Value>, std::less<>> by_group_;
  std::map<std::string, Value, std::less<>> by_name_;
};

}  // namespace curio::collections
