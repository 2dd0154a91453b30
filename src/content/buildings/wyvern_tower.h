#pragma once

#include "content/buildings/building_page.h"
#include "game/logic/access.h"
#include "game/ports/content_modules.h"

namespace curio::content {

// "bld_wyverntower": the wyverns' ship and its three boxes. A box that the player can fill offers its pack button, one
// that they cannot its find button, which leads to where the item is found. Once every box is packed the building
// says "bld_wyverntower:can_send", and the send button sails the ship.
class WyvernTower : public GameModule, public BuildingModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  void Show() override;

 private:
  void Refresh();
  void Pack(int box);
  void Find(int box);
  void Send();

  BuildingPage page_{context(), "bld_wyverntower", "bld_wyverntower_ship"};
  Value boxes_;
};

}  // namespace curio::content
