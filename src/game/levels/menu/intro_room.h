#pragma once

#include <string_view>

#include "game/ui/access.h"

namespace curio::levels {

// "rm_intro": the publisher's logo, then the developer's, then on to the main menu. A tap skips the logo on show.
class IntroRoom : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void LayOutLogo(std::string_view key, Size background);
  void PreOpen();
  void Close();
  void LogoShow(Object logo);
  void LogoActivate(Object logo);
  void LogoHide(Object logo);
  void OnLogoHidden(Object logo);
  Object Logo(std::string_view key) const;
};

}  // namespace curio::levels
