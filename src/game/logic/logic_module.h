#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/logic/features/feature_listeners.h"
#include "game/logic/services/relays.h"
#include "game/logic/services/update_offers.h"
#include "game/logic/startup/mail_packages.h"
#include "game/logic/startup/save_repairs.h"
#include "game/ports/logic.h"

namespace curio {

// The module "logic". It starts the concerns of Logic at each boot of the game level, owns the parts that only listen,
// and stands for all of it towards the floors below.
class LogicModule : public GameModule, public LogicPort {
 public:
  static constexpr std::string_view kName = "logic";
  static constexpr std::string_view kPath = "assets/content/levels/common/mod_logic";

  using GameModule::GameModule;

  // Ends by firing "logic:initialized".
  void Init() override;

  SaveRepairs& save_repairs() { return save_repairs_; }
  MailPackages& mail_packages() { return mail_packages_; }

  std::optional<std::string> GetCurrentEvent() override;
  bool IsTournamentsEnabled() override;
  bool IsTournamentsNeedLevelReached() override;
  bool IsSystemKeyboardEnabled() override;
  bool IsQuestCompleted(const std::string& quest) override;
  void TryCompleteQuest(const std::string& quest, bool silent) override;
  void AutoLoot() override;
  std::string Timer_Sleep(Seconds time, Action action) override;
  void GotoRm(const std::string& room) override;
  std::string GotoSavedRoom() override;
  std::optional<std::string> GetExitRoom(const std::string& room) override;
  std::optional<LocationInfo> FindItemLocation(const std::string& item) override;
  void GotoObject(const LocationInfo& location) override;
  void FindEffectHideImmediately() override;

 private:
  void InitMap();
  void InitModifier();
  void UpdateModifier();

  SaveRepairs save_repairs_{context()};
  Relays relays_{context()};
  FeatureListeners feature_listeners_{context()};
  UpdateOffers update_offers_{context()};
  MailPackages mail_packages_{context()};
};

}  // namespace curio
