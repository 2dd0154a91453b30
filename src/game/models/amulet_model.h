#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/access.h"
#include "game/models/find_model.h"
#include "game/ports/item_price.h"

namespace curio {

struct AmuletInfo {
  struct Cooldown {
    std::optional<Seconds> time;  // counted from the charge, not from the modifier's end
    double count = 0;             // the price of each minute that is cut off
    std::string currency;
  };

  std::string name;
  std::string modifier;
  std::optional<ItemPrice> price;  // of a charge
  Cooldown cooldown;
  bool disabled = false;
  std::optional<std::string> event;  // set on an amulet of the seasonal events
};

// Amulets are ready, active (their modifier runs in the core) or on cooldown. The model keeps none of this: it reads
// the state from the core and the time events at each call. Times are -1 when nothing is running.
class AmuletModel : public DataModule {
 public:
  static constexpr std::string_view kName = "model_amulet";

  using DataModule::DataModule;

  // Without the disabled ones.
  std::vector<AmuletInfo> GetAllAmulets() const;
  std::optional<AmuletInfo> GetAmuletInfo(std::string_view amulet) const;

  bool IsAmuletActive(std::string_view amulet) const;
  Seconds GetAmuletActiveTime(std::string_view amulet) const;
  // False while the amulet is active, although its cooldown runs by then.
  bool IsAmuletCooldown(std::string_view amulet) const;
  Seconds GetAmuletCooldownTime(std::string_view amulet) const;
  // Nothing for a name that is no amulet's.
  std::optional<ItemPrice> GetAmuletDropCooldownPrice(std::string_view amulet) const;

  // Both take their price. When they answer false, nothing has changed.
  bool TryCharge(std::string_view amulet);
  bool TryDropCooldown(std::string_view amulet);

 private:
  bool CanAfford(const ItemPrice& price) const;
  void Pay(const ItemPrice& price);
};

}  // namespace curio
