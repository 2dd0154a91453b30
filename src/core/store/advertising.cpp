/*
 * Pretends to play a rewarded video by scheduling its closing message. The scheduled event is the
 * one sign that something is playing, so availability and the guard against a second start both
 * ask for it by name.
 */
#include "core/store/advertising.h"

#include "engine/time_events.h"
#include "engine/trace.h"

namespace curio::core {
namespace {

constexpr std::string_view kPlaying = "sandbox_advertisement";
constexpr double kLength = 2;  // seconds

}  // namespace

void Advertising::Connect() {
  Answer("Request_RewardedVideo_IsAvailable", &Advertising::OnIsAvailable);
  Listen("Command_RewardedVideo_PlayAd", &Advertising::OnPlayAd);
  Listen("Event_LogRewardedVideoSeen", &Advertising::OnSeen);
}

Value Advertising::OnIsAvailable() { return Record{{"result", !time_events().Exists(kPlaying)}}; }

// One advertisement at a time: a second command while one plays changes nothing.
void Advertising::OnPlayAd() {
  if (time_events().Exists(kPlaying)) return;
  // The closing message reports success after two seconds of session time.
  time_events().Schedule(kPlaying, TimeBase::kSession, kLength, "Event_RewardedVideo_OnAdClosed",
                         Record{{"result", true}});
}

// Leaves a line in the trace and grants nothing.
void Advertising::OnSeen(const Value& params) {
  trace().Write(Concat("[ advertising ] watched from ", params["from"].Text()));
}

}  // namespace curio::core
