#pragma once

#include <string>
#include <vector>

#include "core/concern.h"

namespace curio::core {

// The puzzles. A "puzzle" record has `name`, `res` and `pieces` (12 unless given); the player collects the pieces of
// one puzzle at a time, "player/puzzle" {current}, by opening packs (items "IT_PuzzlePack", whose `puzzle_count` is
// the pieces that one yields). A complete puzzle can be played; a play starts its cooldown "<puzzle>_cooldown", and
// its five rewards are paid out in a guessing game: the first at once, each further one for a right guess.
class Puzzles : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;

  bool IsComplete(const std::string& puzzle) const;
  std::vector<int> Pieces(const std::string& puzzle) const;
  std::string Current() const;

 private:
  struct Game {
    std::string puzzle;
    std::vector<Value> rewards;
    int won = 0;
    int tries = 0;
  };

  int PieceCount(const Value& puzzle) const;
  bool DropCooldown(const std::string& puzzle);
  std::vector<int> TryOpenPack(const std::string& pack);
  Value StartPlay(const std::string& puzzle, const Value& rewards);
  bool AreRewardsValid(const Value& rewards) const;
  Value Act(const std::string& step);
  Value Guess(Game& game, const std::string& hand);
  Value BuyTry(Game& game);
  void Collect(const Game& game);
  Value OnTrySetCurrent(const Value& params);

  Game LoadGame() const;
  void StoreGame(const Game& game) const;
};

}  // namespace curio::core
