#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/value.h"

namespace curio {

// One kind of item that a play has won.
struct HoReward {
  std::string item_name;
  int item_count = 0;
  std::string item_res;

  bool operator==(const HoReward&) const = default;
};

// A won play of a scene of the map or of a player room. Scene levels count from 0; at the top one both bounds are
// equal.
struct HoResult {
  double time = 0;  // in milliseconds
  int exp = 0;
  int exp_bonus = 0;
  int reward_coins = 0;
  std::vector<HoReward> reward_items;
  int items_count = 0;

  // Before the play.
  int level = 0;
  int level_exp = 0;
  int level_exp_min = 0;
  int level_exp_max = 0;

  // After it.
  int level_new = 0;
  int level_new_exp = 0;
  int level_new_exp_min = 0;
  int level_new_exp_max = 0;
  int level_reward_coins = 0;  // for reaching `level_new`, whether or not this play did
};

// A scene's new level, counted from 0.
struct HoLevelUpData {
  std::string ho_name;
  int level_new = 0;
  int gold = 0;
  Action func_close = {};  // runs when the announcement's window has gone
};

// The points of a tournament play, row by row.
struct HoTourneyScores {
  int score = 0;        // for the items
  int score_bonus = 0;  // for the time
  int score_click = 0;  // for the accuracy
  int score_chip = 0;
  int score_sum = 0;
};

// A won tournament play.
struct HoTourneyResult : HoTourneyScores {
  double time = 0;  // in milliseconds
  int item_collected = 0;
  int accuracy = 0;  // in percent
  int chip_collected = 0;
  HoTourneyScores player_best;
};

HoTourneyScores ParseHoTourneyScores(const Value& record);
Value ToValue(const HoTourneyScores& scores);
HoTourneyResult ParseHoTourneyResult(const Value& answer);

}  // namespace curio
