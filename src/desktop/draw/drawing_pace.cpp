#include "desktop/draw/drawing_pace.h"

#include <algorithm>

namespace curio::desktop {

const std::shared_ptr<DrawingPace>& DrawingPace::OfThisProcess() {
  // Never destroyed, as a drawing left behind may still learn from its end while the program ends.
  static const auto& pace = *new std::shared_ptr<DrawingPace>(std::make_shared<DrawingPace>());
  return pace;
}

double DrawingPace::NanosecondsPerStep() const {
  const std::lock_guard lock(mutex_);
  const double learnt = steps_ > 0 ? nanoseconds_ / steps_ : 0;
  return std::min(kSlowestNanosecondsPerStep,
                  steps_ >= kStepsToLearn ? learnt : std::max(kPriorNanosecondsPerStep, learnt));
}

std::chrono::nanoseconds DrawingPace::BackstopAt(double steps, double nanoseconds_per_step) {
  return std::max(kLeastTime, std::chrono::nanoseconds(static_cast<std::chrono::nanoseconds::rep>(
                                  std::min(kMargin * nanoseconds_per_step * std::max(0.0, steps), 1e15))));
}

std::chrono::nanoseconds DrawingPace::Backstop(double steps) const { return BackstopAt(steps, NanosecondsPerStep()); }

void DrawingPace::Learn(double steps, std::chrono::nanoseconds drawn) {
  if (!(steps >= kLeastStepsLearnt) || drawn.count() <= 0) return;
  const std::lock_guard lock(mutex_);
  steps_ += steps;
  nanoseconds_ += static_cast<double>(drawn.count());
  if (steps_ > kStepsRemembered) {
    nanoseconds_ *= kStepsRemembered / steps_;
    steps_ = kStepsRemembered;
  }
}

}  // namespace curio::desktop
