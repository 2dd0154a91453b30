#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/models/find_model.h"

namespace curio::legacy {

// Reads and writes the player's items, rewards, statistics and profile in the database directly.
class PlayerModel : public Module {
 public:
  static constexpr std::string_view kName = "gamemodel";

  using Module::Module;

  void Init() override;
  // The core looks after the daily bonus.
  void CheckDailyBonus(bool /*first_check*/) {}

  Value GetItemInfo(std::string_view item) const;
  int GetItemCount(std::string_view item) const;
  // The count stays between 0 and the largest int. An item that the content lacks is ignored.
  void ChangeItemCount(std::string_view item, int delta);
  bool AddReward(std::string_view item, int count, std::string_view from);

  std::optional<double> GetStatisticsValue(std::string_view statistic) const;
  void ChangeStatisticsValue(std::string_view statistic, double delta);

  std::string GetName() const { return Info("name").Text(); }
  std::string GetAvatar() const { return Info("avatar").Text(); }
  int GetLevel() const { return Info("level").Int(); }
  void UpdateName(std::string_view name) { SetInfo("name", name); }
  // Also tells the server.
  void UpdateAvatar(std::string_view avatar);

 private:
  void UpdateLevel(int level) { SetInfo("level", level); }
  Value Info(std::string_view field) const;
  bool SetInfo(std::string_view field, const Value& value);
};

}  // namespace curio::legacy
