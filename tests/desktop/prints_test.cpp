#include "desktop/draw/prints.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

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
  clockid_t clock{};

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
};

bool IsInked(const Bitmap& bitmap) { return !bitmap.empty() && bitmap.Row(7)[7] == kInk; }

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

TEST(PrintsTest, ADrawingGivenUpSoonTakesNextToNothingOfTheProcessor) {
  const auto shared = std::make_shared<Shared>();
  // Past the limit as soon as the drawing has begun its endless work.
  Prints prints([shared](clockid_t clock) {
    const bool later = shared->reads++ > 0;
    return Prints::ReadProcessorClock(clock) + (later && shared->spinning ? 1h : 0h);
  });
  const auto endless = [shared] {
    pthread_getcpuclockid(pthread_self(), &shared->clock);
    shared->spinning = true;
    while (!shared->stop) {
    }
  };
  testing::internal::CaptureStderr();
  prints.BeginFrame({100, 100});
  const auto print = prints.Exact(Inked("file:endless.svg", endless), kSize, {1, 1});
  prints.EndFrame();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("endless.svg takes too long to draw"));
  EXPECT_FALSE(IsInked(*print));

  bool resting = false;
  for (int look = 0; look < 120 && !resting; ++look) {
    const auto before = Prints::ReadProcessorClock(shared->clock);
    std::this_thread::sleep_for(500ms);
    resting = Prints::ReadProcessorClock(shared->clock) - before < 50ms;
  }
  EXPECT_TRUE(resting) << "the drawing still takes the processor";
  shared->stop = true;

  // Others are drawn as before.
  prints.BeginFrame({100, 100});
  EXPECT_TRUE(IsInked(*prints.Exact(Inked("file:other.svg", [] {}), kSize, {1, 1})));
  prints.EndFrame();
}

}  // namespace
}  // namespace curio::desktop
