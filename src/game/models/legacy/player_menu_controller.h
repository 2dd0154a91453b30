#pragma once

#include "game/runtime/module.h"

namespace curio::legacy {

// Answers the requests to rename the player and to change the avatar, in the core's place, until the level ends.
class PlayerMenuController : public Module {
 public:
  using Module::Module;

  void Init() override;

 private:
  void AnswerForLevel(const char* request, Messages::Responder responder);
  Value TrySetPlayerName(const Value& params);
  Value TrySetAvatar(const Value& params);
};

}  // namespace curio::legacy
