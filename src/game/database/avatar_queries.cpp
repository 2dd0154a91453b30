/*
 * Finds the pictures of avatars, which are items whose "res" list holds one picture per position.
 * Queries for a picture go through Avatar(), which swaps an empty name for the default one, and
 * fall back to the default's picture when the name matches no item.
 */
#include "game/database/avatar_queries.h"

#include "engine/documents/db_query.h"

namespace curio {
namespace {
constexpr std::string_view kDefaultAvatar = "nobody";

// Positions in an avatar's list of resources.
constexpr std::size_t kIcon = 0;
// These follow the order in the content's "res" lists, so they must change together with the
// content.
constexpr std::size_t kLargePicture = 1;
constexpr std::size_t kAnimatedIcon = 2;
}  // namespace

std::optional<std::string> AvatarQueries::GetAvatarTypeRes(std::string_view name) const {
  // Asks for the item directly, since a name that is no item must answer "spr" and not the default
  // avatar's own type.
  const Value avatar = Lookup("items:name", name);
  return avatar.IsNothing() ? "spr" : avatar["type_avatar"].AsText();
}

std::optional<std::string> AvatarQueries::GetAvatarResIcon(std::string_view name, std::string_view kind) const {
  const Value avatar = Avatar(name);
  // The fallback is the still icon, even when `kind` is "anim".
  if (avatar.IsNothing()) return GetAvatarDefaultResIcon();
  // "anim" reads position 2, and any other kind reads position 0.
  return avatar["res"].At(kind == "anim" ? kAnimatedIcon : kIcon).AsText();
}

std::optional<std::string> AvatarQueries::GetAvatarRes(std::string_view name) const {
  const Value avatar = Avatar(name);
  return avatar.IsNothing() ? GetAvatarDefaultRes() : avatar["res"].At(kLargePicture).AsText();
}

std::optional<std::string> AvatarQueries::GetAvatarDefaultResIcon() const {
  return Avatar(kDefaultAvatar)["res"].At(kIcon).AsText();
}

std::optional<std::string> AvatarQueries::GetAvatarDefaultRes() const {
  return Avatar(kDefaultAvatar)["res"].At(kLargePicture).AsText();
}

Value AvatarQueries::GetAvatarOffset(std::string_view name) const { return Lookup("items:name", name, "offset"); }

std::vector<AvatarPictures> AvatarQueries::GetAvatarList() const {
  return Each(Rows(DbQuery::FindAll("items:type").Like("IT_Avatar")), [](const Value& avatar) {
    return AvatarPictures{avatar["name"].Text(), avatar["res"].Texts()};
  });
}

Value AvatarQueries::Avatar(std::string_view name) const {
  // Replaces the empty name only. An unknown name comes back as nothing, which the callers test
  // for.
  return Lookup("items:name", name.empty() ? kDefaultAvatar : name);
}

}  // namespace curio
