#pragma once

#include <optional>
#include <vector>

#include "core/concern.h"
#include "game/ports/item_records.h"

namespace curio::core {

// What the player holds, "player/items": gaining, spending and buying. Every change sends its count event, and for a
// currency the stats event too.
class Economy : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  // No count below 0 or above the most that one can hold.
  void KeepSavedInRange(std::vector<std::string>& mends) override;
  void Start() override;

  bool IsItem(std::string_view name) const;
  int Count(std::string_view item) const;

  // Credits at once; Rewards::Grant is for what drops on the map. Takes "experience" too. An unknown item or a count
  // below 1 is ignored.
  void Add(std::string_view item, int count);
  void Add(const std::vector<ItemCount>& items);

  // Takes all of the cost or none of it. A shortfall is announced with "Event_Logic_NotEnoughItem".
  [[nodiscard]] bool Spend(const std::vector<ItemCount>& cost);
  [[nodiscard]] bool Pay(const ItemPrice& price) { return Spend({{price.currency, price.count}}); }
  // Takes as many as the player has, up to `count`.
  void Take(std::string_view item, int count);

  bool IsUnlocked(std::string_view item) const;
  void SetUnlocked(std::string_view item, bool unlocked);

 private:
  void Change(const std::vector<ItemCount>& deltas);
  void Announce(const ItemCount& delta);
  // The price of one, in the currency asked for or else in the item's own.
  std::optional<ItemPrice> UnitPrice(std::string_view item, std::string currency) const;
  Value OnTryBuyItem(const Value& params);
  Value OnCheatGetItem(const Value& params);
  void OnChangeItemCount(const Value& params);
};

}  // namespace curio::core
