#include "desktop/draw/painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "base/text.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/font_metrics.h"
#include "desktop/draw/picture_file.h"
#include "desktop/draw/rasterizer.h"
#include "desktop/draw/viewport.h"
#include "desktop/snapshot.h"
#include "desktop/without_threads.h"
#include "storage/asset_folder.h"
#include "storage/picture/svg_reading.h"

namespace curio::desktop {
namespace {

constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kBlue = 0xff0000ff;
constexpr Pixel kHalfWhite = 0xff808080;

class PainterTest : public testing::Test, public PictureSource {
 protected:
  PainterTest() {
    std::filesystem::create_directories(folder);
    AddSvg("white", "<rect width='20' height='20' fill='#fff'/>");
    AddSvg("red_blue", "<rect width='10' height='20' fill='#f00'/><rect x='10' width='10' height='20' fill='#00f'/>");
    AddSvg("red_over_blue",
           "<rect width='20' height='10' fill='#f00'/><rect y='10' width='20' height='10' fill='#00f'/>");
    AddSvg("frame", "<rect width='20' height='20' fill='#f00'/><rect x='5' y='5' width='10' height='10' fill='#00f'/>");
    AddSvg("disc", "<circle cx='10' cy='10' r='8' fill='#fff'/>");
    pictures["apple"] = {Picture::Kind::kGlyph, "🍎", {40, 40}};
  }
  ~PainterTest() override { std::filesystem::remove_all(folder); }

  const Picture* FindPicture(std::string_view resource) const override {
    const auto found = pictures.find(resource);
    return found == pictures.end() ? nullptr : &found->second;
  }

  void AddSvg(const std::string& name, const std::string& shapes) {
    pictures[name] = {Picture::Kind::kSvg, folder + name + ".svg", {20, 20}};
    std::ofstream(pictures[name].source) << "<svg stroke-width='3' width='20' height='20'>" << shapes << "</svg>";
    pictures[name].document = storage::picture::ReadSvgDocument(storage::SourceFile(pictures[name].source)).document;
  }

  DrawItem& Add(const decltype(DrawItem::content)& content) {
    return list.items.emplace_back(DrawItem{.content = content});
  }
  DrawItem& AddPicture(std::string_view name, Rect rect) { return Add(PictureDraw{.resource = name, .rect = rect}); }

  void Draw(PixelSize window = {100, 100}) { Rasterize(painter.Paint(list, window), canvas); }
  Pixel At(int x, int y) const { return canvas.Row(y)[x]; }

  std::map<Pixel, int> Colors(PixelBox box) const {
    std::map<Pixel, int> counts;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) ++counts[At(x, y)];
    }
    return counts;
  }

  const std::string folder = testing::TempDir() + "curio_painter_" + std::to_string(getpid()) + "/";
  std::map<std::string, Picture, std::less<>> pictures;
  Fonts fonts;
  Painter painter{*this, fonts};
  DrawList list{.screen = {100, 100}};
  Bitmap canvas;
};

TEST_F(PainterTest, WideWindowGetsBarsAndSharpPictures) {
  AddPicture("red_blue", {-50, 0, 200, 100});
  Draw({700, 500});
  EXPECT_EQ(At(99, 250), kBlack);
  EXPECT_EQ(At(100, 250), kRed);
  EXPECT_EQ(At(599, 499), kBlue);
  EXPECT_EQ(At(600, 250), kBlack);
  EXPECT_EQ(Viewport(list.screen, {700, 500}).ToScreen({350, 50}), (Vec2{50, 10}));

  list.items.clear();
  AddPicture("red_blue", {0, 0, 100, 100});
  Draw({700, 500});
  EXPECT_EQ(At(349, 250), kRed);
  EXPECT_EQ(At(350, 250), kBlue);
}

TEST_F(PainterTest, MirrorsTurnsCropsAndTints) {
  const Rect rect = Rect::Centered({20, 20});
  AddPicture("red_blue", rect).transform = Transform::Of({20, 20}, {-1, 1}, 0);
  AddPicture("red_blue", rect).transform = Transform::Of({60, 20}, {1, 1}, kPi / 2);
  AddPicture("white", rect).transform = Transform::Of({90, 20}, {0, 1}, 0);
  AddPicture("unknown", {0, 0, 100, 100});
  DrawItem& cropped = AddPicture("white", {0, 50, 100, 50});
  cropped.clip = Rect{10, 60, 10, 10};
  cropped.color = {0, 1, 0};
  cropped.alpha = 0.5;
  Draw();
  EXPECT_EQ(At(15, 20), kBlue);
  EXPECT_EQ(At(25, 20), kRed);
  EXPECT_EQ(At(60, 15), kRed);
  EXPECT_EQ(At(60, 25), kBlue);
  EXPECT_EQ(At(90, 20), kBlack);
  EXPECT_EQ(Colors({0, 50, 100, 100}), (std::map<Pixel, int>{{kBlack, 4900}, {0xff008000, 100}}));
}

// A screen is shown only with its backdrop, the picture that fills the window behind it: while that is being drawn, the
// painter holds its frames back, so that the window keeps the one shown, until it is drawn or for the longest hold,
// past which the screen is shown as it stands. A picture that fills only part of the window holds nothing back.
TEST_F(PainterTest, AFrameIsHeldBackWhileItsBackdropIsDrawnForTheLongestHoldAtMost) {
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
  };
  const auto gate = std::make_shared<Gate>();
  AddSvg("backdrop", "<rect width='20' height='20' fill='#f00'/>");
  pictures["backdrop"].cost_at = [gate](Size, const Rect&) {
    std::unique_lock lock(gate->mutex);
    gate->opened.wait(lock, [&] { return gate->open; });
    return PictureCost{};
  };
  const auto paint = [&](Painter& painter) {
    Rasterize(painter.Paint(list, {100, 100}), canvas);
    return painter.holds_back();
  };
  const auto room = [&](Rect backdrop) {
    list.items.clear();
    AddPicture("backdrop", backdrop);
    AddPicture("apple", {40, 40, 20, 20});
  };
  const std::chrono::milliseconds wait(100);
  Painter holding(*this, fonts, wait, std::chrono::hours(1));
  Painter showing(*this, fonts, wait, std::chrono::nanoseconds(0));

  room({0, 0, 50, 100});
  EXPECT_FALSE(paint(holding)) << "a picture that fills half the window is no backdrop";
  room({0, 0, 100, 100});
  EXPECT_TRUE(paint(holding));
  EXPECT_TRUE(paint(holding));
  EXPECT_FALSE(paint(showing));
  EXPECT_NE(At(50, 50), kBlack);
  EXPECT_EQ(At(80, 80), kBlack) << "past the longest hold, the screen is shown as it stands";

  {
    const std::lock_guard lock(gate->mutex);
    gate->open = true;
  }
  gate->opened.notify_all();
  // Bounded only so that a fault fails the test rather than hangs it.
  for (int frame = 0; frame < 20'000 && paint(holding); ++frame)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(holding.holds_back());
  EXPECT_NE(At(50, 50), kBlack);
  EXPECT_EQ(At(80, 80), kRed);
}

