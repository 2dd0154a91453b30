/*
 * Brings the play screen into chosen states and takes a named picture of each, in different modes
 * and on different devices. Each page enters a scene through the fixture, taps or waits until the
 * state is reached and then calls Snap, so the waits decide which moment of an animation is
 * pictured.
 */
#include "game/scenes/play/play_fixture.h"
#include "game/scenes/play/tools/tools_panel.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using PlayGallery = InScene<Gallery>;

TEST_F(PlayGallery, Carriage) {
  StartIn();
  Snap("play_carriage");
  for (int found = 0; found < 3; ++found) {
    player.Tap(FirstListed());
    // Half a second between finds keeps the combo alive for the picture.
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

// The hint on the axe beside the carriage's wheel, as the copy of it lights up, on the computer and two phones.
TEST_F(PlayGallery, HintOnTheAxe) {
  struct Screen {
    const char* device;
    Size size;
  };
  for (const auto& [device, size] : {Screen{"pc", {1024, 768}}, {"ios", {2048, 1536}}, {"android", {2340, 1080}}}) {
    UseDevice(device, size);
    StartIn();
    const Object axe = Find("itm_carriage_axe_14");
    // Clears the other axes out of the scene, and the bread that would share place 14. The prefix
    // also matches the wanted axe, which is why it is attached again only after the loop.
    for (const Object& item : Find("obj_ho_carriage").Children()) {
      if (item.name().starts_with("itm_carriage_axe_") || item.name().starts_with("itm_carriage_bread_14")) {
        item.AttachTo("ho_carriage_items");
      }
    }
    axe.AttachTo("obj_ho_carriage");
    scenes::ToolsPanelOf(context()).pointing().PointWithHint(axe.name());
    player.Wait(1.3);
    Snap(Concat("play_hint_axe_", device));
  }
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
  // The popup is not dismissed first, so it is in the picture with the scene.
  Snap("play_silhouette");
}

TEST_F(PlayGallery, Mirror) {
  StartIn("ho_carriage", "mirror");
  Snap("play_mirror");
}

TEST_F(PlayGallery, Flashlight) {
  StartIn("ho_hidingplace", "flashlight");
  DismissPopup();
  // The light goes where the pointer goes, so this tap aims it.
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
