#pragma once

#include "content/buildings/building_page.h"
#include "game/logic/access.h"
#include "game/ports/content_modules.h"

namespace curio::content {

// "bld_personaltable": the player chooses one of three prizes and throws for it. Once a prize is chosen the building
// says "bld_personaltable:can_roll". The prizes and the throw stand where the lessons point, on every screen.
class PersonalTable : public GameModule, public BuildingModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  void Show() override;

 private:
  void Choose(int prize);
  void Roll();

  BuildingPage page_{context(), "bld_personaltable", "bld_personaltable"};
  int chosen_ = 0;  // from 1; 0 for none
};

}  // namespace curio::content
