/*
 * Shows the points of a won tournament play beside the player's best and counts them up one row
 * after another. AddRow writes the best value at once and queues the points; CountNextRow takes
 * the front entry, pauses, counts and calls itself again until the queue is empty. A looping tick
 * accompanies each count, so the end of a row and the ways of closing have to stop it.
 */
#include "game/scenes/results/tournament_result_dialog.h"

#include "engine/device.h"
#include "engine/sound.h"
#include "game/database/tournament_queries.h"
#include "game/ports/scenes.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/windows.h"

namespace curio::scenes {
namespace {

constexpr double kStatsHeight = 185;
constexpr Seconds kPauseBeforeRow = 0.05;
constexpr char kTickSound[] = "assets/content/audio/aud_pointsup";

}  // namespace

void TournamentResultDialog::Init() {
  window_.Init([this] { CloseByPlayer(); });
  ParkFigures();
  counts_.clear();
  auto& operations = Int<SceneOperations>();
  operations.DialogHoTourneyWinShow = [this](const std::string& scene, const HoTourneyResult& result) {
    // The back key closes it as its buttons do.
    windows().WindowShow(name(), {[this, scene, result] { Show(scene, result); }, [this] { CloseByPlayer(); }});
  };
  operations.DialogHoTourneyWinHide = [this](bool forced) { Hide(forced); };
}

void TournamentResultDialog::Show(const std::string& scene, const HoTourneyResult& result) {
  // Rows left uncounted by an earlier showing would otherwise come before the new ones.
  counts_.clear();
  Celebrate(scene);
  Figure("founditems_value").SetParam(0, result.item_collected);
  AddRow("founditems", result.score, result.player_best.score);
  ShowPlayTime(result.time);
  AddRow("spenttime", result.score_bonus, result.player_best.score_bonus);
  AddAccuracyRow(result);
  Figure("foundchip_value").SetParam(0, result.chip_collected);
  AddRow("foundchip", result.score_chip, result.player_best.score_chip);
  // The best total is looked up in the database by scene, while the other rows take their best
  // from the result.
  AddRow("totalscore", result.score_sum, database().tournament().GetPlayerTournamentValue("best_scores")[scene].Int());
  window_.FormTop({{"stats", kStatsHeight}});
  CountNextRow();
}

void TournamentResultDialog::AddRow(const std::string& row, int points, int best) {
  Figure(row + "_score_best").SetParam(0, FormattingNumber(best));
  counts_.push_back({Figure(row + "_score").SetParam(0, 0), points});
}

// Accuracy earns points on a PC only.
void TournamentResultDialog::AddAccuracyRow(const HoTourneyResult& result) {
  Figure("accuracy_value").SetParam(0, std::to_string(result.accuracy) + "%");
  const bool scored = device().IsPc();
  for (const char* column : {"accuracy_score", "accuracy_score_best"}) {
    Figure(column).SetText(scored ? "str_int_dialog_ho_tourney_mid_stats_wininfo_accuracy_score"
                                  : "str_int_dialog_ho_tourney_mid_stats_wininfo_accuracy_score_none");
  }
  // On other devices no row is queued, so the count passes from the time straight to the chips.
  if (scored) AddRow("accuracy", result.score_click, result.player_best.score_click);
}

void TournamentResultDialog::CountNextRow() {
  if (counts_.empty()) return;
  // Copied, because the entry leaves the queue before the timer and the count make use of it.
  const PendingCount count = counts_.front();
  counts_.pop_front();
  sound().Play(SoundChannel::kEffects, kTickSound, /*loop=*/true);
  // The pause runs on the same timer object whose name count_up_ was given. The two do not
  // overlap, since the count starts only when the pause has ended.
  Find("tmr_int_dialog_ho_tourney_mid_stats_wininfo_queue").StartTimer(kPauseBeforeRow, [this, count] {
    count_up_.Start(count.text, 0, count.points, [this] {
      StopTicking();
      CountNextRow();
    });
  });
}

void TournamentResultDialog::StopTicking() { sound().Stop(SoundChannel::kEffects, kTickSound); }

void TournamentResultDialog::CloseByPlayer() {
  // Silences the tick at once, without waiting for the window to call Close.
  StopTicking();
  Hide(/*forced=*/false);
}

void TournamentResultDialog::Hide(bool forced) {
  // If the window is not open, Close does not run and no closing event is fired.
  if (!window_.IsOpen()) return;
  EndCelebration();
  window_.Hide([this, forced] { Close(forced); });
}

void TournamentResultDialog::Close(bool forced) {
  count_up_.Stop();
  // Needed again here: another row may have started ticking since CloseByPlayer, and a forced hide
  // does not pass through that method.
  StopTicking();
  LeaveScene([this, forced] {
    // A forced close leaves it to its caller which screen comes next.
    if (!forced) screens().TourneyOpen();
  });
  // Handlers run after the scene has been told of the win and, unless forced, the tournament
  // screen has been requested.
  bus().CallInstantEventHandler("interface:dialog_ho_tourney_closed");
}

}  // namespace curio::scenes
