/*
 * Turns each message about social matters into one call on the social model, taking the parameters
 * out of the record by name. It keeps no state and decides nothing itself.
 */
#include "game/models/legacy/social_controller.h"

#include "game/models/legacy/social_model.h"

namespace curio::legacy {

void SocialController::Init() {
  SubscribeToMessage("Event_Social_Opened", [this] { social().RequestOpenSocialInfo(); });
  SubscribeToMessage("Command_Social_FindUserById",
                     [this](const Value& params) { social().FindUserById(params["userIdToFind"].Int64()); });
  SubscribeToMessage("Command_Social_FindUserByName", [this](const Value& params) {
    social().FindUserByName(params["nameToFind"].Text(), params["currentPage"].Int(), params["pageSize"].Int());
  });
  SubscribeToMessage("Event_HeartBeat", [this](const Value& answer) { social().HandleHeartBeat(answer); });
  SubscribeToMessage("Event_HeartBeatError", [this] { social().HandleHeartBeatError(); });
  SubscribeToMessage("Event_Level_LoadingComplete", [this] { social().Initialize(); });
}

// Looked up at each call instead of being kept, so the model may be loaded after Init, but it must
// be there before the first of these messages arrives.
SocialModel& SocialController::social() const { return *FindModel<SocialModel>(modules()); }

}  // namespace curio::legacy
