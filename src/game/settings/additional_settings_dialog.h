#pragma once

#include <string_view>

#include "game/ui/access.h"
#include "game/ui/dialog_window.h"

namespace curio::settings {

// Check boxes that switch features off on this device. Each tap is stored in "local/other" at once; the features read
// their key when they next decide.
class AdditionalSettingsDialog : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void Show();
  void Hide();
  void SetSccCheckBox();
  void DelSccCheckBox();
  void CreateCheckBox(std::string_view key, const Object& list);
  void SetCheckBox(std::string_view key, bool ticked);

  DialogWindow window_{context(), "int_dialog_additional_settings"};
};

}  // namespace curio::settings
