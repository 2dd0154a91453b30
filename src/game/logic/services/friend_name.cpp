/*
 * Prefers the Facebook name for a friend who came from Facebook, with "-" counting as no name.
 */
#include "game/logic/services/friend_name.h"

namespace curio {

std::string GetNameFriend(const Value& profile) {
  const std::string facebook_name = profile["facebookName"].Text("-");
  return profile["from"].TextView() == "facebook" && facebook_name != "-" ? facebook_name : profile["name"].Text();
}

}  // namespace curio
