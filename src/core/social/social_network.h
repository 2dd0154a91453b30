#pragma once

#include <string_view>
#include <vector>

#include "core/concern.h"

namespace curio::core {

// Stands in for the other players. The pack's "social_players" are people that a search finds, that a friend request
// reaches and that write now and then; the player's friends are kept in "social/friends", each with its state:
// "friend", "invited" (asked by the player, and answered at a later heartbeat) or "request" (asking the player).
// Nothing leaves the machine.
class SocialNetwork : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void SetUpNewPlayer() override;

  // The developer's switch of the bot friend: on, the bot is among the player's friends; off, it is not known.
  void SetBotFriend(bool present);

  // Carries out one record of the heartbeat's section "user", adding to the section's answer.
  void Handle(const Value& request, Value& answer);
  // Once a heartbeat, after its requests: the asked answer, and their letters go out.
  void Beat(Value& answer);
  // A letter to another player has reached the server.
  void LetterSent(const Value& letter);

 private:
  Value OnTrySendFriendRequest(const Value& params);
  Value OnTryAcceptFriendRequest(const Value& params);
  Value OnIsFacebookFriendsAllowed();

  // The pack's people and the player, as a search answers them.
  std::vector<Value> People() const;
  Value Person(const Value& user_id) const;
  Value FindByName(const Value& request) const;
  void Befriend(const Value& person);
  void WriteFrom(const Value& person, std::string_view subject, std::string_view text, const Value& attach = {});

  std::vector<Value> letters_received_;  // in this beat
  std::vector<Value> replies_due_;       // at this beat
};

}  // namespace curio::core
