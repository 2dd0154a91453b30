#include "game/ui/widgets/digit_strips.h"

namespace curio {
namespace {
constexpr Seconds kRollTime = 0.5;

struct Digit {
  std::string_view name;
  int value;
  int largest;
};
}  // namespace

void DigitStrips::Roll(const TimeParts& time, bool instant, bool upward) const {
  const Digit from_the_right[] = {{"s2", time.s % 10, 9}, {"s1", time.s / 10, 5}, {"m2", time.m % 10, 9},
                                  {"m1", time.m / 10, 5}, {"h2", time.h % 10, 9}, {"h1", time.h / 10, 9}};
  bool at_wrap = true;
  for (const Digit& digit : from_the_right) {
    if (!has_hours && digit.name.starts_with('h')) break;
    at_wrap = at_wrap && digit.value == digit.largest;
    // The spare glyph is where a countdown arrives from 0, and where a count upward sets out for it.
    const double own = -pitch * digit.value;
    const double spare = at_wrap ? pitch : own;
    const Object column = strip(digit.name);
    const auto rest = [column, y = upward ? spare : own] { column.Stop(Channel::kY).SetY(y); };
    if (instant) {
      rest();
    } else {
      column.AnimateTo(Channel::kY, upward ? own : spare, kRollTime, Ease::kLinear, rest);
    }
  }
}

}  // namespace curio
