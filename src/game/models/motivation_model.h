#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/access.h"
#include "game/models/find_model.h"

namespace curio {

// Reports the player's milestones to the server, and passes those that the server relays on to the pop-up, as
// "Event_Server_Achievement" {id, userName, eventType, eventData: {value, name}}.
class MotivationModel : public DataModule {
 public:
  static constexpr std::string_view kName = "model_motivationmsg";

  using DataModule::DataModule;

  void Init() override;

  bool IsMotivationMessagesEnabled() const;
  // Does nothing while the feature is off. Without a user name, the player's own is taken.
  void SendMotivationEvent(std::optional<std::string> user_name, std::string_view type, const Value& data);

  // Kinds that the pop-up can show but that the game does not report.
  void ReportLevelUp(int level) { Report("level_up", level); }
  void ReportHoCompleted(std::string_view scene) { Report("ho_completed", scene); }
  void ReportZzCompleted(std::string_view zone) { Report("zz_completed", zone); }
  void ReportBankPurchase(std::string_view description) { Report("purchase_bank", description); }
  void ReportBankWheelReward(std::string_view item, int count);

 private:
  enum class Statistic { kGameTime, kQuests, kScenes, kFlowers };

  // Reported once on a device, when its statistic reaches the threshold.
  struct Milestone {
    Statistic statistic;
    std::string_view type;
    std::string_view shown_key;
    double threshold;
    bool shown;
  };

  void ReadMilestones();
  void Poll();
  void OnHeartBeat(const Value& answer);
  void SubscribeToSources();
  void OnAchievementStage(const Value& params);
  void CheckStatistics();
  double Measure(Statistic statistic) const;
  void Report(std::string_view type, const Value& value);

  std::vector<Milestone> milestones_;
  Seconds poll_period_ = 0;
};

}  // namespace curio
