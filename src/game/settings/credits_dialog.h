#pragma once

#include "game/ui/access.h"
#include "game/ui/dialog_window.h"

namespace curio::settings {

// The credits as an endless roll, which the player may also drag.
class CreditsDialog : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;
  // At once, over whatever is open.
  void Open();

 private:
  void Show();
  void Hide();
  void Motion();
  void StartDrag();
  void Drag();
  void EndDrag();

  Object page() const { return Find("obj_int_dialog_credits_mid_text_page"); }
  // Where the page stands once its last block has left.
  double EndY() const;
  double PointerY() const;

  DialogWindow window_{context(), "int_dialog_credits"};
  double page_height_ = 0;
  double grip_ = 0;  // from the pointer to the page, during a drag
};

}  // namespace curio::settings
