/*
 * Counts a number up in a text: each step writes a value and starts the named timer for the next,
 * until the target is reached and `done` runs.
 */
#include "game/ui/widgets/count_up.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/scene.h"
#include "game/ui/layout_helpers.h"

namespace curio {
namespace {
constexpr Seconds kTick = 0.05;
constexpr int kMostSteps = 10;
}  // namespace

CountUp::CountUp(Context& context, std::string timer) : UiComponent(context), timer_(std::move(timer)) {}

void CountUp::Start(ObjectName text, double from, double to, Action done) {
  Stop();
  Step(Find(text), from, to, std::ceil((to - from) / kMostSteps), done);
}

void CountUp::Stop() { Find(timer_).IfPresent().StopTimer(); }

// From 0 to 25 the step is ceil(2.5) = 3: the text shows 3, 6 and so on to 24, then 25, and `done`
// runs one tick later. If the start is not below the target, the target is written and `done` runs
// at once.
void CountUp::Step(const Object& text, double value, double to, double step, const Action& done) {
  const double next = value < to ? std::min(value + step, to) : to;
  text.SetParam(0, FormattingNumber(next));
  if (value >= to) {
    done();
    return;
  }
  scene().Create(Kind::kTimer, timer_, scene().storage()).StartTimer(kTick, [=, this] {
    Step(text, next, to, step, done);
  });
}

}  // namespace curio
