#pragma once

#include "game/hud/hud_button.h"

// The buttons in the bottom-right corner that open a full screen.
namespace curio::hud {

// "int_button_map"
class MapButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;
};

// "int_button_inventory"
class InventoryButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;
};

// "int_button_laboratory". Locked below its level, and shut until the tutorial has pointed at it.
class LaboratoryButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;

 private:
  void Show();
  void OnLevelUp(const Value& params) { UpdateLock(params["level"].Int(PlayerLevel())); }
  void UpdateLock(int level);
  void Tap();

  int unlock_level_ = 0;
  bool locked_ = true;
};

}  // namespace curio::hud
