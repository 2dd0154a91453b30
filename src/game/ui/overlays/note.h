#pragma once

#include <string>

#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// The control "int_note": one text on a sheet of paper, over everything, until the next press.
class NoteOverlay : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void NoteShow(const std::string& key);
  void NoteHide();

  bool open_ = false;
};

}  // namespace curio
