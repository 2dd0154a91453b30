#pragma once

#include "engine/clock.h"
#include "support/game_test.h"

namespace curio::test {

// A game of a developer run, or of an ordinary one, whose panel is driven by presses and keys.
class CheatPanelTest : public GameTest {
 protected:
  static constexpr int kKeyC = 67;
  static constexpr int kKeyL = 76;
  static constexpr int kKeyW = 87;

  void StartAs(bool developer, std::string_view room = "rm_intersection") {
    setup.engine.device.developer = developer;
    StartFreePlay(room);
  }
  void Key(int code) {
    Send("Event_Logic_CheatKeyPressed", Record{{"key", code}});
    player.Wait(0.1);
  }
  // The panel's controls act on the press itself.
  void Press(std::string_view object) {
    ASSERT_TRUE(player.CanTap(object)) << object;
    player.Tap(object);
  }
  void OpenPanel() {
    if (!IsShown("obj_cheater")) Press("btn_cheater");
  }
};

}  // namespace curio::test
