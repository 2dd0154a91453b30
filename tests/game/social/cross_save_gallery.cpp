/*
 * Opens the cross-save dialog from a fixed login and snaps it twice, on the default device and on
 * a 2340 by 1080 Android screen, which is set before play starts.
 */
#include "support/gallery.h"

namespace curio::test {
namespace {

class CrossSaveGallery : public Gallery {
 protected:
  void Show() {
    StartFreePlay();
    Send("Event_Social_FacebookLogin",
         Record{{"isPossibleUseSaveFromFacebook", true}, {"name", "Mira"}, {"level", 22}});
    ASSERT_TRUE(WaitForWindow("int_dialog_cross_save"));
    player.Wait(0.5);
  }
};

TEST_F(CrossSaveGallery, CrossSave) {
  Show();
  Snap("cross_save");
}

TEST_F(CrossSaveGallery, CrossSaveOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  Show();
  Snap("cross_save_android");
}

}  // namespace
}  // namespace curio::test
