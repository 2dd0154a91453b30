#include "game/scenes/play/play_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using PlayGallery = InScene<Gallery>;

TEST_F(PlayGallery, Carriage) {
  StartIn();
  Snap("play_carriage");
  for (int found = 0; found < 3; ++found) {
    player.Tap(FirstListed());
    player.Wait(0.5);
  }
  Snap("play_combo");
  player.TapWhenReady("btn_int_toolspanel_hint");
  player.Wait(1.3);
  Snap("play_hint");
  player.TapWhenReady("btn_int_ho_timer_pause");
  player.Wait(0.5);
  Snap("play_pause");
}

TEST_F(PlayGallery, HidingPlace) {
  StartIn("ho_hidingplace");
  GiveItem("wand", 0);
  for (int miss = 0; miss < 5; ++miss) player.TapAt({700, 200});
  player.Wait(0.5);
  Snap("play_hidingplace");
  player.TapAt(Find("obj_int_toolspanel_tool_1").ScreenPosition());
  player.Wait(1.3);
  Snap("play_crystal_ball");
}

TEST_F(PlayGallery, Silhouette) {
  StartIn("ho_hidingplace", "silhouette");
  Snap("play_silhouette");
}

TEST_F(PlayGallery, Mirror) {
  StartIn("ho_carriage", "mirror");
  Snap("play_mirror");
}

TEST_F(PlayGallery, Flashlight) {
  StartIn("ho_hidingplace", "flashlight");
  DismissPopup();
  player.TapAt({790, 345});
  Snap("play_flashlight");
}

TEST_F(PlayGallery, Tournament) {
  StartFreePlay();
  EnterTourney();
  Snap("play_tournament");
}

TEST_F(PlayGallery, PhoneWithNotch) {
  UseDevice("iphonex");
  StartIn();
  Snap("play_notch");
}

TEST_F(PlayGallery, SilhouettesOnAPhoneWithNotch) {
  UseDevice("iphonex");
  StartIn("ho_hidingplace", "silhouette");
  Snap("play_notch_silhouette");
}

}  // namespace
}  // namespace curio::test
