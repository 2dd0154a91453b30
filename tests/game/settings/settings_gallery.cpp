/*
 * Takes the pictures of the settings and of the windows behind them on a computer, on a phone and
 * during a download. On the computer each dialog is closed again before the next one opens,
 * because the buttons that open them stand in the settings window.
 */
#include "game/settings/settings_fixture.h"
#include "game/ui/windows.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using SettingsGallery = WithSettings<Gallery>;

TEST_F(SettingsGallery, Computer) {
  StartFreePlay();
  OpenSettings();
  // The music is muted so that the picture also shows a slider in that state.
  player.Tap("btn_int_dialog_settings_mid_audio_2_buttons_switch");
  Snap("settings");

  OpenBehind("additional_setting", "int_dialog_additional_settings");
  player.Tap("spr_int_dialog_additional_settings_checkbox_disable_flashlight_ho");
  Snap("settings_additional");
  player.Tap("btn_int_dialog_additional_settings_bot_close");

  OpenBehind("credits", "int_dialog_credits");
  player.Wait(6);
  Snap("settings_credits");
  player.Tap("btn_int_dialog_credits_top_exit");

  OpenBehind("help", "int_dialog_help");
  player.Tap("obj_int_dialog_help_mid_category_gamebasics");
  player.Wait(0.6);
  Snap("settings_help");
}

TEST_F(SettingsGallery, Phone) {
  UseDevice("ios");
  StartFreePlay();
  OpenSettings();
  Snap("settings_phone");
  OpenBehind("help2", "int_dialog_help");
  Snap("settings_help_phone");
}

TEST_F(SettingsGallery, Download) {
  Lack({"items", "strings", "levels"});
  Launch();
  ASSERT_TRUE(WaitForWindow(kDownload, 30));
  // The notice that this run has no sound.
  Service<Windows>().WindowHide(kInformation);
  player.Wait(2);
  Snap("content_download");
}

}  // namespace
}  // namespace curio::test
