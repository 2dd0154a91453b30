#pragma once

#include <cstdint>

#include "game/database/query_family.h"

namespace curio {

struct PlayerInfo {
  std::string name;
  int level = 0;  // counted from 0, shown plus 1
  int experience = 0;
  int experience_max = 0;  // the total at which the next level is reached
  std::string avatar;
  std::optional<std::string> current_room;
  std::optional<std::string> pet_name;
  bool vip = false;
  bool facebook = false;
  std::optional<std::string> facebook_name;
  std::int64_t last_purchase_date = 0;
  std::optional<int> wishlist_cell_count;
  int rebalance = 0;
};

// database().player(): the player's own record, balances and statistics.
class PlayerQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  std::optional<PlayerInfo> GetPlayerInfo() const;
  std::optional<int> GetPlayerLevel() const;
  std::optional<int> GetPlayerCoins() const;
  std::optional<int> GetPlayerDiamonds() const;
  int GetPlayerCompletedHo() const;
  std::optional<double> GetPlayerStatisticHo(std::string_view statistic) const;
  std::vector<Value> GetPlayerModifiers() const;
  bool IsPlayerVip() const;
  std::optional<bool> GetPlayerFacebookStatus() const;
  // "-" for none.
  std::string GetPlayerFacebookName() const;
  std::int64_t GetPlayerLastPurchaseDate() const;

  void UpdatePlayerLastPurchaseDate();
  void SetPlayerVip(std::string_view type);
  // Despite its name, marks the quest as completed.
  void CreatePlayerVip(std::string_view quest);
};

}  // namespace curio
