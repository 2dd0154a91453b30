#include "desktop/draw/prints.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/text.h"
#include "desktop/draw/drawing_pace.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/without_threads.h"

namespace curio::desktop {
namespace {

using namespace std::chrono_literals;

constexpr PixelSize kSize{8, 8};
const Pixel kInk = MakePixel(0.8, 0.2, 0.2, 1);

// What a drawing on a thread of its own shares with the test, which may end before the drawing does.
struct Shared {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  std::atomic<bool> spinning = false;
  std::atomic<bool> stop = false;
  std::atomic<int> reads = 0;
  std::atomic<pid_t> thread = 0;
  std::atomic<clockid_t> clock{};
  // Those that the drawing's thread draws for, once it spins; held weakly, as they hold the clock that holds this.
  std::weak_ptr<DrawingThreads> threads;

  void Open() {
    {
      const std::lock_guard lock(mutex);
      open = true;
    }
    changed.notify_all();
  }
  void AwaitOpen() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return open; });
  }
  // Only so that a frame that waits for it fails its test rather than hangs.
  void AwaitOpenAWhile() {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, 20s, [&] { return open; });
  }
};

bool IsInked(const Bitmap& bitmap) { return !bitmap.empty() && bitmap.Row(7)[7] == kInk; }

// A drawing that never ends by itself, as a picture library's might, with no point where it could be paused safely.
std::function<void()> Endless(const std::shared_ptr<Shared>& shared) {
  return [shared] {
    shared->thread = gettid();
    clockid_t clock{};
    pthread_getcpuclockid(pthread_self(), &clock);
    shared->clock = clock;
    shared->threads = DrawingThreads::OfThisThread();
    shared->spinning = true;
    while (!shared->stop) {
    }
  };
}

// Whether the drawing's thread takes next to none of a processor that another thread wants: here, while the test's
// thread spins on the same processor for a fifth of a second of its own processor time, the drawing gets less than a
// tenth of that. Counted by both threads' processor clocks, it holds however busy the machine is.
bool GivesWay(const Shared& shared) {
  cpu_set_t before;
  sched_getaffinity(0, sizeof before, &before);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
  sched_setaffinity(shared.thread, sizeof one, &one);
  const auto drawn_before = Prints::ReadProcessorClock(shared.clock);
  const auto spun_before = Prints::ReadProcessorClock(CLOCK_THREAD_CPUTIME_ID);
  while (Prints::ReadProcessorClock(CLOCK_THREAD_CPUTIME_ID) - spun_before < 200ms) {
  }
  const auto drawn = Prints::ReadProcessorClock(shared.clock) - drawn_before;
  sched_setaffinity(0, sizeof before, &before);
  return drawn < 20ms;
}

Artwork Inked(const std::string& id, std::function<void()> first) {
  return {id, Rect{0, 0, 8, 8},
          [first = std::move(first)](PixelSize size, Vec2) {
            first();
            Bitmap bitmap(size);
            for (int y = 0; y < size.height; ++y) std::fill_n(bitmap.Row(y), size.width, kInk);
            return bitmap;
          },
          true};
}

TEST(PrintsTest, AClockThatReadsAWeekAheadGivesUpNoDrawing) {
  const auto shared = std::make_shared<Shared>();
  // The drawing goes on until the clock has been looked at since it began.
  Prints prints([shared](clockid_t clock) {
    if (++shared->reads == 2) shared->Open();
    return Prints::ReadProcessorClock(clock) + std::chrono::hours(24 * 7);
  });
  prints.BeginFrame({100, 100});
  const auto print = prints.Exact(Inked("file:picture.svg", [shared] { shared->AwaitOpen(); }), kSize, {1, 1});
  prints.EndFrame();
  EXPECT_TRUE(IsInked(*print)) << "left blank";
}

