/*
 * Converts score records to and from Value under the same five keys, and reads a full result from
 * an answer.
 */
#include "game/ports/scene_results.h"

namespace curio {

HoTourneyScores ParseHoTourneyScores(const Value& record) {
  return {.score = record["score"].Int(),
          .score_bonus = record["score_bonus"].Int(),
          .score_click = record["score_click"].Int(),
          .score_chip = record["score_chip"].Int(),
          .score_sum = record["score_sum"].Int()};
}

Value ToValue(const HoTourneyScores& scores) {
  return Record{{"score", scores.score},
                {"score_bonus", scores.score_bonus},
                {"score_click", scores.score_click},
                {"score_chip", scores.score_chip},
                {"score_sum", scores.score_sum}};
}

// The answer's own scores lie flat beside its time and accuracy, while "player_best" nests a
// record with the same keys, so one parser reads both.
HoTourneyResult ParseHoTourneyResult(const Value& answer) {
  return {ParseHoTourneyScores(answer), answer["time"].Number(),        answer["item_collected"].Int(),
          answer["accuracy"].Int(),     answer["chip_collected"].Int(), ParseHoTourneyScores(answer["player_best"])};
}

}  // namespace curio
