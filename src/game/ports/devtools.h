#pragma once

#include <string_view>

#include "base/callback.h"
#include "base/geometry.h"

namespace curio {

// The module "cheater", the developers' cheat panel.
class CheaterPort {
 public:
  virtual ~CheaterPort() = default;

  // A small button, known by `name`, inside someone else's window. It is made only while the cheats are on.
  virtual void AddBtnIncrease(std::string_view name, std::string_view parent, Action on_tap, Vec2 position,
                              double z) = 0;
  virtual void DelBtnIncrease(std::string_view name) = 0;

  // Lays a placeholder over a locked map object, a tap on which unlocks it.
  virtual void AddCheatUnlockMapObj(std::string_view main_name, std::string_view object) = 0;
  // Whether the developer chooses the catchables of that seasonal event.
  virtual bool IsCatchableCheatOn(std::string_view event) = 0;
};

// The module "review", the screenshot review tool.
class ReviewPort {
 public:
  virtual ~ReviewPort() = default;

  virtual void UnsubscribeCheatKeyPressed() = 0;
};

}  // namespace curio
