/*
 * Gives out puzzle pieces from packs and runs the guessing game that a complete puzzle opens.
 * Calls arrive through the callbacks of QmPuzzle and one request. StartPlay stores a game, Act
 * loads it for each step, and the "get" step pays what was won and clears it. The current puzzle,
 * the pieces and the game live in records and the cooldown is a time event, so the class has no
 * fields to keep in step with them.
 */
#include "core/puzzles/puzzles.h"

#include <algorithm>
#include <set>

#include "base/random.h"
#include "core/economy/economy.h"
#include "engine/time_events.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {
constexpr std::string_view kPuzzles = "puzzle:name";
constexpr std::string_view kPlayerPuzzle = "player/puzzle";
constexpr std::string_view kPieces = "player/puzzle_pieces:name";
constexpr std::string_view kGame = "player/puzzle_game";
constexpr int kDefaultPieces = 12;
constexpr int kMostPiecesAPack = 14;
constexpr int kRewardsAPlay = 5;
constexpr int kFixedRewards = 2;
constexpr double kDefaultCooldown = 6 * 3600;
constexpr int kDefaultFreeTries = 3;
constexpr int kDefaultTryPrice = 4;
constexpr double kChanceOfARightGuess = 0.5;

// Scheduling, checking and cancelling a cooldown must all use this one name.
std::string CooldownOf(std::string_view puzzle) { return Concat(puzzle, "_cooldown"); }

Value ToList(const std::vector<int>& numbers) {
  Value list = List();
  for (int number : numbers) list.Append(number);
  return list;
}

std::string OtherHand(std::string_view hand) { return hand == "lft" ? "rgt" : "lft"; }
}  // namespace

void Puzzles::Connect() {
  Answer("Request_Logic_TrySetCurrentPuzzle", &Puzzles::OnTrySetCurrent);
  QmPuzzle& qm = Qm<QmPuzzle>();
  // The callbacks hold `this`, so this object must live for as long as they can be called.
  qm.IsComplete = [this](const std::string& puzzle) { return IsComplete(puzzle); };
  qm.DropCooldown = [this](const std::string& puzzle) { return DropCooldown(puzzle); };
  qm.TryOpenPack = [this](const std::string& pack) { return TryOpenPack(pack); };
  qm.Start = [this](const std::string& puzzle, const Value& rewards) { return StartPlay(puzzle, rewards); };
  qm.Action = [this](const std::string& step) { return Act(step); };
}

// A player who has never collected begins with the first puzzle.
void Puzzles::Start() {
  // With no puzzle in the pack nothing is stored, and Current() stays empty.
  if (!Current().empty()) return;
  const std::vector<Value> all = records().All(kPuzzles);
  if (!all.empty()) records().PutSingle(kPlayerPuzzle, Record{{"current", all.front()["name"]}});
}

std::string Puzzles::Current() const { return records().Single(kPlayerPuzzle)["current"].Text(); }

int Puzzles::PieceCount(const Value& puzzle) const { return puzzle["pieces"].Int(kDefaultPieces); }

std::vector<int> Puzzles::Pieces(const std::string& puzzle) const {
  std::vector<int> pieces;
  const Value owned = records().Find(kPieces, puzzle)["pieces"];
  for (const Value& piece : owned.Items()) pieces.push_back(piece.Int());
  return pieces;
}

// Goes by the number of pieces, not by which they are, and so relies on TryOpenPack storing no
// piece twice. A puzzle that the pack doesn't have is never complete.
bool Puzzles::IsComplete(const std::string& puzzle) const {
  const Value record = records().Find(kPuzzles, puzzle);
  return record.IsSet() && static_cast<int>(Pieces(puzzle).size()) >= PieceCount(record);
}

bool Puzzles::DropCooldown(const std::string& puzzle) {
  // Checked before paying, so that no diamonds go for a cooldown that isn't running.
  if (!time_events().Exists(CooldownOf(puzzle))) return false;
  if (!Get<Economy>().Pay({"diamond", records().Setting("puzzle_cooldown_price").Int()})) return false;
  time_events().Cancel(CooldownOf(puzzle));
  core().SaveSoon();
  return true;
}

