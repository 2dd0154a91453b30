#pragma once

#include <cstdint>
#include <string_view>

#include "game/models/find_model.h"

namespace curio::legacy {

class PlayerModel;

// Exchanges the player's profile, user searches and social news with the server, in the heartbeat's section "user".
class SocialModel : public Module {
 public:
  static constexpr std::string_view kName = "gamemodel_social";

  using Module::Module;

  // Sends the stored name, avatar and level.
  void Initialize();
  void UpdateName(std::string_view name);
  void UpdateAvatar();
  void UpdateLevel();
  // Answered by "Event_Social_FoundUserById" and "Event_Social_FoundUserByName".
  void FindUserById(std::int64_t id);
  void FindUserByName(std::string_view name, int page, int page_size);
  void RequestOpenSocialInfo();

  // Returns the answer, with the player's own `userId` where it had none.
  Value HandleHeartBeat(Value answer);
  void HandleHeartBeatError();

 private:
  void Send(Value request);
  void OnFoundById(const Value& found);
  void OnFoundByName(const Value& found);
  void OnChanges(const Value& changes);
  void OnNameUpdated(const Value& update);
  PlayerModel& player() const;

  bool searching_by_id_ = false;
  bool searching_by_name_ = false;
};

}  // namespace curio::legacy
