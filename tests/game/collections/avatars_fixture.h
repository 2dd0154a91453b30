#pragma once

#include "support/game_test.h"

namespace curio::test {

// The player's card, opened from the portrait of the top panel, and the avatar picker opened from the card.
template <class Base>
class WithPlayerCard : public Base {
 protected:
  void OpenCard() {
    ASSERT_TRUE(this->player.TapWhenReady("btn_int_panel_top_lft_player"));
    ASSERT_TRUE(this->player.WaitUntil([this] { return this->CurrentRoom() == "int_player"; }));
    this->player.Wait(0.5);
  }
  void OpenPicker() {
    ASSERT_TRUE(this->player.TapWhenReady("btn_int_player_avatar_edit"));
    ASSERT_TRUE(this->WaitForWindow("int_dialog_player_avatars"));
  }
  static std::string Cell(std::string_view avatar) {
    return Concat("obj_int_dialog_player_avatars_rgt_avatar_", avatar);
  }
  std::string Counter() const { return this->TextOf("txt_int_dialog_player_avatars_scroll_pages"); }
};

}  // namespace curio::test
