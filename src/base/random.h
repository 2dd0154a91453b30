#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace curio {

// Seeded random numbers that are the same on every machine and standard library, so that a run replays exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // From low to high, both included; low when the range is empty.
  int Int(int low, int high);
  // From low up to, but not including, high.
  double Real(double low = 0, double high = 1);
  bool Chance(double probability) { return Real() < probability; }

  // `items` must not be empty.
  const auto& Pick(const auto& items) { return std::data(items)[Int(0, static_cast<int>(std::size(items)) - 1)]; }

  void Shuffle(auto& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
      std::swap(items[last], items[Int(0, last)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace curio
