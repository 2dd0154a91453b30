#pragma once

#include <vector>

#include "game/ports/scene_results.h"
#include "game/runtime/event_bus.h"
#include "game/scenes/play/access.h"

namespace curio::scenes {

// The three ways out of a play: winning it, leaving it, and being turned out of a tournament that has ended.
class PlayEnding : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  void Init();

  // The core decides whether the play is won; if so, its result dialog opens.
  bool TryComplete();
  void LeaveConfirm();

  void WatchTournament();
  void StopWatchingTournament();
  void ExitTourneyHO();

 private:
  Value RequestCompletion() const;
  void OnComplete(const Value& answer);
  HoResult MakeResult(const Value& answer) const;
  std::vector<HoReward> MergeRewards(const Value& rewards) const;
  void CloseLeaveBox();
  void Leave();

  EventToken tournament_token_;
};

}  // namespace curio::scenes
