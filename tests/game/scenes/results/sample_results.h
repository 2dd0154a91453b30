/*
 * Builds fixed results for the result dialogs' tests and gallery pages, with figures that fit
 * together: 5,000 points plus 1,200 and a bonus of 250 make 6,450.
 */
#pragma once

#include "game/ports/scene_results.h"

namespace curio::test {

// A play that stays within the scene's third level.
inline HoResult SameLevelResult() {
  return {.time = 95'000,
          .exp = 1'200,
          .exp_bonus = 250,
          .reward_coins = 80,
          .reward_items = {{"wand", 2, "assets/content/items/wand"}},
          .items_count = 8,
          .level = 2,
          .level_exp = 5'000,
          .level_exp_min = 4'000,
          .level_exp_max = 10'000,
          .level_new = 2,
          .level_new_exp = 6'450,
          .level_new_exp_min = 4'000,
          .level_new_exp_max = 10'000};
}

inline HoResult LevelRiseResult() {
  // The same 1,450 points, now from 9,000, pass the bound at 10,000 and end at 10,450.
  HoResult result = SameLevelResult();
  result.level_exp = 9'000;
  result.level_new = 3;
  result.level_new_exp = 10'450;
  result.level_new_exp_min = 10'000;
  result.level_new_exp_max = 20'000;
  result.level_reward_coins = 300;
  return result;
}

inline HoTourneyResult TourneyResult() {
  // The first four scores add up to 1,884. The bests' 9,999 is deliberately no such sum, so it is
  // recognised wherever it shows.
  return {{1'234, 560, 90, 0, 1'884}, 83'456, 12, 92, 0, {1'500, 600, 100, 40, 9'999}};
}

}  // namespace curio::test
