#pragma once

#include "game/hud/panel_button.h"
#include "game/ports/updatable.h"

namespace curio::hud {

// The album of one seasonal event.
struct SeasonalAlbum;

// "int_button_album": opens the running season's album, and glows from a catch until the next tap. It joins the panel
// only if a season is running at the panel's first opening.
class AlbumButton : public PanelButton, public Updatable {
 public:
  using PanelButton::PanelButton;

  void Init() override;
  void Show() override;
  void Update() override {}

 private:
  void Hide();
  void Enable();
  void OnCatch(const Value& info);
  void Tap();

  const SeasonalAlbum* album_ = nullptr;  // null out of season
  bool enabled_ = false;
  bool glowing_ = false;
};

// "int_button_albumballs" and "int_button_albumghosts": each serves one season, on the screen's edge. The game level
// adds neither.
class SingleAlbumButton : public HudButton {
 public:
  using HudButton::HudButton;

  void Init() override;

 private:
  bool shown_ = false;
};

}  // namespace curio::hud
