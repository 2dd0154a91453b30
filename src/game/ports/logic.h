#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/geometry.h"
#include "game/ports/location.h"

namespace curio {

// What the floors below the game logic ask of the module "logic". The floors above include it and call it directly.
class LogicPort {
 public:
  virtual ~LogicPort() = default;

  virtual std::optional<std::string> GetCurrentEvent() = 0;
  virtual bool IsTournamentsEnabled() = 0;
  virtual bool IsTournamentsNeedLevelReached() = 0;
  virtual bool IsSystemKeyboardEnabled() = 0;

  virtual bool IsQuestCompleted(const std::string& quest) = 0;
  virtual void TryCompleteQuest(const std::string& quest, bool silent) = 0;

  virtual void AutoLoot() = 0;
  virtual std::string Timer_Sleep(Seconds time, Action action) = 0;

  virtual void GotoRm(const std::string& room) = 0;
  virtual std::string GotoSavedRoom() = 0;
  virtual std::optional<std::string> GetExitRoom(const std::string& room) = 0;
  virtual std::optional<LocationInfo> FindItemLocation(const std::string& item) = 0;
  virtual void GotoObject(const LocationInfo& location) = 0;
  virtual void FindEffectHideImmediately() = 0;
};

}  // namespace curio