// It is never paused where it stands, as it may hold a lock that others need, but gives way by the scheduler's means.
TEST(PrintsTest, ADrawingGivenUpSoonTakesNextToNothingOfTheProcessor) {
  const auto shared = std::make_shared<Shared>();
  // Past the limit as soon as the drawing has begun its endless work.
  Prints prints([shared](clockid_t clock) {
    const bool later = shared->reads++ > 0;
    return Prints::ReadProcessorClock(clock) + (later && shared->spinning ? 1h : 0h);
  });
  testing::internal::CaptureStderr();
  prints.BeginFrame({100, 100});
  const auto print = prints.Exact(Inked("file:endless.svg", Endless(shared)), kSize, {1, 1});
  prints.EndFrame();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("endless.svg takes too long to draw"));
  EXPECT_FALSE(IsInked(*print));
  EXPECT_TRUE(GivesWay(*shared)) << "the drawing still takes the processor as any other thread";
  shared->stop = true;

  // Others are drawn as before.
  prints.BeginFrame({100, 100});
  EXPECT_TRUE(IsInked(*prints.Exact(Inked("file:other.svg", [] {}), kSize, {1, 1})));
  prints.EndFrame();
}

// Draws the banded picture in a frame that ends once its band spins, and expects it given up, told and left blank; the
// print is kept for as long as the caller looks at the band.
auto ExpectBandedGivenUp(Prints& prints, const Artwork& banded, const Shared& shared) {
  testing::internal::CaptureStderr();
  prints.BeginFrame({1000, 1000});
  const auto print = prints.Exact(banded, {512, 512}, {64, 64});
  while (!shared.spinning) std::this_thread::yield();
  prints.EndFrame();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("banded.svg takes too long to draw"));
  EXPECT_FALSE(IsInked(*print));
  return print;
}

// The time bound holds for every thread that draws the picture: here the one that it begins on only waits for a band
// drawn beside it, which never ends.
TEST(PrintsTest, ADrawingWhoseBandRunsOnIsGivenUp) {
  const auto shared = std::make_shared<Shared>();
  const auto band_clock = std::make_shared<std::atomic<clockid_t>>(-1);
  // Past the limit on the band's thread only, once it spins.
  Prints prints(
      [shared, band_clock](clockid_t clock) {
        return Prints::ReadProcessorClock(clock) + (shared->spinning && clock == *band_clock ? 1h : 0h);
      },
      0s);
  const Artwork banded = Inked("file:banded.svg", [shared, band_clock] {
    std::thread band([shared, band_clock, threads = DrawingThreads::OfThisThread()] {
      clockid_t clock{};
      pthread_getcpuclockid(pthread_self(), &clock);
      *band_clock = clock;
      const DrawingThreads::Member member(threads);
      Endless(shared)();
    });
    band.join();
  });
  const auto print = ExpectBandedGivenUp(prints, banded, *shared);
  EXPECT_TRUE(GivesWay(*shared)) << "the band still takes the processor as any other thread";
  shared->stop = true;
}

// The time bound holds for the threads that draw a picture together: here two, each far within it alone.
TEST(PrintsTest, ADrawingIsGivenUpByTheProcessorTimeOfAllItsThreadsTogether) {
  const auto shared = std::make_shared<Shared>();
  Prints prints([shared](clockid_t clock) { return Prints::ReadProcessorClock(clock) + (shared->spinning ? 1s : 0s); },
                0s);
  const Artwork banded = Inked("file:banded.svg", [shared] {
    std::thread band([shared, threads = DrawingThreads::OfThisThread()] {
      const DrawingThreads::Member member(threads);
      Endless(shared)();
    });
    band.join();
  });
  const auto print = ExpectBandedGivenUp(prints, banded, *shared);
  shared->stop = true;
}