// Returns the new pieces. An empty result means that the pack was not opened and is still the
// player's.
std::vector<int> Puzzles::TryOpenPack(const std::string& pack) {
  const Value item = records().Find("items:name", pack);
  const std::string puzzle = Current();
  const Value record = records().Find(kPuzzles, puzzle);
  if (item["type"].TextView() != "IT_PuzzlePack" || Get<Economy>().Count(pack) < 1 || !record.IsSet()) return {};

  std::vector<int> owned = Pieces(puzzle);
  std::vector<int> missing;
  // Drawing from the missing pieces alone keeps the stored list free of duplicates, on which
  // IsComplete depends.
  for (int piece = 1; piece <= PieceCount(record); ++piece) {
    if (std::ranges::find(owned, piece) == owned.end()) missing.push_back(piece);
  }
  if (missing.empty()) return {};
  random().Shuffle(missing);
  // Shuffling and then cutting the list picks pieces at random without repeats. If 10 of 12 pieces
  // are owned and the pack yields 5, the player gets the last 2 and the whole pack is used up. The
  // lower bound of 1 keeps a pack from being taken for nothing.
  const int yield = std::clamp(item["puzzle_count"].Int(1), 1, kMostPiecesAPack);
  missing.resize(std::min<std::size_t>(missing.size(), yield));

  owned.insert(owned.end(), missing.begin(), missing.end());
  records().Put(kPieces, puzzle, Record{{"pieces", ToList(owned)}});
  Get<Economy>().Take(pack, 1);
  core().SaveSoon();
  return missing;
}

Value Puzzles::OnTrySetCurrent(const Value& params) {
  const std::string puzzle = params["name"].Text();
  if (puzzle == Current()) return Accepted();
  // The player can't leave an unfinished puzzle, nor go back to a complete one.
  if (!records().Find(kPuzzles, puzzle).IsSet() || IsComplete(puzzle) || !IsComplete(Current())) return Refused();
  records().PutSingle(kPlayerPuzzle, Record{{"current", puzzle}});
  core().SaveSoon();
  return Accepted();
}

// The first two rewards are the table's own. The player fills the other slots with real items, each once, and a
// removal closes the chosen ones up towards the first choosable slot with their counts: so the choosable slots' counts
// may come in any order, each used once.
bool Puzzles::AreRewardsValid(const Value& rewards) const {
  const std::vector<Value> table = records().All("puzzle_reward");
  if (rewards.size() != kRewardsAPlay || table.size() != kRewardsAPlay) return false;
  std::vector<int> counts_left;
  // If the table's last three counts are 2, 3 and 5, then 5, 2, 3 passes, but 2, 2, 3 fails: the
  // first 2 is erased below once used.
  for (int slot = kFixedRewards; slot < kRewardsAPlay; ++slot) counts_left.push_back(table[slot]["count"].Int());
  std::set<std::string, std::less<>> names;
  for (int slot = 0; slot < kRewardsAPlay; ++slot) {
    const Value& reward = rewards.At(slot);
    const int count = reward["count"].Int();
    // The fixed rewards are in the set too, so a chosen item can't repeat one of them.
    if (!names.insert(reward["name"].Text()).second) return false;
    if (slot < kFixedRewards) {
      if (reward["name"] != table[slot]["name"] || count != table[slot]["count"].Int()) return false;
      continue;
    }
    const auto left = std::ranges::find(counts_left, count);
    if (left == counts_left.end() || !Get<Economy>().IsItem(reward["name"].Text())) return false;
    counts_left.erase(left);
  }
  return true;
}

