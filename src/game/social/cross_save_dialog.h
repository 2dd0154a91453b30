#pragma once

#include <array>

#include "game/logic/access.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/description_lines.h"

namespace curio::social {

// Offers to continue, on this device, the save that belongs to the account with which the player has just logged in
// to the social network. It opens when the core reports such a login, and tells the core the player's choice; all that
// follows the choice is the core's. Whether it listens at all is settled at the level's start.
//
// The back key has no close to run over it, and so quits the game, as over the other notices.
class CrossSaveDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void DialogCrossSaveShow(const Value& login);
  void Fill(const Value& login);
  void FillButtons();
  void Answer(bool use_account_save);
  void Close();

  DialogWindow window_{context(), "int_dialog_cross_save"};
  DescriptionLines description_{context(), "int_dialog_cross_save"};
  std::array<Action, 2> btn_event_;
};

}  // namespace curio::social
