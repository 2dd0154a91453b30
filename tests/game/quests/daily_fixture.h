#pragma once

#include "core/quests/daily_quests.h"
#include "game/quests/quests_fixture.h"

namespace curio::test {

// Plays the daily chains of the pack, from a level at which they are open unless told.
template <class Base>
class WithDailyQuests : public WithQuests<Base> {
 protected:
  void StartWithChain(const char* chain, int level = 5) {
    this->BeforeStart([this, level] { this->SetLevel(level); });
    this->StartFreePlay("rm_castlegate");
    this->template Core<core::DailyQuests>().Deal(chain);
    this->player.Wait(0.5);
  }
};

using DailyTest = WithDailyQuests<GameTest>;

}  // namespace curio::test