// Everything is checked before the first change, so a refusal starts no cooldown and leaves the
// stored game as it was.
Value Puzzles::StartPlay(const std::string& puzzle, const Value& rewards) {
  if (!IsComplete(puzzle) || time_events().Exists(CooldownOf(puzzle)) || !AreRewardsValid(rewards)) return Refused();
  // The cooldown runs from the start of the play, not from the collecting of its rewards.
  time_events().Schedule(CooldownOf(puzzle), TimeBase::kGlobal,
                         records().Setting("puzzle_cooldown_time").Number(kDefaultCooldown), "");
  // One reward counts as won from the start, so winning all five takes four right guesses, and a
  // miss costs a try.
  Game game{.puzzle = puzzle,
            .rewards = rewards.Items(),
            .won = 1,
            .tries = records().Setting("puzzle_free_tries").Int(kDefaultFreeTries)};
  StoreGame(game);
  core().SaveSoon();
  return Accepted().Set("reward", rewards);
}

Value Puzzles::Act(const std::string& step) {
  Game game = LoadGame();
  // No rewards means that no game is held, as after Collect. "buy" is still answered with the
  // `continue` field that BuyTry uses.
  if (game.rewards.empty()) return step == "buy" ? Record{{"continue", false}} : Refused();
  if (step == "lft" || step == "rgt") return Guess(game, step);
  if (step == "buy") return BuyTry(game);
  if (step != "get") return Refused();
  Collect(game);
  return Accepted();
}

// A guess with no try left loses, as a miss that leaves the count at 0.
Value Puzzles::Guess(Game& game, const std::string& hand) {
  // Chance decides, not the hand chosen: the answer then names the player's hand for a hit and the
  // other one for a miss. From 1 won and 3 tries, a right "lft" gives 2 won and shows "lft", while
  // a miss leaves 2 tries and shows "rgt". Once all rewards are won, a further guess shows as a
  // miss and changes neither number.
  const int price = records().Setting("puzzle_try_price").Int(kDefaultTryPrice);
  const bool playable = game.tries > 0 && game.won < static_cast<int>(game.rewards.size());
  const bool right = playable && random().Chance(kChanceOfARightGuess);
  if (right) {
    ++game.won;
  } else if (playable) {
    --game.tries;
  }
  StoreGame(game);
  return Record{{"model_action", right ? hand : OtherHand(hand)},
                {"reward_idx", game.won},
                {"try", game.tries},
                {"price", price}};
}

// A shortfall is announced by the economy, so the no-money dialog can offer diamonds.
Value Puzzles::BuyTry(Game& game) {
  // The tries are tested first, so nothing is charged while one is left. A purchase therefore
  // takes the count from 0 to 1.
  if (game.tries > 0 || !Get<Economy>().Pay({"diamond", records().Setting("puzzle_try_price").Int(kDefaultTryPrice)})) {
    return Record{{"continue", false}};
  }
  game.tries = 1;
  StoreGame(game);
  core().SaveSoon();
  return Record{{"continue", true}};
}

void Puzzles::Collect(const Game& game) {
  // Cleared before paying, so that another "get" finds no game and can't pay twice. `game` is the
  // copy that Act loaded, which the clearing doesn't touch.
  StoreGame({});
  // Pays the rewards in slot order: with 3 won, slots 0 to 2.
  for (int i = 0; i < game.won && i < static_cast<int>(game.rewards.size()); ++i) {
    Get<Economy>().Add(game.rewards[i]["name"].Text(), game.rewards[i]["count"].Int());
  }
  core().SaveSoon();
}

Puzzles::Game Puzzles::LoadGame() const {
  const Value stored = records().Single(kGame);
  return {.puzzle = stored["puzzle"].Text(),
          .rewards = stored["rewards"].Items(),
          .won = stored["won"].Int(),
          .tries = stored["tries"].Int()};
}

// Writes all four fields each time, so that storing an empty game leaves nothing of the last one
// behind.
void Puzzles::StoreGame(const Game& game) const {
  Value rewards = List();
  for (const Value& reward : game.rewards) rewards.Append(reward);
  records().PutSingle(kGame,
                      Record{{"puzzle", game.puzzle}, {"rewards", rewards}, {"won", game.won}, {"tries", game.tries}});
}

}  // namespace curio::core
