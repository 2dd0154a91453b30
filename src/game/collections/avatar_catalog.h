#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "game/logic/access.h"

namespace curio::collections {

// An avatar as the picker lists it.
struct AvatarEntry {
  std::string name;
  bool vip = false;
  bool hide = false;
  std::vector<std::string> res;  // the grid's still picture, the large picture, the grid's animation
  std::string type_avatar;       // "anim" or "spr"
  std::vector<std::string> platform;
  std::string from;          // "monthly_quest", "purchase" or anything else
  Vec2 offset;               // of the large picture
  std::optional<int> count;  // absent when the player has no record

  bool IsOwned() const { return count.value_or(0) > 0; }
  bool IsAnimated() const { return type_avatar == "anim"; }
};

// Which avatars the avatar picker offers on this device, in which order, and which of them are the rewards of
// monthly tasks that are over, running or still to come.
class AvatarCatalog : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // Sorts the monthly tasks' avatars by the age of their months, as of now.
  void AvatarMonthlyQuest();
  bool IsOldAvatarMonthlyQuest(std::string_view name) const { return old_.contains(std::string(name)); }
  bool IsCurrentAvatarMonthlyQuest(std::string_view name) const { return current_.contains(std::string(name)); }
  bool IsFutureAvatarMonthlyQuest(std::string_view name) const { return future_.contains(std::string(name)); }

  // In the catalogue's order, the owned ones first if asked.
  std::vector<AvatarEntry> DataGetAllAvatars(bool owned_first);
  std::optional<AvatarEntry> DataGetAvatar(std::string_view name) const;
  std::string GetAvatarCurrentName() const;

 private:
  std::vector<AvatarEntry> AvatarsSortByPlatform(std::vector<AvatarEntry> avatars);
  static std::vector<AvatarEntry> AvatarsSortByLock(std::vector<AvatarEntry> avatars);
  std::string PlatformTag() const;

  std::set<std::string, std::less<>> old_;
  std::set<std::string, std::less<>> current_;
  std::set<std::string, std::less<>> future_;
};

}  // namespace curio::collections
