/*
 * Shows text, a turned arrow, a doubled spotlight and a button in one overlay, presses beside the
 * spotlight, waits a second and captures the result as a gallery picture.
 */
#include "game/ports/tutorials.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, TutorialOverlay) {
  StartFreePlay();
  Int<TutorialOperations>().TutorialShow("a", {.text = {{"str_tap_ho_cooldown", {700, 300}}},
                                               .arrows = {{{200, 430}, 0.78}},
                                               .hole = {{{300, 530}, {2, 2}}},
                                               .button = [] {}});
  player.TapAt({900, 600});
  player.Wait(1);
  Snap("tutorial_overlay");
}

}  // namespace
}  // namespace curio::test
