#pragma once

#include "engine/engine.h"
#include "engine/packets.h"
#include "support/game_test.h"

namespace curio::test {

// A player past the level that opens the amulets, who owns the two amulets of haste and some magic energy.
template <class Base>
class WithAmulets : public Base {
 protected:
  void StartWithAmulets(int energy = 10) {
    this->BeforeStart([this] { this->SetLevel(5); });
    this->StartFreePlay();
    this->GiveItem("amulet_ho_cooldown_dec", 1);
    this->GiveItem("amulet_ho_cooldown_greater", 1);
    this->GiveItem("magicenergy", energy);
  }

  // From the heads-up display, and on until the cards of the first type have faded in.
  void OpenAmulets() {
    if (!this->player.CanTap("btn_int_button_amulets")) {
      this->player.TapWhenReady("btn_int_panel_buttons");
      this->player.Wait(0.4);
    }
    this->player.TapWhenReady("btn_int_button_amulets");
    ASSERT_TRUE(this->WaitForWindow("int_dialog_amulets"));
    this->player.Wait(0.7);
  }
};

}  // namespace curio::test
