#pragma once

#include <string>

#include "game/logic/access.h"

namespace curio {

// The two gifts that come by letter: one for new players and one for the anniversary. Nothing records that they were
// sent. Each start decides anew by what the player owns, and a new letter replaces an unread one.
class MailPackages : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void InitPackageNewPlayer();
  void InitPackageBirthday10();
  // Sends the new player's letter whatever the level, unless both its avatars are owned.
  void GivePackageNewPlayer();

 private:
  void ChekPackageNewPlayer();
  void ChekPackageBirthday10();
  void SendMailPackageNewPlayer();
  void SendMailPackageBirthday10();
  void SendLetter(const std::string& package, const Value& items);

  bool newplayer_was_added_ = false;
};

}  // namespace curio
