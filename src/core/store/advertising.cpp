#include "core/store/advertising.h"

#include "core/economy/economy.h"
#include "engine/engine.h"
#include "engine/trace.h"

namespace curio::core {

void Advertising::Connect() {
  Answer("Request_RewardedVideo_IsAvailable", &Advertising::OnIsAvailable);
  Listen("Command_RewardedVideo_PlayAd", &Advertising::OnPlayAd);
  Listen("Command_GameModel_AddReward", &Advertising::OnAddReward);
  Listen("Event_LogRewardedVideoSeen", &Advertising::OnSeen);
}

// One advertisement at a time: a second command while one plays changes nothing.
void Advertising::OnPlayAd() {
  if (playing_) return;
  playing_ = true;
  engine().Defer([this] {
    playing_ = false;
    MessageSend("Event_RewardedVideo_OnAdClosed", Record{{"result", true}});
  });
}

void Advertising::OnAddReward(const Value& params) {
  Get<Economy>().Add(params["item"].Text(), params["count"].Int());
  core().SaveSoon();
}

void Advertising::OnSeen(const Value& params) {
  trace().Write(Concat("[ advertising ] watched from ", params["from"].Text()));
}

}  // namespace curio::core
