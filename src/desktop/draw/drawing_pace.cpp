#include "desktop/draw/drawing_pace.h"

#include <algorithm>
#include <vector>

namespace curio::desktop {
namespace {

// The latest drawings kept, however few steps each: enough for a median, and quick to sort.
constexpr std::size_t kMostDrawings = 4'096;
constexpr double kFarOffWeight = 1.0 / 16;

}  // namespace

const std::shared_ptr<DrawingPace>& DrawingPace::OfThisProcess() {
  // Never destroyed, as a drawing left behind may still learn from its end while the program ends.
  static const auto& pace = *new std::shared_ptr<DrawingPace>(std::make_shared<DrawingPace>());
  return pace;
}

double DrawingPace::NanosecondsPerStep() const {
  const std::lock_guard lock(mutex_);
  return Median();
}

double DrawingPace::Median() const {
  std::vector<Drawn> drawn(drawn_.begin(), drawn_.end());
  drawn.push_back({kPriorNanosecondsPerStep, kStepsToLearn});
  std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.pace < b.pace; });
  double half = 0;
  for (const Drawn& one : drawn) half += one.weight / 2;
  // The pace at which half the weight is slower and half quicker.
  for (const Drawn& one : drawn) {
    half -= one.weight;
    if (half <= 0) return one.pace;
  }
  return kPriorNanosecondsPerStep;
}

std::chrono::nanoseconds DrawingPace::BackstopAt(double steps, double nanoseconds_per_step) {
  return std::max(kLeastTime, std::chrono::nanoseconds(static_cast<std::chrono::nanoseconds::rep>(
                                  std::min(kMargin * nanoseconds_per_step * std::max(0.0, steps), 1e15))));
}

std::chrono::nanoseconds DrawingPace::Backstop(double steps) const { return BackstopAt(steps, NanosecondsPerStep()); }

void DrawingPace::Learn(double steps, std::chrono::nanoseconds drawn) {
  if (!(steps >= kLeastStepsLearnt) || drawn.count() <= 0) return;
  const double nanoseconds = static_cast<double>(drawn.count());
  const double raw = nanoseconds / steps;
  const double pace = std::clamp(raw, kPriorNanosecondsPerStep / kBand, kPriorNanosecondsPerStep * kBand);
  // No more than the steps that its time draws at the prior: a drawing far slower than its estimate weighs as the
  // steps that it drew, one far quicker as its time.
  double weight = std::min({steps, nanoseconds / kPriorNanosecondsPerStep, kStepsRemembered});
  const std::lock_guard lock(mutex_);
  const double so_far = Median();
  if (!(raw <= so_far * kFarOff && raw >= so_far / kFarOff)) weight *= kFarOffWeight;
  drawn_.push_back({pace, weight});
  weight_ += weight;
  while (drawn_.size() > kMostDrawings || weight_ - drawn_.front().weight >= kStepsRemembered) {
    weight_ -= drawn_.front().weight;
    drawn_.pop_front();
  }
  // What is left of the earliest is only as much as is remembered.
  if (weight_ > kStepsRemembered) {
    drawn_.front().weight -= weight_ - kStepsRemembered;
    weight_ = kStepsRemembered;
  }
}

}  // namespace curio::desktop
