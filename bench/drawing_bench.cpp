// What a picture given up still takes of a machine whose every processor is wanted, how long a frame waits for
// pictures that never end, what share of the time after which a drawing is given up the pack's costliest picture
// takes, and what a costly picture takes in all until it is given up: ratios and limits, as a busy machine moves the
// times themselves.

#include <pthread.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "base/text.h"
#include "desktop/draw/drawing_pace.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/picture_file.h"
#include "desktop/draw/prints.h"
#include "limit.h"
#include "storage/picture/bounds.h"
#include "storage/picture/measure.h"
#include "storage/picture/svg_reading.h"
#include "storage/picture/tree_walk.h"

namespace curio::bench {
namespace {

using namespace std::chrono_literals;

std::string Repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// A given-up drawing has at most this share of the processor time that each of the busy threads beside it has, on the
// average: a tenth, where one that did not give way would have as much as they.
constexpr double kMostShareOfBusy = 0.1;
constexpr auto kBusyFor = 1s;
// A frame over pictures that never end is shown in this many times the wait that it is allowed, at most.
constexpr double kMostOverWait = 1.5;
// Every picture of the pack is drawn at the largest backdrop of each device, and the costliest at each size by its
// processor time draws in at most this share of its backstop, with the pace learnt from them all; and so does it on a
// machine `kSlowerMachine` times slower per core, whose pace is as much slower.
constexpr int kBackdrops[][2] = {{1440, 1080}, {2048, 1536}, {2133, 1600}, {2340, 1755}, {2436, 1827}, {4096, 3072}};
constexpr double kMostShareOfBackstop = 1.0 / 3;
constexpr double kSlowerMachine = 3;
// The pictures that take longer tell how far a step's cost strays from the pace: those that take at least this share
// of the costliest's time, each within this factor of it, both ways, as the estimate is within a factor of two of the
// drawing. A drawing of a tenth of a second can take half as long again when the machine is busy.
constexpr double kCostlyShare = 0.5;
constexpr double kMostOffThePace = 2;
// A picture whose estimate says that it draws for 10 s or more, round-joined strokes as wide as a third of the picture
// turning back on themselves, given up at the least backstop, as one that its measure under-estimates would be, takes
// at most this much processor time in all, what it drew after it was given up with it.
constexpr double kCostlyNanoseconds = 10e9;
constexpr double kMostSecondsOfCostly = 2;

double SecondsOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Every processor busy with a thread of its own, and a drawing given up spinning beside them.
void GivenUpDrawingBesideBusyThreads(benchmark::State& state) {
  for (auto _ : state) {
    std::atomic<bool> stop = false;
    const auto spin = [&] {
      while (!stop) {
      }
    };
    const auto threads = std::make_shared<desktop::DrawingThreads>();
    threads->GiveUp();
    std::thread drawing([&] {
      const desktop::DrawingThreads::Member member(threads);
      spin();
    });
    // Twice as many as the processors, so that none is ever left idle by them.
    std::vector<std::thread> busy;
    for (unsigned i = 0; i < 2 * std::max(1u, std::thread::hardware_concurrency()); ++i) busy.emplace_back(spin);
    const auto spent = [&] {
      std::vector<double> seconds;
      for (std::thread& thread : busy) {
        clockid_t clock{};
        pthread_getcpuclockid(thread.native_handle(), &clock);
        seconds.push_back(SecondsOf(clock));
      }
      clockid_t clock{};
      pthread_getcpuclockid(drawing.native_handle(), &clock);
      seconds.push_back(SecondsOf(clock));
      return seconds;
    };
    const std::vector<double> before = spent();
    std::this_thread::sleep_for(kBusyFor);
    const std::vector<double> after = spent();
    stop = true;
    drawing.join();
    for (std::thread& thread : busy) thread.join();
    const double drawn = after.back() - before.back();
    double worked = 0;
    for (std::size_t i = 0; i < busy.size(); ++i) worked += (after[i] - before[i]) / static_cast<double>(busy.size());
    LimitCount(state, "drawing_of_busy", worked > 0 ? drawn / worked : 1, kMostShareOfBusy);
  }
}
BENCHMARK(GivenUpDrawingBesideBusyThreads)->Iterations(1)->Unit(benchmark::kMillisecond);

// Small pictures, which a frame waits for at once, and large ones, which it waits for at its end, whose drawings wait
// for ever, in a window's frame: it waits for them all together.
void FrameOverPicturesThatNeverEnd(benchmark::State& state) {
  constexpr int kPictures = 6;
  const auto release = std::make_shared<std::atomic<bool>>(false);
  desktop::Prints prints(desktop::Prints::ReadProcessorClock, desktop::Prints::kLongestWait);
  std::vector<desktop::Artwork> endless;
  for (int i = 0; i < kPictures; ++i) {
    endless.push_back({Concat("file:endless", i, ".svg"), Rect{0, 0, 8, 8},
                       [release](desktop::PixelSize size, Vec2) {
                         while (!*release) std::this_thread::sleep_for(1ms);
                         return desktop::Bitmap(size);
                       },
                       true});
  }
  double longest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    prints.BeginFrame({1000, 1000});
    for (int i = 0; i < kPictures; ++i) {
      const int side = i % 2 == 0 ? 128 : 512;
      prints.Exact(endless[i], {side, side}, {side / 8.0, side / 8.0});
    }
    prints.EndFrame();
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  *release = true;
  const double allowed = std::chrono::duration<double>(desktop::Prints::kLongestWait).count();
  LimitCount(state, "frame_of_wait", longest / allowed, kMostOverWait);
}
BENCHMARK(FrameOverPicturesThatNeverEnd)->Iterations(3)->Unit(benchmark::kMillisecond);

// What drawing a picture of the pack at a size took.
struct PackDrawing {
  int index = 0;
  double steps = 0;
  double seconds = 0;
  bool refused = false;
};

// Draws the picture as the painter draws it, in bands on threads or by a copy of the program, its measure at that size
// with it, and counts the processor time of its threads and copy.
PackDrawing DrawPicture(const std::string& file, const storage::PictureFile& read, desktop::PixelSize size) {
  PackDrawing drawn;
  Picture picture{Picture::Kind::kSvg, file, read.size};
  picture.document = read.document;
  const auto threads = std::make_shared<desktop::DrawingThreads>();
  std::thread([&] {
    const desktop::DrawingThreads::Member member(threads);
    const PictureCost cost =
        storage::MeasureWhenDrawnLarger(file, read)({1.0 * size.width, 1.0 * size.height}, {0, 0, 1, 1});
    drawn.refused = !cost.too_costly.empty();
    if (drawn.refused) return;
    drawn.steps = desktop::DrawingPace::StepsOfDrawing(cost.steps, 1.0 * size.width * size.height);
    benchmark::DoNotOptimize(
        desktop::LoadPictureFile(picture, size, {0, 0, 1, 1}, cost.edges, cost.steps, cost.shapes.get()));
  }).join();
  drawn.seconds = std::chrono::duration<double>(threads->DrawnInAll()).count();
  return drawn;
}

// Every picture of the pack drawn at each device's largest backdrop, each measured by the processor time of its own
// threads and copy. A program draws one large picture at a time, as the room of pictures drawn at once holds no more;
// so they are drawn by a few copies of this program side by side, each of its share in turn, which hand what each took
// back. The pace is learnt from them all as the prints learn it.
void EveryPictureOfThePack(benchmark::State& state) {
  const std::filesystem::path assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  const int sizes = static_cast<int>(std::size(kBackdrops));
  const int count = static_cast<int>(files.size()) * sizes;
  const int copies = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 3));
  std::vector<PackDrawing> drawings(count);
  for (auto _ : state) {
    std::vector<std::pair<pid_t, int>> started;
    for (int copy = 0; copy < copies; ++copy) {
      int ends[2];
      if (pipe(ends) != 0) break;
      const pid_t process = fork();
      if (process == 0) {
        close(ends[0]);
        // What a process pays once as it begins to draw, its first copy of the program started and its memory first
        // taken, is not laid to whichever picture comes first: each copy draws its first picture once uncounted.
        bool begun = false;
        for (int i = copy; i < count; i += copies) {
          const std::string file = files[i / sizes].string();
          const storage::PictureFile read = storage::ReadSvg(storage::SourceFile(file));
          PackDrawing drawn{.index = i, .refused = true};
          if (read.too_costly.empty()) {
            const desktop::PixelSize size{kBackdrops[i % sizes][0], kBackdrops[i % sizes][1]};
            if (!begun) DrawPicture(file, read, size);
            begun = true;
            drawn = DrawPicture(file, read, size);
            drawn.index = i;
          }
          if (write(ends[1], &drawn, sizeof drawn) != sizeof drawn) _exit(1);
        }
        _exit(0);
      }
      close(ends[1]);
      if (process > 0) started.emplace_back(process, ends[0]);
    }
    int told = 0;
    for (const auto& [process, end] : started) {
      PackDrawing drawn;
      while (read(end, &drawn, sizeof drawn) == sizeof drawn) {
        if (drawn.index >= 0 && drawn.index < count) drawings[drawn.index] = drawn;
        ++told;
      }
      close(end);
      waitpid(process, nullptr, 0);
    }
    if (told != count) {
      state.SkipWithError("a copy drawing the pack's pictures ended before it had drawn them all");
      return;
    }
  }
  desktop::DrawingPace pace;
  for (const PackDrawing& drawn : drawings) {
    if (!drawn.refused)
      pace.Learn(drawn.steps, std::chrono::nanoseconds(static_cast<std::int64_t>(drawn.seconds * 1e9)));
  }
  const double pace_here = pace.NanosecondsPerStep();
  const auto share = [&](const PackDrawing& drawn, double slower) {
    return slower * drawn.seconds /
           std::chrono::duration<double>(desktop::DrawingPace::BackstopAt(drawn.steps, slower * pace_here)).count();
  };
  // The costliest at each size, and the one nearest its backstop on the slower machine.
  std::vector<const PackDrawing*> costliest(sizes, nullptr);
  const PackDrawing* slowest = nullptr;
  int refused = 0;
  for (const PackDrawing& drawn : drawings) {
    refused += drawn.refused ? 1 : 0;
    if (drawn.refused) continue;
    const PackDrawing*& at_size = costliest[drawn.index % sizes];
    if (!at_size || drawn.seconds > at_size->seconds) at_size = &drawn;
    if (!slowest || share(drawn, kSlowerMachine) > share(*slowest, kSlowerMachine)) slowest = &drawn;
  }
  if (std::find(costliest.begin(), costliest.end(), nullptr) != costliest.end()) {
    state.SkipWithError("a size at which no picture of the pack was drawn");
    return;
  }
  const double costliest_seconds = (*std::max_element(costliest.begin(), costliest.end(), [](auto* a, auto* b) {
                                     return a->seconds < b->seconds;
                                   }))->seconds;
  const double costly_seconds = kCostlyShare * costliest_seconds;
  const auto costly = [&](const PackDrawing& drawn) { return !drawn.refused && drawn.seconds >= costly_seconds; };
  // What a step of the costly pictures takes, against the pace.
  double least_of_pace = 1e9;
  double most_of_pace = 0;
  int costly_count = 0;
  for (const PackDrawing& drawn : drawings) {
    if (!costly(drawn)) continue;
    ++costly_count;
    least_of_pace = std::min(least_of_pace, drawn.seconds / drawn.steps * 1e9 / pace_here);
    most_of_pace = std::max(most_of_pace, drawn.seconds / drawn.steps * 1e9 / pace_here);
  }
  const auto tell = [&](const char* what, const PackDrawing& drawn) {
    std::printf("%s: %s at %dx%d, %.3f s of processor, %.3g steps, %.1f ns a step, backstop %.3f s, %.3f of it\n", what,
                std::filesystem::relative(files[drawn.index / sizes], assets).c_str(),
                kBackdrops[drawn.index % sizes][0], kBackdrops[drawn.index % sizes][1], drawn.seconds, drawn.steps,
                drawn.seconds / drawn.steps * 1e9,
                std::chrono::duration<double>(desktop::DrawingPace::BackstopAt(drawn.steps, pace_here)).count(),
                share(drawn, 1));
  };
  double most_share = 0;
  double most_share_when_slower = 0;
  for (const PackDrawing* drawn : costliest) {
    tell("costliest", *drawn);
    most_share = std::max(most_share, share(*drawn, 1));
    most_share_when_slower = std::max(most_share_when_slower, share(*drawn, kSlowerMachine));
  }
  tell("nearest its backstop", *slowest);
  // Each picture's step against the pace at each size, where it takes long enough to tell.
  for (std::size_t file = 0; file < files.size(); ++file) {
    std::string line;
    for (int size = 0; size < sizes; ++size) {
      const PackDrawing& drawn = drawings[file * sizes + size];
      line += drawn.refused ? "  refused" : Concat("  ", static_cast<int>(drawn.seconds * 1000), " ms");
      if (costly(drawn)) {
        line += Concat(" ", std::lround(drawn.seconds / drawn.steps * 1e9 / pace_here * 100), "%");
      }
    }
    std::printf("%-60s%s\n", std::filesystem::relative(files[file], assets).c_str(), line.c_str());
  }
  std::printf("pace %.1f ns a step; a step of the %d drawings of %.2f s or more takes %.2f to %.2f times it\n",
              pace_here, costly_count, costly_seconds, least_of_pace, most_of_pace);
  state.counters["drawings"] = count;
  state.counters["refused"] = refused;
  state.counters["ns_per_step"] = pace_here;
  state.counters["costliest_s"] = costliest_seconds;
  state.counters["costly"] = costly_count;
  state.counters["nearest_share"] = share(*slowest, kSlowerMachine);
  LimitCount(state, "slowest_of_pace", most_of_pace, kMostOffThePace);
  LimitCount(state, "pace_of_quickest", least_of_pace > 0 ? 1 / least_of_pace : HUGE_VAL, kMostOffThePace);
  LimitCount(state, "share_of_backstop", most_share, kMostShareOfBackstop);
  LimitCount(state, "share_when_slower", most_share_when_slower, kMostShareOfBackstop);
}
BENCHMARK(EveryPictureOfThePack)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// A costly picture drawn as the painter draws it, in bands on threads at the size of a wide window's backdrop, with the
// least backstop, until it is given up.
void CostlyPictureUntilGivenUp(benchmark::State& state) {
  const std::string file =
      (std::filesystem::temp_directory_path() / Concat("curio-costly-", getpid(), ".svg")).string();
  std::string turns;
  for (int turn = 0; turn < 2'400; ++turn) turns += " l8 0 l-8 0";
  const desktop::PixelSize size{1440, 1080};
  // As many of them as its estimate says take seconds to draw.
  int strokes = 1;
  storage::picture::Measured measured;
  std::shared_ptr<const svg::Document> document;
  for (; strokes < 1'000; strokes *= 2) {
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'>"
                        << Repeated(Concat("<path fill='none' stroke='#000' stroke-width='256' "
                                           "stroke-linejoin='round' d='M500 300",
                                           turns, "'/>"),
                                    strokes)
                        << "</svg>";
    document = storage::picture::ReadSvgDocument(storage::SourceFile(file)).document;
    if (!document) break;
    measured =
        storage::picture::Measure(*document, file, {1.0 * size.width, 1.0 * size.height}, {0, 0, 1, 1}, HUGE_VAL, "");
    if (measured.cost.steps * storage::picture::kNanosecondsPerStep > kCostlyNanoseconds) break;
  }
  Picture picture{Picture::Kind::kSvg, file};
  picture.document = document;
  double seconds = 0;
  for (auto _ : state) {
    const auto threads = std::make_shared<desktop::DrawingThreads>(desktop::Prints::ReadProcessorClock,
                                                                   desktop::DrawingPace::kLeastTime);
    const double before = SecondsWithCopies();
    std::thread([&] {
      const desktop::DrawingThreads::Member member(threads);
      benchmark::DoNotOptimize(
          desktop::LoadPictureFile(picture, size, {0, 0, 1, 1}, measured.cost.edges, measured.cost.steps));
    }).join();
    seconds = SecondsWithCopies() - before;
  }
  std::filesystem::remove(file);
  state.counters["strokes"] = strokes;
  LimitCount(
      state, "seconds_in_all",
      document && measured.cost.steps * storage::picture::kNanosecondsPerStep > kCostlyNanoseconds ? seconds : 1e9,
      kMostSecondsOfCostly);
}
BENCHMARK(CostlyPictureUntilGivenUp)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curio::bench