// A file that would cost too much to draw, as the pack's index tells, is never drawn, and covers nothing.
TEST_F(PainterTest, APictureLeftBlankIsShownAsNothingAtItsSize) {
  AddPicture("red_blue", {0, 0, 100, 100});
  pictures["white"].blank = true;
  AddPicture("white", {0, 0, 50, 100});
  Draw();
  EXPECT_EQ(At(25, 50), kRed);
  EXPECT_EQ(At(75, 50), kBlue);
}

// A file drawn larger than it declares is measured again at the size that it is drawn; one that would then cost too
// much is never drawn at that size, and is told once.
TEST_F(PainterTest, APictureTooCostlyAtTheSizeThatItIsDrawnIsShownAsNothing) {
  // A file of its own in each run of the test, as the game tells each file once.
  static int runs = 0;
  const std::string name = Concat("costly", ++runs);
  AddSvg(name, "<rect width='10' height='20' fill='#f00'/><rect x='10' width='10' height='20' fill='#00f'/>");
  std::vector<Size> measured;
  pictures[name].cost_at = [&](Size drawn, const Rect&) {
    measured.push_back(drawn);
    return PictureCost{drawn.w > 60 ? "costly.svg:1: too costly at that size" : ""};
  };
  testing::internal::CaptureStderr();
  AddPicture(name, {0, 0, 50, 100});
  Draw();
  EXPECT_EQ(At(10, 50), kRed);
  list.items.clear();
  AddPicture(name, {0, 0, 100, 100});
  Draw();
  EXPECT_EQ(At(10, 50), kBlack);
  EXPECT_EQ(At(90, 50), kBlack);
  list.items.clear();
  AddPicture(name, {0, 0, 100, 50});
  Draw();
  EXPECT_EQ(At(10, 25), kBlack);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "curio: costly.svg:1: too costly at that size\n");
  EXPECT_EQ(measured, (std::vector<Size>{{50, 100}, {100, 100}, {100, 50}}));
}

// A PNG file that the image library cannot read, whose chunks are broken, is shown as nothing, and told once with its
// file, where the library told only its own words.
TEST_F(PainterTest, APngThatTheImageLibraryCannotReadIsShownAsNothingAndToldWithItsFile) {
  static int runs = 0;
  const std::string name = Concat("broken", ++runs);
  pictures[name] = {Picture::Kind::kPng, folder + name + ".png", {20, 20}};
  std::ofstream(pictures[name].source, std::ios::binary)
      << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x14\0\0\0\x14\x08\x06\0\0\0broken", 35);
  testing::internal::CaptureStderr();
  for (const Rect& rect : {Rect{0, 0, 100, 100}, Rect{0, 0, 50, 50}}) {
    list.items.clear();
    AddPicture("red_blue", {0, 0, 100, 100});
    AddPicture(name, rect);
    Draw();
    EXPECT_EQ(At(25, 25), kRed);
    EXPECT_EQ(At(75, 75), kBlue);
  }
  const std::string told = testing::internal::GetCapturedStderr();
  const std::string ours = Concat("curio: ", pictures[name].source, ": the image library cannot read it (");
  EXPECT_NE(told.find(ours), std::string::npos) << told;
  EXPECT_EQ(told.find(ours), told.rfind(ours)) << told;
  EXPECT_NE(told.find("), and it is left blank\n"), std::string::npos) << told;
}

// Each band of a large picture lays the edges of all its shapes as it is drawn: bands that would hold too many edges
// together are drawn fewer at a time, and the picture comes out the same. How many run at once is the plan's to say;
// the scheduler may only run fewer of them together than it allows.
TEST_F(PainterTest, APictureOfManyEdgesIsDrawnInFewerBandsAtOnceAndComesOutTheSame) {
  AddSvg("rings",
         "<linearGradient id='g' x2='0' y2='1'><stop offset='0' stop-color='#f00'/><stop offset='1' "
         "stop-color='#00f'/></linearGradient><rect width='20' height='20' fill='url(#g)'/><circle cx='10' cy='10' "
         "r='8' fill='none' stroke='#fff' stroke-linejoin='round'/><path d='M2 2 C20 0 0 20 18 18' fill='none' "
         "stroke='#0f0' stroke-width='1.5' stroke-linecap='round'/>");
  const PixelSize size{800, 800};
  const double items = static_cast<double>(pictures["rings"].document->items.size());
  const auto drawn = [&](double edges) {
    const auto threads = std::make_shared<DrawingThreads>();
    Bitmap bitmap;
    std::thread([&] {
      const DrawingThreads::Member member(threads);
      bitmap = LoadPictureFile(pictures["rings"], size, {0, 0, 1, 1}, edges);
    }).join();
    EXPECT_LE(threads->most_at_once(), PlanBands(size, size, items, edges, 0).at_once);
    return bitmap;
  };
  const Bitmap beside = drawn(0);
  const auto same = [&](const Bitmap& bitmap) {
    if (bitmap.size() != beside.size()) return false;
    for (int y = 0; y < bitmap.height(); ++y) {
      if (!std::equal(bitmap.Row(y), bitmap.Row(y) + bitmap.width(), beside.Row(y))) return false;
    }
    return true;
  };
  EXPECT_EQ(PlanBands(size, size, items, 0, 0), (BandPlan{4, 4}));
  for (const auto& [edges, most] : {std::pair{300'000.0, 3}, {500'000.0, 2}, {2'000'000.0, 1}}) {
    SCOPED_TRACE(edges);
    EXPECT_EQ(PlanBands(size, size, items, edges, 0), (BandPlan{4, most}));
    EXPECT_TRUE(same(drawn(edges)));
  }
}

// The copies of the program that this one has started and not yet let go of, ended or not.
std::vector<pid_t> Copies() {
  std::vector<pid_t> copies;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    // After the name, in parentheses, come the state and the parent's id.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    if (fields >> state >> parent && parent == getpid()) copies.push_back(std::stoi(entry.path().filename()));
  }
  return copies;
}

