#pragma once

namespace curio {

// The device of a collection set, at "assets/content/mtg_x/mod_mtg_x", with a scene object of its own name. Its Init
// runs once a level; Show and Close come in pairs.
class MtgModule {
 public:
  virtual ~MtgModule() = default;

  // Its object now hangs in the middle of the window "int_dialog_mtg".
  virtual void Show() = 0;
  // The window has gone.
  virtual void Close() = 0;
};

// The module "int_dialog_mtg", as a device sees it.
class SetDialogPort {
 public:
  virtual ~SetDialogPort() = default;

  virtual void BtnExitInput(bool input) = 0;
};

}  // namespace curio
