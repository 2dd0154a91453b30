#pragma once

#include <chrono>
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
// The estimate's real cost per step varies from picture to picture: of the pack's pictures drawn at each device's
// largest backdrop, those that take more than 0.3 s take from 0.12 to 2.8 times the pace learnt from them all, as
// measured by `make bench` on a quiet machine of 15 cores of 2.45 GHz, where the pace was 16 ns a step. So the backstop
// leaves such a picture a third of it and more; `make bench` holds the costliest at each size within a third, with the
// pace learnt there and with that of a machine three times slower per core. There the costliest took 0.89 s at
// 1440x1080, 0.21 of its backstop, and 5.7 s at 4096x3072, 0.18 of it, drawn beside four other copies of the bench.
class DrawingPace {
 public:
  static constexpr std::chrono::nanoseconds kLeastTime = std::chrono::milliseconds(1'600);
  static constexpr double kMargin = 8;
  // The pace until `kStepsToLearn` steps have been drawn, unless a slower one has shown by then: 1.5 times the 20 ns
  // learnt in `make bench`, so that a machine three times slower per core draws the pack's pictures from the start,
  // their costliest step at 2.3 times its pace taking 0.6 of the backstop, until its own slower pace shows.
  static constexpr double kPriorNanosecondsPerStep = 30;
  static constexpr double kStepsToLearn = 200e6;
  // A picture of fewer steps takes as long to read as to draw, and teaches nothing of the pace.
  static constexpr double kLeastStepsLearnt = 1e6;
  // The pace follows the latest drawings, of about this many steps, so that it follows the machine growing busier or
  // quieter; and it is never slower than this, whatever the drawings that end just within their backstop teach it.
  static constexpr double kStepsRemembered = 2e9;
  static constexpr double kSlowestNanosecondsPerStep = 1'000;

  // The one of this process, which every window's prints learn from and ask.
  static const std::shared_ptr<DrawingPace>& OfThisProcess();

  // The steps of drawing a picture whose measure estimates `estimated` into a bitmap of `pixels`: each of these is laid
  // once more as it is cleared, copied and resized, a step each, which its measure leaves out, as it counts what the
  // shapes cover; so that a small picture drawn large takes no more per step than a backdrop.
  static double StepsOfDrawing(double estimated, double pixels) { return estimated + pixels; }
  // Processor time per step, in nanoseconds.
  double NanosecondsPerStep() const;
  // After which a drawing estimated at `steps` is given up.
  std::chrono::nanoseconds Backstop(double steps) const;
  // After which it is given up at `nanoseconds_per_step`.
  static std::chrono::nanoseconds BackstopAt(double steps, double nanoseconds_per_step);
  // Learns from a drawing estimated at `steps` that finished within its backstop in `drawn`.
  void Learn(double steps, std::chrono::nanoseconds drawn);

 private:
  mutable std::mutex mutex_;
  double steps_ = 0;
  double nanoseconds_ = 0;
};

}  // namespace curio::desktop