// A picture estimated to cost much is drawn by a copy of the program, which the picture library cannot keep going: one
// given up as its drawing gets under way, as the prints give it up, ends at once, and so does one that runs out of its
// time, and is gone as the drawing ends. Counted by the processor clocks of the drawing's thread and of the copy, what
// either draws after that is far below a tenth of a second, however busy the machine; and what the copy draws is what
// the program draws itself.
TEST_F(PainterTest, ACostlyPictureGivenUpOrOutOfItsTimeStopsAtOnce) {
  std::string pile;
  for (int rect = 0; rect < 150; ++rect) pile += "<rect width='20' height='20' fill='#f00'/>";
  pile += "<circle cx='10' cy='10' r='6' fill='#00f'/>";
  AddSvg("pile", pile);
  // The thread that waits for the copy keeps its standing, as it takes no processor, and one that gave way would be
  // slow to end.
  int policy = SCHED_OTHER;
  const auto draw = [&](const std::shared_ptr<DrawingThreads>& threads, double steps) {
    Bitmap drawn;
    std::thread([&] {
      const DrawingThreads::Member member(threads);
      drawn = LoadPictureFile(pictures["pile"], {800, 600}, {0.25, 0, 0.75, 1}, 0, steps);
      policy = sched_getscheduler(0);
    }).join();
    return drawn;
  };
  const auto whole_threads = std::make_shared<DrawingThreads>();
  const Bitmap by_a_copy = draw(whole_threads, 1e9);
  const std::chrono::nanoseconds whole = whole_threads->DrawnInAll();
  const Bitmap here = draw(std::make_shared<DrawingThreads>(), 0);
  ASSERT_EQ(by_a_copy.size(), (PixelSize{800, 600}));
  ASSERT_EQ(here.size(), by_a_copy.size());
  for (int y = 0; y < here.height(); ++y) {
    ASSERT_TRUE(std::equal(here.Row(y), here.Row(y) + here.width(), by_a_copy.Row(y))) << "row " << y;
  }
  EXPECT_NE(here.Row(300)[266], here.Row(10)[10]) << "the circle is drawn in the part shown";

  const struct {
    const char* what;
    // Given up once the copy has drawn this share of the whole, or given this share of it as its time.
    double given_up_at;
    double time;
  } cases[] = {{"given up", 0.25, 0}, {"out of its time", 0, 0.5}};
  for (const auto& [what, given_up_at, time] : cases) {
    SCOPED_TRACE(what);
    std::chrono::nanoseconds drawn_at_stop = std::chrono::duration_cast<std::chrono::nanoseconds>(whole * time);
    const auto threads = std::make_shared<DrawingThreads>(DrawingThreads::ReadProcessorClock,
                                                          time > 0 ? drawn_at_stop : std::chrono::nanoseconds::max());
    // Given up by another thread once the copy has drawn its share, which its start does not count towards.
    std::atomic<bool> ended = false;
    std::thread prints([&] {
      while (given_up_at > 0 && !ended) {
        if (const std::chrono::nanoseconds drawn = threads->DrawnInAll(); drawn > whole * given_up_at) {
          drawn_at_stop = drawn;
          threads->GiveUp();
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    EXPECT_TRUE(draw(threads, 1e9).empty());
    ended = true;
    prints.join();
    EXPECT_TRUE(threads->given_up());
    EXPECT_TRUE(Copies().empty()) << "the copy is let go of as the drawing ends";
    EXPECT_EQ(policy, SCHED_OTHER);
    const std::chrono::nanoseconds after = threads->DrawnInAll() - drawn_at_stop;
    EXPECT_GE(after.count(), 0);
    EXPECT_LT(after, std::chrono::milliseconds(100))
        << "processor time drawn after the drawing was given up, of " << whole.count() << " ns";
  }
}

// The copy of the program whose processor clock that is, if any.
pid_t CopyOfClock(clockid_t clock) {
  for (const pid_t copy : Copies()) {
    clockid_t copys = 0;
    if (clock_getcpuclockid(copy, &copys) == 0 && copys == clock) return copy;
  }
  return 0;
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Whether the copy runs the program's own code, which names it first: before then, a sanitizer's start-up may take a
// signal for a fault of its own and end the copy with a status.
bool HasBegun(pid_t copy) {
  std::ifstream name(Concat("/proc/", copy, "/comm"));
  std::string line;
  return std::getline(name, line) && line == "curio-drawing";
}

// A copy that ends without its pixels but for its time is told with the file's name, once: one ended before it began
// has its picture drawn in the program; one that crashed, aborted or was killed by another once it had begun, as its
// drawing may fail in the program too, leaves it blank, as does one ended for its time, untold.
TEST_F(PainterTest, ACopyThatEndsWithoutItsPixelsButForItsTimeIsToldAndDrawnHere) {
  const Bitmap here = LoadPictureFile(pictures["frame"], {800, 600});
  ASSERT_EQ(here.size(), (PixelSize{800, 600}));
  enum class End { kDrawnHere, kLeftBlank, kOutOfTime };
  const struct {
    const char* what;
    int signal;
    // The copy is sent the signal as its clock is read for the first time, as it joins the drawing, or, from the
    // second on, once it has begun.
    int at_read;
    End end;
  } cases[] = {{"crashed", SIGSEGV, 2, End::kLeftBlank},
               {"aborted", SIGABRT, 2, End::kLeftBlank},
               {"killed by another, as for memory", SIGKILL, 2, End::kLeftBlank},
               {"ended before it began", SIGTERM, 1, End::kDrawnHere},
               {"out of its time", SIGXCPU, 2, End::kOutOfTime}};
  for (const auto& [what, signal, at_read, end] : cases) {
    SCOPED_TRACE(what);
    // A file of its own for each, as each file is told once.
    const std::string name = Concat("frame_", signal);
    pictures[name] = pictures["frame"];
    std::filesystem::copy_file(pictures["frame"].source, pictures[name].source = folder + name + ".svg");
    const std::string& file = pictures[name].source;
    // The clocks are read on every thread that draws, at once where the picture is drawn here in bands.
    std::mutex reading;
    std::map<clockid_t, int> reads;
    bool sent = false;
    const auto threads = std::make_shared<DrawingThreads>([&](clockid_t clock) {
      const std::lock_guard lock(reading);
      if (++reads[clock] >= at_read && !sent) {
        const pid_t copy = CopyOfClock(clock);
        if (copy != 0 && (at_read == 1 || HasBegun(copy))) sent = kill(copy, signal) == 0;
      }
      return DrawingThreads::ReadProcessorClock(clock);
    });
    const auto drawn = [&] {
      Bitmap bitmap;
      std::thread([&] {
        const DrawingThreads::Member member(threads);
        bitmap = LoadPictureFile(pictures[name], {800, 600}, {0, 0, 1, 1}, 0, 1e9);
      }).join();
      return bitmap;
    };
    testing::internal::CaptureStderr();
    const Bitmap bitmap = drawn();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sent);
    EXPECT_EQ(threads->given_up(), end == End::kOutOfTime);
    if (end == End::kOutOfTime) {
      EXPECT_TRUE(bitmap.empty());
      EXPECT_EQ(told, "");
      continue;
    }
    // Built with the address sanitizer, the copy takes a fault for its own: it reports it and ends with a status.
    const bool reported = kSanitized && signal == SIGSEGV;
    const std::string line = Concat("curio: ", file, ": the copy of the program that drew it ",
                                    reported ? "ended with status 1 and without its pixels"
                                             : Concat("was ended by signal ", signal, " (", strsignal(signal), ")"),
                                    end == End::kDrawnHere ? "; it is drawn here\n" : ", and it is left blank\n");
    if (reported) {
      EXPECT_THAT(told, testing::EndsWith("\n" + line));
    } else {
      EXPECT_EQ(told, line);
    }
    if (end == End::kLeftBlank) {
      EXPECT_TRUE(bitmap.empty());
      continue;
    }
    ASSERT_EQ(bitmap.size(), here.size());
    for (int y = 0; y < here.height(); ++y) {
      ASSERT_TRUE(std::equal(here.Row(y), here.Row(y) + here.width(), bitmap.Row(y))) << "row " << y;
    }
    // Told once: drawn so again, it is not told again.
    sent = false;
    reads.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(drawn().size(), here.size());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

// A drawing that fails in the program, as one whose pixels no memory can hold, leaves its picture blank and tells so
// once, and the program goes on.
TEST_F(PainterTest, ADrawingThatFailsLeavesItsPictureBlankAndTellsSoOnce) {
  const PixelSize size{1'000'000, 1'000'000};
  for (const int time : {1, 2}) {
    SCOPED_TRACE(time);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadPictureFile(pictures["disc"], size).empty());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, time == 1 ? Concat("curio: ", pictures["disc"].source,
                                       ": it could not be drawn at 1000000x1000000 (std::bad_alloc), and it is "
                                       "left blank\n")
                              : "");
  }
  EXPECT_EQ(LoadPictureFile(pictures["disc"], {100, 100}).Row(50)[50], kWhite);
}

// A picture of one colour throughout, as a dim over the screen, is drawn stretched at once, where another is drawn at
// its own proportions and resized, and comes out the same, whatever the stretch.
TEST_F(PainterTest, APictureOfOneColourThroughoutComesOutTheSameStretchedAsItIsDrawn) {
  const std::string dim = "<rect x='-2' y='-2' width='24' height='24' fill='#050816'/>";
  AddSvg("dim", dim);
  AddSvg("dim_twice", dim + dim);
  for (const PixelSize size : {PixelSize{1920, 1080}, PixelSize{31, 700}, PixelSize{3, 1}}) {
    SCOPED_TRACE(testing::Message() << size.width << 'x' << size.height);
    const Bitmap once = LoadPictureFile(pictures["dim"], size);
    const Bitmap resized = LoadPictureFile(pictures["dim_twice"], size);
    ASSERT_EQ(once.size(), size);
    ASSERT_EQ(resized.size(), size);
    EXPECT_EQ(once.Row(0)[0], 0xff050816u);
    for (int y = 0; y < size.height; ++y) {
      ASSERT_TRUE(std::equal(once.Row(y), once.Row(y) + size.width, resized.Row(y))) << "row " << y;
    }
  }
}

// A part of a picture, as a window shows of one far larger than it, is drawn as that part of the whole picture drawn at
// the same scale, whatever its proportions.
TEST_F(PainterTest, APartOfAPictureIsDrawnAsThatPartOfTheWhole) {
  AddSvg("spots",
         "<circle cx='5.3' cy='4.7' r='3.1' fill='#f00'/><circle cx='14.2' cy='15.6' r='4.4' fill='#00f' "
         "stroke='#0f0'/><rect x='2.5' y='12.25' width='5' height='6' fill='#ff0'/>");
  const Bitmap whole = LoadPictureFile(pictures["spots"], {400, 400});
  ASSERT_EQ(whole.size(), (PixelSize{400, 400}));
  const auto channels_apart = [](Pixel a, Pixel b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
      most = std::max(most, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
    return most;
  };
  for (const Rect& part :
       {Rect{0, 0.5, 1, 0.5}, Rect{0.25, 0, 0.75, 1}, Rect{0.5, 0.5, 0.5, 0.5}, Rect{0.1, 0.6, 0.3, 0.2}}) {
    SCOPED_TRACE(testing::Message() << part.x << ' ' << part.y << ' ' << part.w << ' ' << part.h);
    const PixelSize size{static_cast<int>(std::lround(400 * part.w)), static_cast<int>(std::lround(400 * part.h))};
    const int left = static_cast<int>(std::lround(400 * part.x));
    const int top = static_cast<int>(std::lround(400 * part.y));
    const Bitmap drawn = LoadPictureFile(pictures["spots"], size, part);
    ASSERT_EQ(drawn.size(), size);
    int differing = 0;
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x)
        differing += channels_apart(drawn.Row(y)[x], whole.Row(top + y)[left + x]) > 2;
    }
    EXPECT_EQ(differing, 0);
  }
}

// A view box or a size at the ends of what a double holds draws what it holds as SVG places it, at a bounded size, or
// is left blank and told so once.
TEST_F(PainterTest, ViewBoxesAsSmallAsCanBeDrawWhatTheyHold) {
  const struct {
    const char* what;
    const char* root;
    const char* shapes;
    // In the middle of its top left, top right, bottom left and bottom right quarters; none where it is left blank.
    std::optional<std::array<Pixel, 4>> sides;
  } cases[] = {
      // The view box, a line across the middle, or down it, is fitted there: what lies beyond it shows beyond it.
      {"a view box of no height", "width='1024' height='768' viewBox='0 0 1024 1e-306'",
       "<rect width='1024' height='768' fill='#f00'/>", std::array<Pixel, 4>{0, 0, kRed, kRed}},
      {"a view box of no width", "width='1024' height='768' viewBox='0 0 1e-306 64'",
       "<rect width='1024' height='768' fill='#f00'/>", std::array<Pixel, 4>{0, kRed, 0, kRed}},
      {"a size of no height", "width='24' height='1e-308'", "<rect width='24' height='768' fill='#f00'/>",
       std::nullopt},
      {"a tiny view box", "viewBox='0 0 3e-306 3e-306'", "<rect width='3e-306' height='1.5e-306' fill='#f00'/>",
       std::array<Pixel, 4>{kRed, kRed, 0, 0}},
  };
  int index = 0;
  for (const auto& [what, root, shapes, sides] : cases) {
    SCOPED_TRACE(what);
    // A file of its own for each, as each file is told once.
    const std::string file = Concat(folder, "tiny_", ++index, ".svg");
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' " << root << ">" << shapes << "</svg>";
    Picture picture{Picture::Kind::kSvg, file};
    picture.document = storage::picture::ReadSvgDocument(storage::SourceFile(file)).document;
    ASSERT_TRUE(picture.document);
    testing::internal::CaptureStderr();
    const Bitmap drawn = LoadPictureFile(picture, {300, 300});
    const std::string told = testing::internal::GetCapturedStderr();
    if (!sides) {
      EXPECT_TRUE(drawn.empty());
      EXPECT_EQ(told, Concat("curio: ", file, ": its view box cannot be drawn at 300x300, and it is left blank\n"));
      // Drawn by a part so thin that its height is nothing at all: told as well.
      const std::string part_file = Concat(folder, "tiny_part_", index, ".svg");
      std::filesystem::copy_file(file, part_file);
      picture.source = part_file;
      testing::internal::CaptureStderr();
      EXPECT_TRUE(LoadPictureFile(picture, {300, 150}, {0, 0, 1, 1e-20}).empty());
      EXPECT_EQ(testing::internal::GetCapturedStderr(),
                Concat("curio: ", part_file, ": its size cannot be drawn at 300x150, and it is left blank\n"));
      continue;
    }
    EXPECT_EQ(told, "");
    ASSERT_EQ(drawn.size(), (PixelSize{300, 300}));
    EXPECT_EQ((std::array<Pixel, 4>{drawn.Row(75)[75], drawn.Row(75)[225], drawn.Row(225)[75], drawn.Row(225)[225]}),
              *sides);
  }
}

TEST_F(PainterTest, ACopysPixelsComeOutTheSameWhetherOrNotItsMemoryMayBeRead) {
  const Picture& file = pictures["frame"];
  const Bitmap here = LoadPictureFile(file, {800, 600});
  ASSERT_EQ(here.size(), (PixelSize{800, 600}));
  for (const bool readable : {true, false}) {
    SCOPED_TRACE(readable ? "readable" : "not readable");
    Bitmap bitmap;
    bool forbidden = false;
    testing::internal::CaptureStderr();
    std::thread([&] {
      if (!readable) {
        // For this thread and those that it starts: reading another process's memory fails as forbidden.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_process_vm_readv, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
          return;
        }
        char byte = 0;
        const iovec local{&byte, 1};
        const iovec remote{&forbidden, 1};
        forbidden = process_vm_readv(getpid(), &local, 1, &remote, 1, 0) < 0 && errno == EPERM;
      }
      const DrawingThreads::Member member(std::make_shared<DrawingThreads>());
      bitmap = LoadPictureFile(file, {800, 600}, {0, 0, 1, 1}, 0, 1e9);
    }).join();
    // Drawn by the copy, not here again after a copy that ended without its pixels, which would be told.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(forbidden, !readable);
    ASSERT_EQ(bitmap.size(), here.size());
    for (int y = 0; y < here.height(); ++y) {
      ASSERT_TRUE(std::equal(here.Row(y), here.Row(y) + here.width(), bitmap.Row(y))) << "row " << y;
    }
  }
  EXPECT_TRUE(Copies().empty());
}

// With no thread nor process to be had, as a user who may start no more, a costly picture is drawn on the thread at
// hand, as it is drawn otherwise.
TEST_F(PainterTest, APictureIsDrawnOnTheThreadAtHandWhereNoOtherIsToBeHad) {
  const Picture& file = pictures["frame"];
  const Bitmap here = LoadPictureFile(file, {800, 800});
  ASSERT_EQ(here.size(), (PixelSize{800, 800}));
  const std::string drawn = WhereNoThreadIsToBeHad([&] {
    const Bitmap bitmap = LoadPictureFile(file, {800, 800}, {0, 0, 1, 1}, 0, 1e9);
    return bitmap.empty() ? "" : std::string(reinterpret_cast<const char*>(bitmap.Row(0)), bitmap.bytes());
  });
  ASSERT_EQ(drawn.size(), here.bytes()) << drawn.substr(0, 100);
  EXPECT_EQ(std::memcmp(drawn.data(), here.Row(0), here.bytes()), 0);
}

// Copies that draw at once are bounded, however many pictures are drawn together: one more waits until one has ended.
TEST_F(PainterTest, AtMostFourCopiesDrawAtOnce) {
  std::mutex mutex;
  std::condition_variable begun;
  int begins = 0;
  std::size_t most = 0;
  const auto clock = [&](clockid_t clock) {
    if (CopyOfClock(clock) != 0) {
      std::unique_lock lock(mutex);
      most = std::max(most, Copies().size());
      // The first four wait for each other, so that more would be seen if more were let in.
      if (++begins <= 4) {
        begun.notify_all();
        begun.wait_for(lock, std::chrono::seconds(20), [&] { return begins >= 4; });
      }
    }
    return DrawingThreads::ReadProcessorClock(clock);
  };
  std::vector<std::thread> drawings;
  std::vector<Bitmap> drawn(6);
  for (Bitmap& bitmap : drawn) {
    drawings.emplace_back([&] {
      const DrawingThreads::Member member(std::make_shared<DrawingThreads>(clock));
      bitmap = LoadPictureFile(pictures["disc"], {100, 100}, {0, 0, 1, 1}, 0, 1e9);
    });
  }
  for (std::thread& drawing : drawings) drawing.join();
  EXPECT_EQ(most, 4u);
  for (const Bitmap& bitmap : drawn) EXPECT_EQ(bitmap.size(), (PixelSize{100, 100}));
  EXPECT_TRUE(Copies().empty());
}

TEST_F(PainterTest, GradientSpansItsShapeInAnyUnits) {
  for (const std::string end : {"y2='1'", "y2='100%'", "y2='20' gradientUnits='userSpaceOnUse'"}) {
    AddSvg("dusk", "<linearGradient id='g' x2='0' " + end +
                       "><stop offset='0' stop-color='#000'/><stop offset='1' stop-color='#00f'/></linearGradient>"
                       "<rect width='20' height='20' fill='url(#g)'/>");
    EXPECT_NEAR(LoadPictureFile(pictures["dusk"], {100, 100}).Row(50)[50] & 0xff, 128, 4) << end;
  }
}

TEST_F(PainterTest, SoftEdgesHaveNoDarkFringe) {
  AddPicture("white", {0, 0, 100, 100});
  AddPicture("disc", Rect::Centered({20, 20})).transform = Transform::Of({50.3, 50.6}, {3.3, 1.7}, 0.4);
  Draw();
  EXPECT_EQ(Colors({0, 0, 100, 100}).size(), 1u);
}

TEST_F(PainterTest, TranslucentSlicesAndCellsShowNoSeams) {
  const std::vector<GridVertex> mesh = {{-9, -9, 0, 0},     {40.3, -5, 0.5, 0},     {120, -9, 1, 0},
                                        {-5, 50.5, 0, 1.3}, {55.5, 41.5, 0.5, 1.3}, {110, 60, 1, 1.3},
                                        {-9, 120, 0, 2.5},  {45, 130, 0.5, 2.5},    {120, 110, 1, 2.5}};
  const decltype(DrawItem::content) contents[] = {
      GridDraw{"white", 3, mesh},
      PictureDraw{.resource = "white", .rect = {-3.3, -2.7, 107.1, 105.9}, .border = Border{7, 7, 7, 7}}};
  for (const auto& content : contents) {
    list.items.clear();
    Add(content).alpha = 0.5;
    for (const double shift : {0.0, 0.37}) {
      list.items[0].transform.tx = shift;
      Draw({137, 137});
      EXPECT_EQ(Colors({0, 0, 137, 137}), (std::map<Pixel, int>{{kHalfWhite, 137 * 137}}));
    }
  }
}

TEST_F(PainterTest, NineSlicesKeepTheirRim) {
  Add(PictureDraw{.resource = "frame", .rect = {0, 0, 100, 60}, .border = Border{5, 5, 5, 5}});
  Draw({200, 200});
  EXPECT_EQ(Colors({0, 0, 200, 120}), (std::map<Pixel, int>{{kBlue, 180 * 100}, {kRed, 200 * 120 - 180 * 100}}));
}

// A grid of nine slices that stands as in the last frame is laid as it was; one that changed in any way, or came to be
// drawn in another's turn, is laid as a painter that never saw it before lays it.
TEST_F(PainterTest, NineSlicesChangedOrDrawnInAnothersTurnAreLaidAnew) {
  const auto slices = [](Rect rect, Border border) {
    return PictureDraw{.resource = "frame", .rect = rect, .border = border};
  };
  const auto settled = [&](Painter& painter) {
    Frame frame;
    for (int i = 0; i < 6; ++i) frame = painter.Paint(list, {100, 100});
    std::vector<std::pair<std::array<Corner, 4>, PixelSize>> laid;
    for (const Patch& patch : frame.patches) laid.emplace_back(patch.corners, patch.bitmap->size());
    return laid;
  };
  Add(slices({10, 10, 60, 40}, {5, 5, 5, 5}));
  Add(slices({20, 60, 50, 30}, {4, 4, 4, 4}));
  const std::function<void()> changes[] = {
      [&] {},
      [&] {
        list.items[1].content = slices({20, 60, 50, 30}, {6, 3, 6, 3});
      },
      [&] {
        list.items[1].transform = Transform::Of({3, 2}, {1, 1}, 0);
      },
      [&] {
        list.items[0].content = slices({10, 12, 66, 40}, {5, 5, 5, 5});
      },
      [&] {
        list.items[0].transform = Transform::Of({}, {1.5, 1.2}, 0);
      },
      [&] { list.items.erase(list.items.begin()); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    Painter fresh(*this, fonts);
    EXPECT_EQ(settled(painter), settled(fresh));
  }
}

TEST_F(PainterTest, GridRepeatsItsPicture) {
  const std::vector<GridVertex> strip = {{0, 0, 0, 0}, {100, 0, 1, 0}, {0, 80, 0, 2}, {100, 80, 1, 2}};
  Add(GridDraw{"red_over_blue", 2, strip});
  Draw();
  EXPECT_EQ((std::vector{At(50, 10), At(50, 30), At(50, 50), At(50, 70)}), (std::vector{kRed, kBlue, kRed, kBlue}));
}

// A tall cell repeats its picture many times; the two halves of the cell cut it into the same rows, leaving no hole.
TEST_F(PainterTest, RepeatingCellsLeaveNoHoleOnTheirDiagonal) {
  std::vector<GridVertex> mesh;
  for (const double y : {0.0, 600.0}) {
    for (const double x : {-460.0, -444.0, 444.0, 460.0}) mesh.push_back({x, y, (x + 460) / 920, y / 64});
  }
  list.screen = {1024, 768};
  DrawItem& item = Add(GridDraw{"white", 4, mesh});
  item.transform.tx = 512;
  item.transform.ty = 76;
  Draw({1024, 768});
  EXPECT_EQ(Colors({52, 76, 972, 676}), (std::map<Pixel, int>{{kWhite, 920 * 600}}));
}

TEST_F(PainterTest, ParticlesAddLight) {
  const std::vector<ParticleSprite> sparks(3, {.position = {50, 50}, .size = 40, .color = {1, 0, 0}});
  AddPicture("white", {0, 0, 100, 100}).color = {0, 0, 1};
  Add(ParticlesDraw{.particles = sparks});
  Draw();
  EXPECT_EQ(At(50, 50), kRed | kBlue);
  EXPECT_EQ(At(31, 31), kBlue);
}

TEST_F(PainterTest, TextFillsItsMeasuredWidthAtAnyScaleInsideItsOutline) {
  const double width = FontMetrics(*this, fonts).TextWidth("HIM 10", {.size = 20});
  const TextStyle style{.outline = 1, .outline_color = {0, 0, 1}};
  const std::vector<TextRun> runs = {{.text = "HIM 10", .origin = {10, 40}, .width = width, .color = {1, 0, 0}}};
  Add(TextDraw{&style, 20, runs});
  Draw({500, 500});
  const int end = WholePixels((10 + width) * 5);
  auto colors = Colors({0, 0, 500, 500});
  EXPECT_GT(colors[kRed], 2000);
  EXPECT_GT(colors[kBlue], 2000);
  EXPECT_TRUE(Colors({end - 12, 0, end, 500}).contains(kRed));
  EXPECT_EQ(Colors({end + 6, 0, 500, 500}).size(), 1u);
}

TEST_F(PainterTest, ZoomDrawsFewBitmapsAndEndsSharp) {
  AddPicture("apple", {0, 0, 40, 40});
  std::set<std::shared_ptr<const Bitmap>> bitmaps;
  for (int step = 0; step <= 100; ++step) {
    list.items[0].transform = Transform::Of({}, Vec2{1, 1} * (0.5 + step * 0.0175), 0);
    bitmaps.insert(painter.Paint(list, {100, 100}).patches.at(0).bitmap);
  }
  EXPECT_LE(bitmaps.size(), 5u);
  for (int frame = 0; frame < 5; ++frame) Draw();
  EXPECT_EQ(painter.Paint(list, {100, 100}).patches.at(0).bitmap->size(), (PixelSize{90, 90}));
  EXPECT_GT(At(45, 55) >> 16 & 0xff, 200u);
}

// A mist drifting a tenth of a pixel a frame is printed once, at its size in the window, and laid at whole pixels, so
// that the window changes only when its place does by a pixel; where its size is whole pixels, just as it would stand
// there.
TEST_F(PainterTest, APictureThatSlidesAtItsSizeIsPrintedOnceAndLaidAtWholePixels) {
  const PixelSize window{150, 150};
  // 45 by 15 pixels of the window, then 45.45 by 15.
  for (const double width : {30.0, 30.3}) {
    SCOPED_TRACE(width);
    list.items.clear();
    AddPicture("disc", {0, 0, width, 10});
    Painter sliding(*this, fonts);
    std::set<std::shared_ptr<const Bitmap>> bitmaps;
    Frame before;
    int changes = 0;
    for (int step = 0; step < 60; ++step) {
      list.items[0].transform = Transform::Of({10 + step * 0.07, 30 - step * 0.05}, {1, 1}, 0);
      Frame frame = sliding.Paint(list, window);
      const Patch& patch = frame.patches.at(0);
      bitmaps.insert(patch.bitmap);
      for (const Corner& corner : patch.corners) {
        EXPECT_EQ(corner.x, std::round(corner.x));
        EXPECT_EQ(corner.y, std::round(corner.y));
      }
      changes += frame != before;
      before = std::move(frame);
    }
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ((*bitmaps.begin())->size(), (PixelSize{45, 15}));
    // Moved by 6.2 and 4.4 pixels of the window.
    EXPECT_LE(changes, 12);
    if (width != 30) continue;
    Rasterize(before, canvas);
    Bitmap standing;
    Rasterize(painter.Paint(list, window), standing);
    for (int y = 0; y < window.height; ++y) {
      ASSERT_TRUE(std::equal(canvas.Row(y), canvas.Row(y) + window.width, standing.Row(y))) << y;
    }
  }
}

TEST_F(PainterTest, APictureFarLargerThanTheWindowIsPrintedOnlyWhereItShows) {
  // Twenty windows wide, with the edge between its halves in the middle of the window; once as it is, once mirrored.
  AddPicture("red_blue", {-950, 0, 2000, 50});
  AddPicture("red_blue", {-950, 0, 2000, 50}).transform = Transform::Of({100, 50}, {-1, 1}, 0);
  for (int frame = 0; frame < 5; ++frame) Draw();
  for (const Patch& patch : painter.Paint(list, {100, 100}).patches) {
    EXPECT_EQ(patch.bitmap->size(), (PixelSize{100, 50}));
  }
  EXPECT_EQ(At(49, 25), kRed);
  EXPECT_EQ(At(50, 25), kBlue);
  EXPECT_EQ(At(49, 75), kBlue);
  EXPECT_EQ(At(50, 75), kRed);
  EXPECT_EQ(Colors({0, 0, 100, 100}).size(), 2u);
}

TEST_F(PainterTest, ALargePictureIsDrawnInBandsThatMeetExactly) {
  const Bitmap drawn = LoadPictureFile(pictures["frame"], {800, 800});
  ASSERT_EQ(drawn.size(), (PixelSize{800, 800}));
  // The blue square's edges, and the edges of the bands at every 200 rows.
  for (const int y : {0, 199, 200, 399, 400, 401, 599, 600, 799}) {
    const bool inside = y >= 200 && y < 600;
    EXPECT_EQ(drawn.Row(y)[199], kRed) << y;
    EXPECT_EQ(drawn.Row(y)[200], inside ? kBlue : kRed) << y;
    EXPECT_EQ(drawn.Row(y)[599], inside ? kBlue : kRed) << y;
    EXPECT_EQ(drawn.Row(y)[600], kRed) << y;
  }
}

// A band lays only the shapes of the document that its cost tells reach its rows, whether drawn here or by a copy of
// the program; rows not told for as many shapes as the document holds, as of a file changed since it was measured,
// cull nothing.
TEST_F(PainterTest, ABandLaysOnlyTheShapesThatReachIt) {
  AddSvg("dusk_disc",
         "<linearGradient id='g' x2='0' y2='1'><stop offset='0' stop-color='#000'/><stop offset='1' "
         "stop-color='#00f'/></linearGradient><rect width='20' height='10' fill='url(#g)'/><circle cx='10' cy='15' "
         "r='4' fill='#f00'/>");
  const Picture& picture = pictures["dusk_disc"];
  ASSERT_EQ(picture.document->shapes.size(), 2u);
  const Bitmap every = LoadPictureFile(picture, {800, 800});
  ASSERT_EQ(every.size(), (PixelSize{800, 800}));
  ASSERT_EQ(every.Row(600)[400], kRed);
  const struct {
    const char* what;
    double disc_top, disc_bottom;
    bool one_more;
    bool disc_drawn;
  } cases[] = {{"where it draws", 11, 19, false, true},
               {"said to draw in the top rows", 0, 1, false, false},
               {"said so, of more shapes than the document's", 0, 1, true, true}};
  for (const auto& [what, disc_top, disc_bottom, one_more, disc_drawn] : cases) {
    for (const double steps : {0.0, 1e9}) {
      SCOPED_TRACE(Concat(what, steps > 0 ? ", by a copy" : ", here"));
      std::vector<ShapeRows> shapes{{.top = 0, .bottom = 10}, {.top = disc_top, .bottom = disc_bottom}};
      if (one_more) shapes.push_back({.top = 0, .bottom = 1});
      const Bitmap drawn = LoadPictureFile(picture, {800, 800}, {0, 0, 1, 1}, 0, steps, &shapes);
      ASSERT_EQ(drawn.size(), every.size());
      for (const int y : {0, 100, 199, 200, 399}) EXPECT_EQ(drawn.Row(y)[400], every.Row(y)[400]) << y;
      EXPECT_EQ(drawn.Row(600)[400], disc_drawn ? kRed : 0u);
      if (disc_drawn) {
        for (int y = 0; y < drawn.height(); ++y) {
          ASSERT_TRUE(std::equal(drawn.Row(y), drawn.Row(y) + drawn.width(), every.Row(y))) << "row " << y;
        }
      }
    }
  }
}

TEST_F(PainterTest, WhatAnOpaquePictureCoversIsNotDrawn) {
  AddPicture("red_blue", {0, 0, 100, 100});
  AddPicture("white", {0, 0, 100, 100});
  AddPicture("disc", {40, 40, 20, 20});
  Draw();
  EXPECT_EQ(painter.Paint(list, {100, 100}).patches.size(), 2u);
  Draw();
  EXPECT_EQ(At(10, 10), kWhite);
  EXPECT_EQ(At(90, 90), kWhite);

  // Nor does a translucent one hide anything, or one that leaves a strip of the window free.
  list.items[1].alpha = 0.5;
  EXPECT_EQ(painter.Paint(list, {100, 100}).patches.size(), 3u);
  list.items[1].alpha = 1;
  list.items[1].transform = Transform::Of({1, 0}, {1, 1}, 0);
  EXPECT_EQ(painter.Paint(list, {100, 100}).patches.size(), 3u);
  list.items[1] = list.items[2];
  EXPECT_EQ(painter.Paint(list, {100, 100}).patches.size(), 3u);
}

// The painter knows a name again by where it lies, from one frame to the next; one changed where it lies is looked up
// anew.
TEST_F(PainterTest, ANameChangedWhereItLiesIsDrawnAsTheNewOne) {
  std::string name = "white";
  const char* where = name.data();
  AddPicture(name, {0, 0, 100, 100});
  const auto shown = [&](const std::string& now) {
    name = now;
    EXPECT_EQ(name.data(), where);
    Draw();
    return Colors({0, 0, 100, 100});
  };
  EXPECT_EQ(shown("white"), (std::map<Pixel, int>{{kWhite, 10000}}));
  EXPECT_EQ(shown("white"), (std::map<Pixel, int>{{kWhite, 10000}}));
  EXPECT_EQ(shown("frame"), (std::map<Pixel, int>{{kRed, 7500}, {kBlue, 2500}}));
  EXPECT_EQ(shown("none!"), (std::map<Pixel, int>{{kBlack, 10000}}));
  EXPECT_EQ(shown("white"), (std::map<Pixel, int>{{kWhite, 10000}}));
}

TEST_F(PainterTest, SnapshotWritesWhatIsDrawn) {
  AddPicture("red_blue", {0, 0, 100, 100});
  Snapshot(*this).Save(list, folder + "new/shot.png", 2);
  Draw({200, 200});
  EXPECT_EQ(LoadPictureFile({Picture::Kind::kPng, folder + "new/shot.png"}, {200, 200}).Row(7)[100], At(100, 7));
}

// What a frame's bitmaps are once it is painted: shown, so that writing one fails there in a debug build.
TEST_F(PainterTest, NotesTheBitmapsOfAFrameAsShown) {
  AddPicture("red_blue", {0, 0, 50, 100});
  AddPicture("disc", {50, 0, 50, 100});
  const Frame frame = painter.Paint(list, {100, 100});
  ASSERT_EQ(frame.patches.size(), 2u);
  // A release build holds no mark, and the write is only made.
  for (const Patch& patch : frame.patches) {
    EXPECT_DEBUG_DEATH(const_cast<Bitmap&>(*patch.bitmap).Row(0)[0] = kWhite, "a bitmap shown in a frame is written");
  }
}

// Draws on a bitmap in each of the ways there are.
const struct {
  const char* what;
  std::function<void(Bitmap&)> write;
} kWrites[] = {
    {"a pixel", [](Bitmap& bitmap) { bitmap.Row(1)[2] = kWhite; }},
    {"a picture laid over it", [](Bitmap& bitmap) { bitmap.Overlay(Bitmap(bitmap.size())); }},
    {"another bitmap given to it",
     [](Bitmap& bitmap) {
       bitmap = Bitmap({2, 2});
     }},
    {"its pixels taken", [](Bitmap& bitmap) { Bitmap taken(std::move(bitmap)); }},
    {"its pixels taken by a resize to its size",
     [](Bitmap& bitmap) {
       static_cast<void>(std::move(bitmap).Resized({4, 3}));
     }},
    {"its opaque parts noted again", [](Bitmap& bitmap) { bitmap.NoteOpaqueParts(); }},
};

// A bitmap may be drawn on until it is shown, and a copy of one shown is a new one; writing one once shown fails there,
// in a debug build, as the frames drawn over the one that showed it would go on showing it as it was.
TEST(BitmapTest, ShownIsNeverWrittenAgain) {
  const auto drawn = [] {
    Bitmap bitmap({4, 3});
    bitmap.Row(0)[0] = kBlack;
    bitmap.NoteOpaqueParts();
    return bitmap;
  };
  for (const auto& [what, write] : kWrites) {
    SCOPED_TRACE(what);
    Bitmap fresh = drawn();
    write(fresh);
    Bitmap shown = drawn();
    shown.NoteShown();
    Bitmap copy = shown;
    write(copy);
    Bitmap assigned;
    assigned = shown;
    write(assigned);
    EXPECT_EQ(std::as_const(shown).Row(0)[0], kBlack) << "reading it is not writing it";
    EXPECT_DEBUG_DEATH(write(shown), "a bitmap shown in a frame is written");
  }
}

TEST(BitmapTest, ReadsASurfaceIntoItsRowsOnlyWhereItFits) {
  // As an SVG comes: red and blue swapped, alpha not multiplied in.
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ABGR8888));
  ASSERT_TRUE(surface);
  static_cast<Pixel*>(surface->pixels)[0] = 0xff0000ff;
  static_cast<Pixel*>(surface->pixels)[1] = 0x80ffffff;
  Bitmap bitmap({2, 3});
  ASSERT_TRUE(bitmap.ReadSurface(*surface, 1));
  EXPECT_EQ(bitmap.Row(1)[0], kRed);
  EXPECT_EQ(bitmap.Row(1)[1], 0x80808080u);
  for (const int y : {0, 2}) EXPECT_EQ(bitmap.Row(y)[0] | bitmap.Row(y)[1], 0u) << y;

  Bitmap narrower({1, 3});
  EXPECT_FALSE(narrower.ReadSurface(*surface, 0));
  EXPECT_FALSE(bitmap.ReadSurface(*surface, 3));
  EXPECT_FALSE(bitmap.ReadSurface(*surface, -1));
  EXPECT_EQ(narrower.Row(0)[0], 0u);
}

// A bitmap tells its opaque parts as a few rectangles of opaque pixels, which leave out no more than its round corners;
// whether it is of one colour, too.
TEST(BitmapTest, TellsItsOpaquePartsAsAFewRectangles) {
  const auto painted = [](PixelSize size, const auto& color) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) bitmap.Row(y)[x] = color(x, y);
    }
    bitmap.NoteOpaqueParts();
    return bitmap;
  };
  // Within `radius` of a corner on both sides, and outside the circle round the corner's centre.
  const auto rounded = [](int x, int y, int width, int height, int radius) {
    const int dx = std::max({0, radius - x, x - (width - 1 - radius)});
    const int dy = std::max({0, radius - y, y - (height - 1 - radius)});
    return dx * dx + dy * dy > radius * radius;
  };
  const Bitmap panel = painted({40, 30}, [&](int x, int y) { return rounded(x, y, 40, 30, 5) ? 0u : 0xff806040; });
  const Bitmap shadowed =
      painted({20, 16}, [](int x, int y) { return x < 2 || y < 2 || x >= 18 || y >= 14 ? 0x40000000u : kRed; });
  const Bitmap checkered = painted({16, 16}, [](int x, int y) { return (x + y) % 2 ? kRed : 0u; });
  const Bitmap varied = painted({10, 8}, [](int x, int y) { return kBlack | static_cast<Pixel>(x * 16 + y); });
  const Bitmap filled = painted({10, 8}, [](int, int) { return kHalfWhite; });
  const Bitmap dim = painted({10, 8}, [](int, int) { return 0x80000000u; });

  EXPECT_EQ(varied.opaque_parts(), (std::vector<PixelBox>{{0, 0, 10, 8}}));
  EXPECT_EQ(filled.opaque_parts(), (std::vector<PixelBox>{{0, 0, 10, 8}}));
  EXPECT_EQ(shadowed.opaque_parts(), (std::vector<PixelBox>{{2, 2, 18, 14}}));
  EXPECT_TRUE(checkered.opaque_parts().empty());
  EXPECT_TRUE(dim.opaque_parts().empty());
  EXPECT_TRUE(Bitmap().opaque_parts().empty());
  EXPECT_TRUE(filled.solid() && dim.solid());
  EXPECT_FALSE(varied.solid() || panel.solid());

  ASSERT_LE(panel.opaque_parts().size(), kMostOpaqueParts);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool in_part = std::ranges::any_of(panel.opaque_parts(), [&](const PixelBox& part) {
        return x >= part.left && x < part.right && y >= part.top && y < part.bottom;
      });
      if (in_part) {
        EXPECT_EQ(panel.Row(y)[x], 0xff806040) << x << "," << y;
      } else {
        // Only in the squares of the corners.
        EXPECT_TRUE(std::min(x, 39 - x) < 5 && std::min(y, 29 - y) < 5) << x << "," << y;
      }
    }
  }
}

