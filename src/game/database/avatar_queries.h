#pragma once

#include "game/database/query_family.h"

namespace curio {

struct AvatarPictures {
  std::string name;
  std::vector<std::string> res;  // the icon, the large picture, the animated icon
};

// database().avatars(). An empty name, or one that is no item, gets the pictures of "nobody".
class AvatarQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // "spr" for a still picture and for an unknown name, "anim" for an animated one.
  std::optional<std::string> GetAvatarTypeRes(std::string_view name) const;
  // `kind` is what GetAvatarTypeRes answered.
  std::optional<std::string> GetAvatarResIcon(std::string_view name, std::string_view kind = "spr") const;
  std::optional<std::string> GetAvatarRes(std::string_view name) const;
  std::optional<std::string> GetAvatarDefaultResIcon() const;
  std::optional<std::string> GetAvatarDefaultRes() const;
  Value GetAvatarOffset(std::string_view name) const;
  std::vector<AvatarPictures> GetAvatarList() const;

 private:
  Value Avatar(std::string_view name) const;
};

}  // namespace curio
