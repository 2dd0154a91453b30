#pragma once

#include "game/hud/panel_button.h"

namespace curio::hud {

// "int_button_social": opens the social screen. It glows until its first tap, and whenever there are new followers.
class SocialButton : public PanelButton {
 public:
  using PanelButton::PanelButton;

  void Init() override;
  void Show() override;

 private:
  void Hide();
  void Update(int level);
  void OnLevelUp(const Value& params) { Update(params["level"].Int(PlayerLevel())); }
  // `news` is a record that may carry "newFollowers".
  void SetMarkIcon(const Value& news);
  Value StoredNews() const;
  void Tap();

  int unlock_level_ = 0;
  bool locked_ = true;
};

}  // namespace curio::hud