// A drawing that runs out of its time may end by itself, at its next band, with nothing drawn: it is told and left
// blank as one that the prints give up, drawn once more at another size, with twice the time, and given up again, not
// drawn at a third.
TEST(PrintsTest, ADrawingThatEndsAsItRunsOutOfItsTimeIsToldAndNotDrawnAgain) {
  const auto out_of_time = std::make_shared<std::atomic<bool>>(false);
  const auto drawings = std::make_shared<std::atomic<int>>(0);
  Prints prints(
      [out_of_time](clockid_t clock) { return Prints::ReadProcessorClock(clock) + (*out_of_time ? 1h : 0h); });
  const Artwork costly{"file:costly.svg", Rect{0, 0, 8, 8},
                       [out_of_time, drawings](PixelSize, Vec2) {
                         ++*drawings;
                         *out_of_time = true;
                         return Bitmap();
                       },
                       true};
  testing::internal::CaptureStderr();
  for (const int side : {8, 16, 32}) {
    *out_of_time = false;
    prints.BeginFrame({100, 100});
    EXPECT_FALSE(IsInked(*prints.Exact(costly, {side, side}, {side / 8.0, side / 8.0})));
    prints.EndFrame();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "curio: costly.svg takes too long to draw, and is left blank until it is next needed, with twice the "
            "time\ncurio: costly.svg takes too long to draw, and is left blank\n");
  EXPECT_EQ(*drawings, 2);
}

// What a drawing of `Timed` shares with the test: how far ahead of its own the clocks of the drawing's threads read,
// which the drawing sets once it has begun, and how often they have been read.
struct Timing {
  std::atomic<std::int64_t> ahead = 0;
  std::atomic<int> reads = 0;
  std::atomic<int> drawings = 0;
  // The time that the last drawing was allowed, as it began to draw.
  std::atomic<std::int64_t> allowed = 0;
};

// Prints whose drawings have drawn for what `Timed` tells, and learn the pace afresh.
Prints PacedPrints(const std::shared_ptr<Timing>& timing, const std::shared_ptr<DrawingPace>& pace) {
  return Prints(
      [timing](clockid_t clock) {
        ++timing->reads;
        return Prints::ReadProcessorClock(clock) + std::chrono::nanoseconds(timing->ahead.load());
      },
      Prints::kUntilDone, pace);
}

// A picture estimated at `steps` that draws for `drawing` of processor time, and ends once the prints have looked at
// its time since, or have given it up.
Artwork Timed(const std::string& id, const std::shared_ptr<Timing>& timing, double steps,
              std::chrono::nanoseconds drawing) {
  return Inked(id, [timing, steps, drawing] {
    const std::shared_ptr<DrawingThreads> threads = DrawingThreads::OfThisThread();
    threads->Expect(steps);
    timing->allowed = threads->most_time().count();
    ++timing->drawings;
    const int reads = timing->reads;
    timing->ahead = drawing.count();
    // Bounded only so that a fault fails the test rather than hangs it.
    for (int wait = 0; wait < 20'000 && timing->reads < reads + 3 && !threads->given_up(); ++wait) {
      std::this_thread::sleep_for(1ms);
    }
  });
}

// Draws the picture in a frame of its own, and answers whether it was drawn.
bool DrawnIn(Prints& prints, Timing& timing, const Artwork& artwork, PixelSize size = kSize) {
  timing.ahead = 0;
  prints.BeginFrame({100, 100});
  const auto print = prints.Exact(artwork, size, {size.width / 8.0, size.height / 8.0});
  prints.EndFrame();
  return IsInked(*print);
}

