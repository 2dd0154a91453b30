#pragma once

#include <string>
#include <string_view>

#include "core/puzzles/puzzles.h"
#include "engine/engine.h"
#include "engine/time_events.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/qm.h"

namespace curio::test {

// What the tests and gallery pages of the puzzles share: a player past the puzzles' level, in the gallery.
template <class Base>
class WithPuzzles : public WithHud<Base> {
 protected:
  QmPuzzle& puzzle_core() const { return this->game().core().qm().template Get<QmPuzzle>(); }
  std::string Current() const { return this->template Core<core::Puzzles>().Current(); }

  void OpenCollection() {
    this->OpenDrawer();
    this->player.TapWhenReady("btn_int_button_puzzle");
    ASSERT_TRUE(this->WaitForRoom("int_puzzle_collection"));
    this->player.Wait(1);
  }
  // Opens packs of the largest kind until the current puzzle is whole.
  void CompleteCurrent() {
    this->GiveItem("puzzle_pack_3", 6);
    while (!puzzle_core().IsComplete(Current())) ASSERT_FALSE(puzzle_core().TryOpenPack("puzzle_pack_3").empty());
  }
  // A whole puzzle that has been played, so that it rests.
  void StartCooldown(std::string_view puzzle, Seconds time = 3600) {
    this->engine().time_events().Schedule(Concat(puzzle, "_cooldown"), TimeBase::kGlobal, time, "");
  }
};

}  // namespace curio::test
