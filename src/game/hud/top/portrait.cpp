/*
 * Writes a player's avatar and name into objects whose names are built around id_, so that panels
 * with the same set of objects can share the code.
 */
#include "game/hud/top/portrait.h"

#include "game/database/avatar_queries.h"
#include "game/ui/layout_helpers.h"

namespace curio::hud {
namespace {
constexpr double kNameWidth = 188;
}  // namespace

void Portrait::SetPlayerAvatar(std::string_view avatar) const {
  const std::string kind = database().avatars().GetAvatarTypeRes(avatar).value_or("");
  const bool animated = kind == "anim";
  if (!animated && kind != "spr") return;

  // Both objects are set each time, so that a change from a still to an animated avatar leaves no
  // old picture behind.
  const Object still = Find("spr_" + id_ + "_avatar_icon").SetActive(!animated).SetVisible(!animated);
  const Object animation = Find("anm_" + id_ + "_avatar_icon").SetActive(animated).SetVisible(animated);
  (animated ? animation : still).SetResource(database().avatars().GetAvatarResIcon(avatar, kind).value_or(""));
  if (animated) animation.SetPlaying(true);
}

void Portrait::SetPlayerName(std::string_view name) const {
  Find("tad_" + id_ + "_name").SetRawText(name);
  const Object cut = Find("txt_" + id_ + "_name").SetRaw(true);
  cut.SetRawText(layout().CroppingText(cut, name, kNameWidth));
}

}  // namespace curio::hud
