#pragma once

#include <deque>
#include <string>

#include "game/ports/scene_results.h"
#include "game/scenes/item_strip.h"
#include "game/scenes/results/level_meter.h"
#include "game/scenes/results/ranking_board.h"
#include "game/scenes/results/win_dialog.h"
#include "game/ui/widgets/count_up.h"

namespace curio::scenes {

// "int_dialog_ho": what a won play has earned, counted up figure by figure. A rise of the scene's level interrupts the
// count with the level-up dialog. Closing leads back to where the scene was entered from.
class ResultDialog : public WinDialog {
 public:
  explicit ResultDialog(Context& context) : WinDialog(context, "int_dialog_ho") {}

  void Init() override;

 private:
  void Show(const std::string& scene, const HoResult& result);
  void ShowFigures();
  void ShowRewards();

  void QueueSteps();
  void Count(const Object& text, int from, int to);
  void CountWithinNewLevel();
  void RunQueue();
  void DisarmTimeLimit();
  void StopCounting();
  // Jumps to the final figures. Answers whether that has opened the level-up dialog, whose close then hides this one.
  bool Skip();
  void ShowNewLevelText();
  void HandOverToLevelUp(const Action& then);

  void OnTap();
  void Hide();
  void Close();
  void GoBack();

  bool IsLevelRise() const { return result_.level != result_.level_new; }
  bool HasLevelAbove() const { return result_.level_new_exp_max > result_.level_new_exp; }
  Object time_limit() const { return Find("tmr_int_dialog_ho_EndAnimQueue"); }

  CountUp count_up_{context(), "tmr_int_dialog_ho_mid_stats_wininfo_queue"};
  LevelMeter meter_{context()};
  RankingBoard board_{context()};
  ItemStrip rewards_{context(), "int_dialog_ho", "int_dialog_ho_mid_canfind"};

  std::string scene_;
  HoResult result_;
  std::deque<Action> steps_;
  bool time_limit_armed_ = false;
};

}  // namespace curio::scenes
