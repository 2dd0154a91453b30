#pragma once

#include <deque>
#include <string>

#include "game/ports/scene_results.h"
#include "game/scenes/results/win_dialog.h"
#include "game/ui/widgets/count_up.h"

namespace curio::scenes {

// "int_dialog_ho_tourney": the points of a won tournament play beside the player's best, counted up row by row. Each
// close fires "interface:dialog_ho_tourney_closed".
class TournamentResultDialog : public WinDialog {
 public:
  explicit TournamentResultDialog(Context& context) : WinDialog(context, "int_dialog_ho_tourney") {}

  void Init() override;

 private:
  struct PendingCount {
    Object text;
    int points = 0;
  };

  void Show(const std::string& scene, const HoTourneyResult& result);
  void AddRow(const std::string& row, int points, int best);
  void AddAccuracyRow(const HoTourneyResult& result);
  void CountNextRow();
  void StopTicking();
  void CloseByPlayer();
  void Hide(bool forced);
  void Close(bool forced);

  CountUp count_up_{context(), "tmr_int_dialog_ho_tourney_mid_stats_wininfo_queue"};
  std::deque<PendingCount> counts_;
};

}  // namespace curio::scenes
