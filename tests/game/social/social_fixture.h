#pragma once

#include <string_view>

#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {

// For the tests and the gallery pages of the social screen and the dialogs that it opens.
template <class Base>
class WithSocial : public Base {
 protected:
  // A player who has the social screen, on that device.
  void StartSocial(std::string_view device = "pc") {
    if (device == "android") {
      this->UseDevice("android", Size{2340, 1080});
    } else {
      this->UseDevice(device);
    }
    this->BeforeStart([this] { this->SetLevel(11); });
    this->StartFreePlay();
  }
  // Through the buttons panel, as a player goes.
  void OpenSocial() {
    ASSERT_TRUE(this->player.TapWhenReady("btn_int_panel_buttons"));
    ASSERT_TRUE(this->player.TapWhenReady("btn_int_button_social"));
    ASSERT_TRUE(this->player.WaitUntil([this] { return this->CurrentRoom() == "int_social"; }));
    this->player.Wait(0.5);
  }
  void OpenSearch() {
    OpenSocial();
    ASSERT_TRUE(this->player.TapWhenReady("btn_int_social_mid_tab_friends_open_friends_add"));
    ASSERT_TRUE(this->WaitForWindow("int_dialog_friend"));
  }
  // Until the answer of a search has been laid out.
  void Settle() {
    ASSERT_TRUE(this->player.WaitUntil([this] { return !this->template Service<Cmn>().waiting().IsShown(); }));
    this->player.Wait(1.2);
  }
};

}  // namespace curio::test
