/*
 * Shares the steps that lead to the two close-ups. StartAtCircle or BeginCompass prepares the map
 * and the items, and only then can OpenCircle or OpenCompass tap its way in.
 */
#pragma once

#include "core/collections/sets.h"
#include "core/map/map_objects.h"
#include "game/ports/scenes.h"
#include "support/game_test.h"

namespace curio::test {

// Takes a game test or a gallery page to the stone circle or to the compass.
template <class Base>
class AtCloseUps : public Base {
 protected:
  static constexpr char kKey[] = "obj_int_dialog_zz_bot_required_phoenixkey";
  static constexpr char kAltar[] = "obj_int_dialog_zz_mid_apply";
  static constexpr char kNeedle[] = "spr_mtg_compass_arrow_drag";

  void StartAtCircle(int keys) {
    // The base depends on a template parameter, so its members are found only through this->, and
    // its member templates need the template keyword as well.
    this->StartFreePlay("rm_castlegate");
    this->template Core<core::MapObjects>().SetState("zz_cromlech", MapObjectState::kOwned);
    this->GiveItem("phoenixkey", keys);
    this->player.Wait(3);
  }

  void OpenCircle() {
    this->player.TapWhenReady("obj_castlegate_zz_cromlech_gate");
    ASSERT_TRUE(this->WaitForWindow("int_dialog_zz"));
    // Half a second lets the opened window settle before a test drags or taps in it.
    this->player.Wait(0.5);
  }

  void BeginCompass(int needles) {
    this->template Core<core::Sets>().Begin("mtg_compass");
    this->GiveItem("compass_arrow", needles);
    this->player.Wait(2);
  }

  void OpenCompass() {
    this->player.TapWhenReady("btn_int_button_mtg");
    ASSERT_TRUE(this->WaitForWindow("int_dialog_mtg"));
    this->player.Wait(0.5);
  }
};

}  // namespace curio::test
