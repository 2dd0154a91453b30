/*
 * Puts its own responders on two requests and answers them through the legacy player and social
 * models, which must both be loaded before a request arrives. The answer about an avatar is final,
 * while the one about a name is settled later.
 */
#include "game/models/legacy/player_menu_controller.h"

#include "game/models/legacy/player_model.h"
#include "game/models/legacy/social_model.h"
#include "game/runtime/event_bus.h"

namespace curio::legacy {

void PlayerMenuController::Init() {
  AnswerForLevel("Request_Logic_TrySetPlayerName", Bind(&PlayerMenuController::TrySetPlayerName));
  AnswerForLevel("Request_Logic_TrySetAvatar", Bind(&PlayerMenuController::TrySetAvatar));
}

void PlayerMenuController::AnswerForLevel(const char* request, Messages::Responder responder) {
  const Messages::Responder replaced = messages().SetResponder(request, std::move(responder));
  // The closure keeps the earlier responder to put it back. It holds the request's name as a bare
  // pointer, so pass a string literal.
  bus().AddSubscriber("unsubscribe", [this, request, replaced] { messages().SetResponder(request, replaced); });
}

Value PlayerMenuController::TrySetPlayerName(const Value& params) {
  if (params.Has("name")) FindModel<SocialModel>(modules())->UpdateName(params["name"].Text());
  // The server decides, and "Event_Social_UserNameUpdated" tells.
  return Record{{"result", false}};
}

Value PlayerMenuController::TrySetAvatar(const Value& params) {
  PlayerModel& player = *FindModel<PlayerModel>(modules());
  const std::string avatar = params["name"].Text();
  // An avatar is an item like others: a count of 0 changes nothing and answers false.
  const bool owned = player.GetItemCount(avatar) > 0;
  if (owned) player.UpdateAvatar(avatar);
  return Record{{"result", owned}};
}

}  // namespace curio::legacy