// A drawing is given up once it has taken more than its backstop, which grows with the picture's estimate and with the
// pace that the machine has shown, from a generous prior, and is never less than the least.
TEST(PrintsTest, ADrawingsTimeGrowsWithItsEstimateAndThePaceOfTheMachine) {
  using std::chrono::duration_cast;
  using std::chrono::nanoseconds;
  const auto timing = std::make_shared<Timing>();
  const double steps = 100e6;
  const auto at_prior =
      nanoseconds(static_cast<std::int64_t>(DrawingPace::kPriorNanosecondsPerStep * DrawingPace::kMargin * steps));
  const struct {
    const char* what;
    double steps;
    nanoseconds drawing;
    bool drawn;
  } cases[] = {
      {"cheap, within the least", 0, DrawingPace::kLeastTime * 9 / 10, true},
      {"cheap, past the least", 0, DrawingPace::kLeastTime * 11 / 10, false},
      {"costly, within its estimate", steps, at_prior * 9 / 10, true},
      {"costly, past its estimate", steps, at_prior * 11 / 10, false},
  };
  testing::internal::CaptureStderr();
  for (const auto& [what, estimate, drawing, drawn] : cases) {
    SCOPED_TRACE(what);
    const auto pace = std::make_shared<DrawingPace>();
    Prints prints = PacedPrints(timing, pace);
    EXPECT_EQ(DrawnIn(prints, *timing, Timed("file:picture.svg", timing, estimate, drawing)), drawn);
    // No one drawing teaches the pace, however slow or quick, and what is given up teaches nothing.
    EXPECT_EQ(pace->NanosecondsPerStep(), DrawingPace::kPriorNanosecondsPerStep);
  }
  testing::internal::GetCapturedStderr();

  // A machine that shows itself twice as slow as the prior, over enough steps, has twice the time.
  const auto pace = std::make_shared<DrawingPace>();
  Prints prints = PacedPrints(timing, pace);
  const double slower = 2 * DrawingPace::kPriorNanosecondsPerStep;
  const double taught = 1.5 * DrawingPace::kStepsToLearn;
  EXPECT_TRUE(
      DrawnIn(prints, *timing,
              Timed("file:teacher.svg", timing, taught, nanoseconds(static_cast<std::int64_t>(slower * taught)))));
  EXPECT_NEAR(pace->NanosecondsPerStep(), slower, slower * 0.01);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(DrawnIn(prints, *timing, Timed("file:too_slow.svg", timing, steps, at_prior * 21 / 10)));
  EXPECT_NEAR(timing->allowed, 2.0 * at_prior.count(), 0.01 * at_prior.count());
  EXPECT_TRUE(DrawnIn(prints, *timing, Timed("file:slower.svg", timing, steps, at_prior * 19 / 10)));
  testing::internal::GetCapturedStderr();
}

// A picture given up for its time is left blank while it is shown, frame after frame, and drawn once more with twice
// the time the next time that it is needed: on another visit, or at another size. Given up again, it stays blank.
TEST(PrintsTest, APictureGivenUpForItsTimeIsDrawnOnceMoreWhenNextNeededWithTwiceTheTime) {
  const auto timing = std::make_shared<Timing>();
  Prints prints = PacedPrints(timing, std::make_shared<DrawingPace>());
  const auto least = DrawingPace::kLeastTime;
  const struct {
    const char* what;
    // Drawn again at this size, after a frame that shows it and one that shows it not.
    PixelSize again;
  } cases[] = {{"another visit", kSize}, {"another size", {16, 16}}};
  testing::internal::CaptureStderr();
  for (const auto& [what, again] : cases) {
    SCOPED_TRACE(what);
    const std::string id = Concat("file:", what, ".svg");
    timing->drawings = 0;
    EXPECT_FALSE(DrawnIn(prints, *timing, Timed(id, timing, 0, least * 3 / 2)));
    EXPECT_EQ(timing->allowed, least.count());
    EXPECT_FALSE(DrawnIn(prints, *timing, Timed(id, timing, 0, least * 3 / 2)));
    EXPECT_EQ(timing->drawings, 1) << "drawn again while it was shown";
    prints.BeginFrame({100, 100});
    prints.EndFrame();
    EXPECT_TRUE(DrawnIn(prints, *timing, Timed(id, timing, 0, least * 3 / 2), again));
    EXPECT_EQ(timing->drawings, 2);
    EXPECT_EQ(timing->allowed, 2 * least.count());
  }
  // Given up at its second try, it stays blank, at any size and on any visit.
  const std::string id = "file:hostile.svg";
  timing->drawings = 0;
  for (const PixelSize size : {kSize, PixelSize{16, 16}, PixelSize{32, 32}, kSize}) {
    EXPECT_FALSE(DrawnIn(prints, *timing, Timed(id, timing, 0, least * 3), size));
    prints.BeginFrame({100, 100});
    prints.EndFrame();
  }
  EXPECT_EQ(timing->drawings, 2);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_THAT(told, testing::HasSubstr("hostile.svg takes too long to draw, and is left blank until it is next needed, "
                                       "with twice the time\ncurio: hostile.svg takes too long to draw, and is left "
                                       "blank\n"));
}

