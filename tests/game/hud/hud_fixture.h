#pragma once

#include <string>
#include <string_view>

#include "core/economy/profile.h"
#include "engine/engine.h"
#include "engine/packets.h"
#include "game/ports/hud.h"
#include "support/game_test.h"

namespace curio::test {

// Long enough for any slide of the heads-up display to end.
inline constexpr Seconds kAfterSlide = 0.4;

// What the tests and the gallery pages of the heads-up display share.
template <class Base>
class WithHud : public Base {
 protected:
  HudOperations& hud() const { return this->template Int<HudOperations>(); }

  // Free play at a stored level, with these features switched on.
  void StartAtLevel(int level, std::vector<std::string> features = {}, std::string_view room = "rm_intersection") {
    this->BeforeStart([this, level, features] {
      this->SetLevel(level);
      for (const std::string& feature : features) this->engine().packets().SetFeature(feature, true);
    });
    this->StartFreePlay(room);
  }

  // Free play completes the pack's quests, but not one that the test has changed.
  void LeaveUnfinished(std::string_view quest) {
    this->content.Add("quests", List{Record{{"name", quest}, {"hidden", true}}});
  }

  void TapAndWait(std::string_view object) {
    this->player.TapWhenReady(object);
    this->player.Wait(kAfterSlide);
  }
  void OpenDrawer() { TapAndWait("btn_int_panel_buttons"); }
  bool WaitForRoom(std::string_view room) {
    return this->player.WaitUntil([&] { return this->CurrentRoom() == room; });
  }
};

}  // namespace curio::test
