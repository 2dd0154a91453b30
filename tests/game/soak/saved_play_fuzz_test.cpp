// Starts the game from hand-edited saves: a real save with a few of its values put out of every range that play makes,
// of the wrong kind, or taken away. Each must play, or be set aside, without a crash, a fault or a call that finds
// nothing. CURIO_FUZZ_INPUTS and CURIO_FUZZ_SEED choose how many and which, as for the readers of the pack.

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>

#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr int kRuns = 4;
constexpr std::size_t kShortRun = 8;

std::size_t Inputs() {
  const char* told = std::getenv("CURIO_FUZZ_INPUTS");
  // A start of the game costs as much as many thousand reads of a file.
  return told == nullptr ? kShortRun : std::max<std::size_t>(1, std::strtoull(told, nullptr, 10) / 10'000);
}

std::uint64_t FirstSeed() {
  const char* told = std::getenv("CURIO_FUZZ_SEED");
  return told == nullptr ? 1 : std::strtoull(told, nullptr, 10);
}

// Puts a few values of a state out of shape.
class SaveMutator {
  static constexpr std::size_t kDone = std::numeric_limits<std::size_t>::max();

 public:
  explicit SaveMutator(std::uint64_t seed) : random_(seed) {}

  Value Mutate(const Value& state) {
    Value mutated = state;
    for (std::size_t edits = 1 + Below(4); edits > 0; --edits) {
      std::size_t count = 0;
      CountPlaces(mutated, count);
      std::size_t place = Below(count);
      mutated = Edit(mutated, place);
    }
    return mutated;
  }

 private:
  std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

  static void CountPlaces(const Value& value, std::size_t& count) {
    ++count;
    for (const Value& item : value.Items()) CountPlaces(item, count);
    for (const Field& field : value.Fields()) CountPlaces(field.value, count);
  }

  // The value with the one at `place`, counted depth first, replaced.
  Value Edit(const Value& value, std::size_t& place) {
    if (place == 0) {
      place = kDone;
      return Hostile(value);
    }
    if (place != kDone) --place;
    if (value.IsList()) {
      std::vector<Value> items = value.Items();
      for (Value& item : items) item = Edit(item, place);
      return items;
    }
    Value record = value;
    for (const Field& field : value.Fields()) record.Set(field.key, Edit(field.value, place));
    return record;
  }

  Value Hostile(const Value& was) {
    switch (Below(12)) {
      case 0:
        return -1e9;
      case 1:
        return 1e308;
      case 2:
        return -1;
      case 3:
        return std::numeric_limits<double>::lowest();
      case 4:
        return "lots";
      case 5:
        return std::string(10'000, 'x');
      case 6:
        return List{};
      case 7:
        return Record{};
      case 8:
        return Value();
      case 9:
        return true;
      case 10:
        return was.IsNumber() ? Value(was.Number() * 1e6) : Value(0);
      default:
        return List{was, was};
    }
  }

  std::mt19937_64 random_;
};

class SavedPlayFuzz : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SavedPlayFuzz, NoHandEditedSaveBreaksThePlay) {
  StartFreePlay();
  GiveItem("coin", 500);
  Quit();
  const Value real = save.Load().state.value();
  const std::uint64_t seed = FirstSeed() + static_cast<std::uint64_t>(GetParam());
  SaveMutator mutator(seed);
  for (std::size_t input = 0; input < Inputs(); ++input) {
    SCOPED_TRACE(Concat("input ", input, " of seed ", seed));
    ASSERT_TRUE(save.Write(mutator.Mutate(real)));
    try {
      StartGame();
      player.Wait(3);
      Quit();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    for (const std::string& miss : TakeMisses()) ADD_FAILURE() << miss;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SavedPlayFuzz, testing::Range(0, kRuns));

}  // namespace
}  // namespace curio::test