// Prints of one picture at two sizes given up in the same frame are told once, and each is drawn again when it is next
// needed, where the one told second stayed blank.
TEST(PrintsTest, PrintsOfAPictureGivenUpTogetherAreEachDrawnAgain) {
  struct OutOfTime {
    std::mutex mutex;
    std::vector<clockid_t> clocks;
    std::atomic<bool> drawing_runs_out = true;
  };
  const auto out = std::make_shared<OutOfTime>();
  // A thread's clock reads an hour on once its drawing has run out of its time.
  Prints prints([out](clockid_t clock) {
    const std::lock_guard lock(out->mutex);
    const bool ahead = std::find(out->clocks.begin(), out->clocks.end(), clock) != out->clocks.end();
    return Prints::ReadProcessorClock(clock) + (ahead ? 1h : 0h);
  });
  const Artwork picture = Inked("file:together.svg", [] {});
  const Artwork runs_out{picture.id, picture.rect,
                         [out, draw = picture.draw](PixelSize size, Vec2 scale) {
                           if (!out->drawing_runs_out) return draw(size, scale);
                           clockid_t clock{};
                           pthread_getcpuclockid(pthread_self(), &clock);
                           const std::lock_guard lock(out->mutex);
                           out->clocks.push_back(clock);
                           return Bitmap();
                         },
                         true};
  const auto both = [&] {
    // Large enough to be drawn side by side, and waited for at the frame's end.
    prints.BeginFrame({1000, 1000});
    const auto small = prints.Exact(runs_out, {300, 300}, {37.5, 37.5});
    const auto large = prints.Exact(runs_out, {400, 400}, {50, 50});
    prints.EndFrame();
    return std::pair{IsInked(*small), IsInked(*large)};
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(both(), std::pair(false, false));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "curio: together.svg takes too long to draw, and is left blank until it is next needed, with twice the "
            "time\n");
  // Shown blank while they are shown, and kept so.
  out->drawing_runs_out = false;
  EXPECT_EQ(both(), std::pair(false, false));
  prints.BeginFrame({1000, 1000});
  prints.EndFrame();
  EXPECT_EQ(both(), std::pair(true, true));
}

// The pace is learnt from drawings of enough steps, starts from the prior, and follows the drawings that outweigh it,
// the latest of them.
TEST(DrawingPaceTest, LearnsFromDrawingsOfEnoughSteps) {
  const auto nanoseconds = [](double steps, double per_step) {
    return std::chrono::nanoseconds(static_cast<std::int64_t>(steps * per_step));
  };
  const double prior = DrawingPace::kPriorNanosecondsPerStep;
  const double enough = DrawingPace::kStepsToLearn;
  const double remembered = DrawingPace::kStepsRemembered;
  const struct {
    const char* what;
    // Drawings of so many steps, each at so many nanoseconds a step.
    std::vector<std::pair<double, double>> drawn;
    double pace;
  } cases[] = {
      {"nothing yet", {}, prior},
      {"faster, not yet enough", {{enough / 2, prior / 1.5}}, prior},
      {"faster, enough", {{enough * 2, prior / 1.5}, {enough * 2, prior / 1.5}}, prior / 1.5},
      {"slower, enough", {{enough / 2, prior * 1.5}, {enough, prior * 1.5}}, prior * 1.5},
      {"too few steps to teach", {{DrawingPace::kLeastStepsLearnt / 2, prior * 1.5}}, prior},
      {"the latest count most",
       {{enough, prior * 1.5},
        {remembered, prior / 1.2},
        {remembered, prior / 1.2},
        {remembered, prior / 1.2},
        {remembered, prior / 1.2},
        {remembered, prior / 1.2}},
       prior / 1.2},
      {"never beyond the band", {{remembered, prior * 3.9}, {remembered, prior * 3.9}}, prior * DrawingPace::kBand},
      {"nor below it", {{remembered, prior / 3.9}, {remembered, prior / 3.9}}, prior / DrawingPace::kBand},
  };
  for (const auto& [what, drawn, expected] : cases) {
    SCOPED_TRACE(what);
    DrawingPace pace;
    for (const auto& [steps, per_step] : drawn) pace.Learn(steps, nanoseconds(steps, per_step));
    EXPECT_NEAR(pace.NanosecondsPerStep(), expected, expected * 0.01);
    EXPECT_EQ(pace.Backstop(0), DrawingPace::kLeastTime);
    EXPECT_EQ(pace.Backstop(1e9), nanoseconds(1e9, DrawingPace::kMargin * pace.NanosecondsPerStep()));
  }
}

