#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>

namespace curio::desktop {

// The processor time that this machine takes for a step of a picture's drawing, as the picture's measure estimates its
// steps, learnt from the drawings that it has finished, and what follows from it: the processor time of all the
// threads and copies that draw a picture together after which the drawing is given up. Whether a picture costs too much
// is told by its measure, which reads alike on every machine, before any drawing starts; this is only the backstop
// for what slips past it. So it grows with the estimate and with the pace, `kMargin` times what the picture should
// take, and is never less than `kLeastTime`, within which a picture that its measure under-estimates, or that has none,
// ends, at about 2 s of processor in all.
//
// No run of drawings can teach it a pace that this machine does not have. A drawing that its measure under-estimates
// ends just within its backstop, at up to `kMargin` times the pace, and one that it over-estimates ends at a small part
// of it; the measure's estimate is within a factor of two of the drawing's time, so that the paces of the pictures that
// it reads truly, as the pack's, stand together. So the pace is the median of the drawings' paces, each weighed by its
// steps but no more than the steps that its time would have drawn at the prior, so that neither a slow drawing of few
// steps nor a quick one of many weighs more than its share of the time; one more than `kFarOff` times slower or
// quicker than the pace so far weighs a sixteenth of that; the prior counts as `kStepsToLearn` steps among them; and
// the pace stays within `kBand` times the prior either way, whatever the drawings.
class DrawingPace {
 public:
  static constexpr std::chrono::nanoseconds kLeastTime = std::chrono::milliseconds(1'600);
  static constexpr double kMargin = 8;
  // The pace before anything is learnt: 1.5 times the pace learnt in `make bench` from the pack's pictures, so that a
  // machine two or three times slower per core draws them from the start, until its own pace shows.
  static constexpr double kPriorNanosecondsPerStep = 15;
  static constexpr double kStepsToLearn = 200e6;
  static constexpr double kBand = 2;
  static constexpr double kFarOff = 4;
  // A picture of fewer steps takes as long to read as to draw, and teaches nothing of the pace.
  static constexpr double kLeastStepsLearnt = 1e6;
  // The pace follows the latest drawings, of about this many steps, so that it follows the machine growing busier or
  // quieter.
  static constexpr double kStepsRemembered = 2e9;

  // The one of this process, which every window's prints learn from and ask.
  static const std::shared_ptr<DrawingPace>& OfThisProcess();

  // The steps of drawing a picture whose measure estimates `estimated` into a bitmap of `pixels`: each of these is laid
  // once more as it is cleared, copied and resized, `kStepsPerPixel` each, which its measure leaves out, as it counts
  // what the shapes cover; so that a small picture drawn large takes no more per step than a backdrop.
  static constexpr double kStepsPerPixel = 0.25;
  static double StepsOfDrawing(double estimated, double pixels) { return estimated + kStepsPerPixel * pixels; }
  // Processor time per step, in nanoseconds.
  double NanosecondsPerStep() const;
  // After which a drawing estimated at `steps` is given up.
  std::chrono::nanoseconds Backstop(double steps) const;
  // After which it is given up at `nanoseconds_per_step`.
  static std::chrono::nanoseconds BackstopAt(double steps, double nanoseconds_per_step);
  // Learns from a drawing estimated at `steps` that finished within its backstop in `drawn`.
  void Learn(double steps, std::chrono::nanoseconds drawn);

 private:
  // A drawing's pace, within the band, and its weight, in steps.
  struct Drawn {
    double pace;
    double weight;
  };
  double Median() const;

  mutable std::mutex mutex_;
  // The latest drawings, the earliest first, of `kStepsRemembered` in weight at most.
  std::deque<Drawn> drawn_;
  double weight_ = 0;
};

}  // namespace curio::desktop