TEST(BitmapCacheTest, DropsWhatWasUsedLongestAgo) {
  BitmapCache<int> cache(100'000);
  const auto make = [] { return Bitmap({100, 100}); };
  for (const int key : {1, 2, 1, 3}) cache.Get(key, make);
  EXPECT_NE(cache.Find(1), nullptr);
  EXPECT_EQ(cache.Find(2), nullptr);
  EXPECT_NE(cache.Find(3), nullptr);
}

TEST(BitmapCacheTest, DropsWhatNoFrameAfterTheOneThatMadeItUsed) {
  BitmapCache<int> cache(1'000'000);
  const auto make = [] { return Bitmap({10, 10}); };
  // All made in the first frame: 1 used again in that frame only, 2 in the next, 3 never.
  for (const int key : {1, 2, 3, 1}) cache.Get(key, make);
  cache.NextFrame();
  cache.Find(2);
  cache.Get(4, make);
  cache.NextFrame();
  EXPECT_EQ(cache.Find(1), nullptr);
  EXPECT_NE(cache.Find(2), nullptr);
  EXPECT_EQ(cache.Find(3), nullptr);
  // Made in the second frame and used in the third, it stays, as 2 does for good.
  EXPECT_NE(cache.Find(4), nullptr);
  for (int frames = 0; frames < 3; ++frames) cache.NextFrame();
  EXPECT_NE(cache.Find(2), nullptr);
  EXPECT_NE(cache.Find(4), nullptr);
}

// A picture drawn on a thread is kept before its pixels are there.
TEST(BitmapCacheTest, ABitmapThatGrowsAfterItIsKeptLeavesTheCountOfTheRestAsItWas) {
  BitmapCache<int> cache(1'000'000);
  const auto growing = std::make_shared<Bitmap>();
  cache.Put(1, growing);
  *growing = Bitmap({100, 100});
  cache.NextFrame();
  cache.NextFrame();
  ASSERT_EQ(cache.Find(1), nullptr);
  const auto make = [] { return Bitmap({10, 10}); };
  cache.Get(2, make);
  cache.Get(3, make);
  EXPECT_NE(cache.Find(2), nullptr);
  EXPECT_NE(cache.Find(3), nullptr);
}

TEST(BitmapCacheTest, ABitmapMadeAgainHasAFrameAfterOfItsOwn) {
  // Room for two bitmaps of 10 by 10 pixels.
  BitmapCache<int> cache(1'200);
  const auto make = [] { return Bitmap({10, 10}); };
  for (const int key : {1, 2, 3}) cache.Get(key, make);
  ASSERT_EQ(cache.Find(1), nullptr);
  cache.NextFrame();
  cache.Get(1, make);
  cache.NextFrame();
  EXPECT_NE(cache.Find(1), nullptr);
}

}  // namespace
}  // namespace curio::desktop