// Whatever pictures came before, a picture is given up within about twice the time that its estimate allows at the
// machine's own pace, as the pictures that the measure reads truly show it, and none of those is given up: runs of
// drawings that end just within their backstops, far slower than their estimates, and of drawings far quicker than
// theirs, teach it neither way more than a part, from the start or after the machine's own pictures.
TEST(DrawingPaceTest, NoRunOfDrawingsTeachesAPaceThatTheMachineDoesNotHave) {
  const auto nanoseconds = [](double steps, double per_step) {
    return std::chrono::nanoseconds(static_cast<std::int64_t>(steps * per_step));
  };
  // A run of pictures that the measure reads truly, as the pack's: each within a factor of two of the machine's pace,
  // the quicker and the slower alike, of a few to a hundred million steps.
  const auto honest = [&](DrawingPace& pace, double per_step, int pictures) {
    for (int i = 0; i < pictures; ++i) {
      const double steps = 3e6 * (1 + i % 30);
      pace.Learn(steps, nanoseconds(steps, per_step * std::exp2(i % 5 * 0.5 - 1)));
    }
  };
  // A hostile backdrop of a million steps that ends in 1.5 s, just within its backstop; and one over-estimated, of
  // 150 million steps, that ends in 20 ms.
  const auto slow = [&](DrawingPace& pace, int pictures) {
    for (int i = 0; i < pictures; ++i) pace.Learn(1e6, std::chrono::milliseconds(1'500));
  };
  const auto quick = [&](DrawingPace& pace, int pictures) {
    for (int i = 0; i < pictures; ++i) pace.Learn(150e6, std::chrono::milliseconds(20));
  };
  const double prior = DrawingPace::kPriorNanosecondsPerStep;
  const struct {
    const char* what;
    // The machine's own pace, and what it draws.
    double per_step;
    std::function<void(DrawingPace&)> drawn;
  } cases[] = {
      {"slow pictures from the start", prior, [&](DrawingPace& pace) { slow(pace, 100); }},
      {"quick pictures from the start", prior, [&](DrawingPace& pace) { quick(pace, 100); }},
      {"both from the start", prior, [&](DrawingPace& pace) { quick(pace, 20), slow(pace, 100), quick(pace, 20); }},
      {"slow pictures after the machine's own", prior / 1.5,
       [&](DrawingPace& pace) { honest(pace, prior / 1.5, 200), slow(pace, 1'000); }},
      {"quick pictures after the machine's own", prior / 1.5,
       [&](DrawingPace& pace) { honest(pace, prior / 1.5, 200), quick(pace, 1'000); }},
      {"the machine's own among them", prior / 1.5,
       [&](DrawingPace& pace) {
         for (int i = 0; i < 10; ++i) honest(pace, prior / 1.5, 20), slow(pace, 100), quick(pace, 100);
       }},
      {"a slower machine's own, then both", prior * 1.8,
       [&](DrawingPace& pace) { honest(pace, prior * 1.8, 200), slow(pace, 500), quick(pace, 500); }},
  };
  for (const auto& [what, per_step, drawn] : cases) {
    SCOPED_TRACE(what);
    DrawingPace pace;
    drawn(pace);
    // As many steps as a backdrop at 4096 by 3072 pixels counts, as its pixels, and twice what the pack's costliest
    // counts there, whose honest backstop is well above the least, so that a pace taught too quick shows.
    for (const double steps : {12.6e6, 50e6}) {
      SCOPED_TRACE(steps);
      const double allowed = std::chrono::duration<double>(pace.Backstop(steps)).count();
      const double honestly = std::chrono::duration<double>(DrawingPace::BackstopAt(steps, per_step)).count();
      EXPECT_LE(allowed, 2 * honestly);
      // The machine's own costliest, at up to 2.7 times its pace, takes no more than two thirds of its backstop.
      EXPECT_GE(allowed, honestly / 2);
    }
  }
}

// A frame that may wait no longer shows a picture still being drawn blank, and the next frames show it once it is done.
TEST(PrintsTest, APictureNotDrawnInTimeHoldsNoFrameBackAndShowsOnceDrawn) {
  const auto shared = std::make_shared<Shared>();
  Prints prints(Prints::ReadProcessorClock, 0s);
  const Artwork slow = Inked("file:slow.svg", [shared] { shared->AwaitOpenAWhile(); });
  prints.BeginFrame({1000, 1000});
  const auto blank = prints.Exact(slow, {512, 512}, {64, 64});
  prints.EndFrame();
  EXPECT_FALSE(IsInked(*blank)) << "the frame waited for the picture";

  shared->Open();
  std::shared_ptr<const Bitmap> later;
  for (int frame = 0; frame < 20'000 && !(later && IsInked(*later)); ++frame) {
    prints.BeginFrame({1000, 1000});
    later = prints.Exact(slow, {512, 512}, {64, 64});
    prints.EndFrame();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(IsInked(*later));
  EXPECT_FALSE(IsInked(*blank)) << "a bitmap that a frame showed was drawn on";
  EXPECT_TRUE(prints.IsOpaque(slow));
}

// A drawing that never ends and holds all the room of the pictures drawn at once keeps no other picture of its screen
// waiting for room once its frame no longer waits for it, though it is not given up.
TEST(PrintsTest, APictureThatRunsOnPastItsFramesWaitKeepsNoOtherOfTheScreenBlank) {
  const auto hostile = std::make_shared<Shared>();
  // A clock that never runs, so that the drawing is never given up.
  Prints prints([](clockid_t) { return 0ns; }, 0s);
  const Artwork endless = Inked("file:endless.svg", [hostile] {
    const DrawingRoom room(DrawingRoom::kMostPixels);
    hostile->spinning = true;
    hostile->AwaitOpen();
  });
  const Artwork other = Inked("file:other.svg", [] { const DrawingRoom room(DrawingRoom::kMostPixels); });
  prints.BeginFrame({1000, 1000});
  prints.Exact(endless, {512, 512}, {64, 64});
  while (!hostile->spinning) std::this_thread::yield();
  std::shared_ptr<const Bitmap> shown = prints.Exact(other, {512, 512}, {64, 64});
  prints.EndFrame();
  for (int frame = 0; frame < 20'000 && !IsInked(*shown); ++frame) {
    prints.BeginFrame({1000, 1000});
    shown = prints.Exact(other, {512, 512}, {64, 64});
    prints.EndFrame();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(IsInked(*shown)) << "the other picture still waits for room";
  hostile->Open();
}

// Drawings go into the room of the pictures drawn at once in the order that they came: the screen's backdrop, which
// needs the room alone and waits for the pictures already drawing, is held back by no other that comes after it,
// though that one would have room beside those, nor by another backdrop that comes after it.
TEST(PrintsTest, PicturesGoIntoTheRoomInTheOrderThatTheyCame) {
  for (const std::size_t later : {DrawingRoom::kMostPixels / 4, 2 * DrawingRoom::kMostPixels}) {
    std::mutex mutex;
    std::vector<std::string> entered;
    const auto enter = [&](std::size_t pixels, std::string what) {
      const DrawingRoom room(pixels);
      const std::lock_guard lock(mutex);
      entered.push_back(std::move(what));
    };
    // Until so many wait, or one has gone in.
    const auto waiting = [&](std::size_t count) {
      while (DrawingRoom::Waiting() < count) {
        const std::lock_guard lock(mutex);
        if (!entered.empty()) return;
      }
    };
    std::thread backdrop;
    std::thread other;
    {
      const DrawingRoom drawing(DrawingRoom::kMostPixels / 4);
      backdrop = std::thread(enter, 2 * DrawingRoom::kMostPixels, "backdrop");
      waiting(1);
      other = std::thread(enter, later, "later");
      waiting(2);
    }
    backdrop.join();
    other.join();
    EXPECT_THAT(entered, testing::ElementsAre("backdrop", "later")) << later << " pixels";
  }
}

// One given up while it waits for room takes none, and goes at once, out of its turn.
TEST(PrintsTest, APictureGivenUpWhileItWaitsForRoomGoesAtOnce) {
  const auto threads = std::make_shared<DrawingThreads>();
  std::atomic<bool> entered = false;
  const DrawingRoom drawing(2 * DrawingRoom::kMostPixels);
  std::thread waiter([&] {
    const DrawingThreads::Member member(threads);
    const DrawingRoom room(DrawingRoom::kMostPixels);
    entered = true;
  });
  while (DrawingRoom::Waiting() < 1) std::this_thread::yield();
  threads->GiveUp();
  waiter.join();
  EXPECT_TRUE(entered);
}

// As the window closes, the large pictures still being drawn are left behind and given up, and keep their standing
// until they end with the program: one that gave way would hold the end of the program back until the scheduler gave
// it a turn, seconds on a busy machine.
TEST(PrintsTest, ADrawingLeftBehindAsTheWindowClosesIsGivenUpAndKeepsItsStanding) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  const auto shared = std::make_shared<Shared>();
  {
    Prints prints;
    prints.BeginFrame({1000, 1000});
    const auto print = prints.Exact(Inked("file:endless.svg", Endless(shared)), {512, 512}, {64, 64});
    while (!shared->spinning) std::this_thread::yield();
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    prints.EndFrame();
    EXPECT_FALSE(IsInked(*print));
    EXPECT_TRUE(shared->threads.lock()->given_up());
    EXPECT_EQ(sched_getscheduler(shared->thread), sched_getscheduler(0));
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(shared->thread.load())), getpriority(PRIO_PROCESS, 0));
    shared->stop = true;
  }
  SDL_FlushEvent(SDL_QUIT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Where no other thread is to be had, as for a user who may start no more, a picture is drawn on the thread at hand,
// which keeps its name and its standing even where the drawing is given up as it draws.
TEST(PrintsTest, APictureIsDrawnOnTheThreadAtHandWhereNoOtherIsToBeHad) {
  const std::string answer = WhereNoThreadIsToBeHad([] {
    char before[16] = {};
    pthread_getname_np(pthread_self(), before, sizeof before);
    Prints prints;
    prints.BeginFrame({100, 100});
    const auto drawn = prints.Exact(Inked("file:picture.svg", [] {}), kSize, {1, 1});
    prints.Exact(Inked("file:given-up.svg", [] { DrawingThreads::OfThisThread()->GiveUp(); }), kSize, {1, 1});
    prints.EndFrame();
    char after[16] = {};
    pthread_getname_np(pthread_self(), after, sizeof after);
    return Concat(
        IsInked(*drawn) ? "drawn" : "blank", sched_getscheduler(0) == SCHED_OTHER ? ", standing" : ", gave way",
        getpriority(PRIO_PROCESS, 0) == 0 ? "" : ", nicer", std::string_view(before) == after ? "" : ", renamed");
  });
  EXPECT_EQ(answer, "drawn, standing");
}

}  // namespace
}  // namespace curio::desktop
