#pragma once

#include "core/concern.h"

namespace curio::core {

struct Deed;

// The mini event: one task that every player works at for a few days, with three personal stages and a goal that all
// share. The pack's "minievents" hold one event that runs, dealt again each time it ends, and one finished event.
//
// The running event is "social/minievent" {id, task {type, target, targetType}, globalNeed, globalCount, stage1Need,
// stage2Need, stage3Need, reward (four lists of {item, count}: the stages, then the shared goal), dateEnd}; the
// player's part "player/minievent" {state "MES_Run", stage (the next to reach, 4 once all are), count, additional}.
// The last finished event is kept in "local/old_minievent", with its participants.
class MiniEvents : public Concern {
 public:
  static constexpr int kStages = 3;

  using Concern::Concern;

  void Connect() override;
  void Start() override;
  void Tick(double seconds) override;

 private:
  Value Pack(bool finished) const;
  void Deal();
  void Finish();
  void OnDeed(const Deed& deed);
};

}  // namespace curio::core
