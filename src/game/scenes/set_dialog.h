#pragma once

#include <set>
#include <string>

#include "game/logic/access.h"
#include "game/ports/collection_sets.h"
#include "game/ports/screens.h"

namespace curio::scenes {

// "int_dialog_mtg": shows the device of a collection set over the darkened screen and lends it the exit button. It
// fires "interface:mtg_show" and "interface:mtg_hide" with the set's name.
class SetDialog : public GameModule, public ScreenModule, public SetDialogPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override { Hide(); }
  void BtnExitInput(bool input) override;

 private:
  // Tries once a level. Null when the content has no such device.
  MtgModule* Load(const std::string& set);
  void DialogMTGShow(const std::string& set);
  void Show(const std::string& set, MtgModule& module);
  void Hide();
  void Close();

  Object backdrop() const { return Find("spr_int_dialog_mtg_blackback"); }

  std::string current_;
  std::set<std::string> attempted_;
};

}  // namespace curio::scenes
