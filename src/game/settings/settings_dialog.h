#pragma once

#include <string_view>

#include "game/logic/access.h"
#include "game/settings/prompts.h"
#include "game/settings/volume_slider.h"
#include "game/ui/dialog_window.h"

namespace curio::settings {

// The volumes, the way to help, credits and downloads, and what only a computer or only a phone offers. It keeps no
// setting of its own: each opening reads them from the engine.
class SettingsDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void InitDesktop();
  void InitPhone();
  Object Button(std::string_view name) const;
  void OnTap(std::string_view button, Action action) const;

  void Show();
  void ShowInfoLines() const;
  void ArrangeDesktop();
  void ArrangePhone();
  Object Fit(std::string_view button, double min_width, double max_width) const;
  void Hide();
  void Close();

  void UpdateFlagFullscreen();
  void SetSysCursor(bool on);
  void OpenCredits() const;
  void DownloadAllContent();
  void AskToDeleteAccount();
  void DeleteAccount();
  void OnOfflinePage(const Value& params);

  DialogWindow window_{context(), "int_dialog_settings"};
  Prompts prompts_{context()};
  VolumeSlider effects_{context(), 1, SoundChannel::kEffects, SoundChannel::kAmbience};
  VolumeSlider music_{context(), 2, SoundChannel::kSoundtrack};
  bool system_cursor_ = false;
};

}  // namespace curio::settings
