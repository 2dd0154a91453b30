// How true a picture's estimate is to its drawing: pictures of each kind of shape, paint, stroke, join, dash and layer
// that the drawing draws, each of as many of its shapes as the bounds pass at 2048 by 1536 pixels, drawn as the painter
// draws them, against the steps that their measure estimates. Each takes no more than 1.5 s of processor, and a step
// of each takes within a factor of two of what a step of the others takes, both ways.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "desktop/draw/drawing_pace.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/picture_file.h"
#include "limit.h"
#include "storage/picture/measure.h"
#include "storage/picture/svg_reading.h"

namespace curio::bench {
namespace {

// What a picture that its measure passes at that size takes to draw, at most, in seconds of processor.
constexpr double kMostSeconds = 1.5;
// A step of each kind takes at most this many times the median step of them all, and at least its inverse.
constexpr double kMostOfTheMedianStep = 2;
constexpr double kLeastSecondsTold = 0.1;
const desktop::PixelSize kSize{2048, 1536};

std::string Repeated(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

const std::string kStart = "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'>\n";
// A radial gradient of a hundred stops, half a percent of its box round, repeated; and others.
std::string Rings() {
  std::string stops;
  for (int stop = 0; stop < 100; ++stop) {
    stops += Concat("<stop offset='", stop / 99.0, "' stop-color='", stop % 2 == 0 ? "#000" : "#f00", "'/>");
  }
  return Concat("<radialGradient id='rings' r='0.5%' spreadMethod='repeat'>", stops, "</radialGradient>\n");
}
std::string Gradient(const char* kind, const char* spread, const char* size) {
  return Concat("<", kind, "Gradient id='g' spreadMethod='", spread, "' ", size,
                "><stop offset='0' stop-color='#048'/><stop offset='0.5' stop-color='#f80' stop-opacity='0.5'/>"
                "<stop offset='1' stop-color='#fff'/></",
                kind, "Gradient>\n");
}

// A picture of `n` of its shapes.
struct Kind {
  const char* name;
  std::function<std::string(int n)> made;
  // Of a fixed count, as the pictures that showed the old estimate's faults; 0 for as many as pass.
  int fixed = 0;
};

std::string Zigzag(int turns, double across) {
  std::string path = "M100 100";
  for (int i = 0; i < turns; ++i) path += Concat(" l", across, " 3 l", -across, " 3");
  return path;
}

const Kind kKinds[] = {
    {"flat",
     [](int n) { return Concat(kStart, Repeated("<rect width='1024' height='768' fill='#123'/>\n", n), "</svg>"); }},
    {"flat, half clear",
     [](int n) {
       return Concat(kStart, Repeated("<rect width='1024' height='768' fill='#123' fill-opacity='0.5'/>\n", n),
                     "</svg>");
     }},
    {"linear, padded",
     [](int n) {
       return Concat(kStart, Gradient("linear", "pad", "x2='0.3'"),
                     Repeated("<rect width='1024' height='768' fill='url(#g)'/>\n", n), "</svg>");
     }},
    {"linear, repeated",
     [](int n) {
       return Concat(kStart, Gradient("linear", "repeat", "x2='0.03'"),
                     Repeated("<rect width='1024' height='768' fill='url(#g)'/>\n", n), "</svg>");
     }},
    {"linear, reflected",
     [](int n) {
       return Concat(kStart, Gradient("linear", "reflect", "x2='0.03'"),
                     Repeated("<rect width='1024' height='768' fill='url(#g)'/>\n", n), "</svg>");
     }},
    {"radial, padded",
     [](int n) {
       return Concat(kStart, Gradient("radial", "pad", "r='0.3'"),
                     Repeated("<rect width='1024' height='768' fill='url(#g)'/>\n", n), "</svg>");
     }},
    {"radial, repeated",
     [](int n) {
       return Concat(kStart, Gradient("radial", "repeat", "r='0.03'"),
                     Repeated("<rect width='1024' height='768' fill='url(#g)'/>\n", n), "</svg>");
     }},
    {"radial, reflected, focal",
     [](int n) {
       return Concat(kStart, Gradient("radial", "reflect", "r='0.03' fx='0.52' fy='0.5'"),
                     Repeated("<rect width='1024' height='768' fill='url(#g)'/>\n", n), "</svg>");
     }},
    {"faded groups",
     [](int n) {
       return Concat(kStart, Repeated("<g opacity='0.5'><rect width='1024' height='768' fill='#123'/></g>\n", n),
                     "</svg>");
     }},
    {"faded, filled and stroked",
     [](int n) {
       return Concat(kStart,
                     Repeated("<rect x='10' y='10' width='1004' height='748' fill='#123' stroke='#f00' "
                              "stroke-width='20' opacity='0.5'/>\n",
                              n),
                     "</svg>");
     }},
    {"small circles",
     [](int n) {
       std::string circles;
       for (int i = 0; i < n; ++i)
         circles += Concat("<circle cx='", i * 37 % 1024, "' cy='", i * 53 % 768, "' r='3'/>\n");
       return Concat(kStart, circles, "</svg>");
     }},
    {"thin lines",
     [](int n) {
       std::string lines;
       for (int i = 0; i < n; ++i)
         lines += Concat("<line x1='", i % 1024, "' y1='0' x2='", 1023 - i % 1024, "' y2='768' stroke='#000'/>\n");
       return Concat(kStart, lines, "</svg>");
     }},
    {"thin curves",
     [](int n) {
       return Concat(kStart, Repeated("<path fill='none' stroke='#000' d='M0 0 C1024 0 0 768 1024 768'/>\n", n),
                     "</svg>");
     }},
    {"thin curves piled in a few pixels",
     [](int n) {
       return Concat("<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768' viewBox='0 0 2 2'>\n",
                     "<path fill='none' stroke='#000' stroke-width='0.01' d='M0 0",
                     Repeated(" C0.02 0.02 0 0.02 0 0 C0 0 0.02 0 0 0", n), "'/></svg>");
     }},
    {"thin lines side by side, a pixel apart",
     [](int n) {
       std::string zigzag = "<polyline fill='none' stroke='#000' points='";
       for (int point = 0; point < 999; ++point) zigzag += Concat(point, ",", point % 2 * 768, " ");
       return Concat(kStart, Repeated(zigzag + "'/>\n", n), "</svg>");
     }},
    {"thin curves dashed every pixel",
     [](int n) {
       return Concat("<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768' viewBox='0 0 2 2'>\n",
                     Repeated("<path fill='none' stroke='#000' stroke-width='0.01' stroke-dasharray='0.001' "
                              "d='M0 0 C2 0.5 0 0.5 1 0.25 C0 0 2 0 1 0.25'/>\n",
                              n),
                     "</svg>");
     }},
    {"a comb of uprights",
     [](int n) {
       std::string comb;
       for (int x = 0; x < 1024; x += 4) comb += Concat("M", x, " 0 h2 v768 h-2 z");
       return Concat(kStart, Repeated(Concat("<path d='", comb, "'/>\n"), n), "</svg>");
     }},
    {"even-odd rings",
     [](int n) {
       std::string rings;
       for (int r = 10; r < 380; r += 10)
         rings +=
             Concat("M", 512 - r, " 384 a", r, " ", r, " 0 1 0 ", 2 * r, " 0 a", r, " ", r, " 0 1 0 ", -2 * r, " 0z");
       return Concat(kStart, Repeated(Concat("<path fill-rule='evenodd' d='", rings, "'/>\n"), n), "</svg>");
     }},
    {"round joins, wide",
     [](int n) {
       return Concat(kStart,
                     Repeated(Concat("<path fill='none' stroke='#000' stroke-width='100' stroke-linejoin='round' d='",
                                     Zigzag(100, 400), "'/>\n"),
                              n),
                     "</svg>");
     }},
    {"miter joins",
     [](int n) {
       return Concat(kStart,
                     Repeated(Concat("<path fill='none' stroke='#000' stroke-width='20' stroke-miterlimit='10' d='",
                                     Zigzag(100, 400), "'/>\n"),
                              n),
                     "</svg>");
     }},
    {"bevel joins, square ends",
     [](int n) {
       return Concat(kStart,
                     Repeated(Concat("<path fill='none' stroke='#000' stroke-width='20' stroke-linejoin='bevel' "
                                     "stroke-linecap='square' d='",
                                     Zigzag(100, 400), "'/>\n"),
                              n),
                     "</svg>");
     }},
    {"dashes",
     [](int n) {
       return Concat(kStart,
                     Repeated("<path fill='none' stroke='#000' stroke-width='4' stroke-dasharray='6 4' "
                              "d='M0 0 C1024 0 0 768 1024 768'/>\n",
                              n),
                     "</svg>");
     }},
    {"round dashes, wide",
     [](int n) {
       return Concat(kStart,
                     Repeated("<path fill='none' stroke='#000' stroke-width='30' stroke-dasharray='1 40' "
                              "stroke-linecap='round' d='M0 384 C300 0 700 768 1024 384'/>\n",
                              n),
                     "</svg>");
     }},
    {"strokes squashed",
     [](int n) {
       return Concat(kStart,
                     Repeated("<circle cx='512' cy='384' r='300' fill='none' stroke='#000' stroke-width='40' "
                              "transform='translate(512 384) scale(1 0.3) translate(-512 -384)'/>\n",
                              n),
                     "</svg>");
     }},
    {"a small square picture drawn over the backdrop",
     [](int n) {
       return Concat("<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96'>\n",
                     "<linearGradient id='g' x2='0' y2='1'><stop offset='0' stop-color='#fff'/>"
                     "<stop offset='1' stop-color='#dcd6cc'/></linearGradient>\n",
                     Repeated("<rect x='4' y='4' width='84' height='84' rx='16' fill='url(#g)' stroke='#6b5a48' "
                              "stroke-width='2.5'/>\n",
                              n),
                     "</svg>");
     }},
    {"150 faded rectangles of fine repeated rings",
     [](int n) {
       return Concat(kStart, Rings(),
                     Repeated("<rect width='1024' height='768' fill='url(#rings)' opacity='0.5'/>\n", n), "</svg>");
     },
     150},
    {"60 circles of fine repeated rings, 100,000 round",
     [](int n) {
       return Concat(kStart, Rings(), Repeated("<circle cx='512' cy='384' r='100000' fill='url(#rings)'/>\n", n),
                     "</svg>");
     },
     60},
};

// The document of the picture's text, as the pack's index reads it, from its file.
struct Read {
  explicit Read(const std::string& text)
      : file((std::filesystem::temp_directory_path() / Concat("curio-estimate-", getpid(), ".svg")).string()) {
    std::ofstream(file) << text;
    document = storage::picture::ReadSvgDocument(storage::SourceFile(file)).document;
    if (document != nullptr) read = storage::MeasureSvg(file, document);
  }
  Read(const Read&) = delete;
  ~Read() { std::filesystem::remove(file); }
  std::string file;
  std::shared_ptr<const svg::Document> document;
  storage::PictureFile read;
};

// Its estimate at that size, whatever the bounds, as the painter draws it: at its own proportions, and resized.
double Estimated(const svg::Document& document, desktop::PixelSize size) {
  return storage::StepsToDraw(document, {1.0 * size.width, 1.0 * size.height});
}

bool Passes(const storage::PictureFile& read, desktop::PixelSize size) {
  return read.too_costly.empty() &&
         storage::MeasureWhenDrawnLarger("estimate.svg", read)({1.0 * size.width, 1.0 * size.height}, {0, 0, 1, 1})
             .too_costly.empty();
}

// Drawn as the painter draws it, in bands that lay only the shapes that reach them, by a copy of the program where it
// is costly, by the processor time of its threads and copy.
double SecondsToDraw(const Read& read, desktop::PixelSize size) {
  Picture picture{Picture::Kind::kSvg, read.file, read.document->size};
  picture.document = read.document;
  const PictureCost cost = storage::MeasureWhenDrawnLarger(read.file, {read.document->size, "", 0, 0, read.document})(
      {1.0 * size.width, 1.0 * size.height}, {0, 0, 1, 1});
  const auto threads = std::make_shared<desktop::DrawingThreads>();
  std::thread([&] {
    const desktop::DrawingThreads::Member member(threads);
    benchmark::DoNotOptimize(
        desktop::LoadPictureFile(picture, size, {0, 0, 1, 1}, cost.edges, cost.steps, cost.shapes.get()));
  }).join();
  return std::chrono::duration<double>(threads->DrawnInAll()).count();
}

void EstimateOfEachKind(benchmark::State& state) {
  struct Drawn {
    const char* name;
    int shapes;
    bool passes;
    double steps;
    double seconds;
  };
  std::vector<Drawn> drawn;
  for (auto _ : state) {
    for (const Kind& kind : kKinds) {
      int n = kind.fixed;
      if (n == 0) {
        // As many as pass, to within a tenth.
        int low = 1;
        int high = 2;
        while (Passes(Read(kind.made(high)).read, kSize) && high < 1 << 20) low = high, high *= 2;
        while (high - low > std::max(1, low / 10)) {
          const int middle = (low + high) / 2;
          (Passes(Read(kind.made(middle)).read, kSize) ? low : high) = middle;
        }
        n = low;
      }
      const Read read(kind.made(n));
      if (read.document == nullptr) {
        state.SkipWithError(Concat(kind.name, ": not read").c_str());
        return;
      }
      const double steps =
          desktop::DrawingPace::StepsOfDrawing(Estimated(*read.document, kSize), 1.0 * kSize.width * kSize.height);
      // The quicker of two drawings, as what else the machine does only slows one.
      const double seconds = std::min(SecondsToDraw(read, kSize), SecondsToDraw(read, kSize));
      drawn.push_back({kind.name, n, Passes(read.read, kSize), steps, seconds});
    }
  }
  std::vector<double> paces;
  for (const Drawn& one : drawn) {
    if (one.seconds > kLeastSecondsTold) paces.push_back(one.seconds / one.steps * 1e9);
  }
  const double median = Median(paces);
  double most = 0;
  double least = HUGE_VAL;
  double slowest_passing = 0;
  for (const Drawn& one : drawn) {
    const double of_median = one.seconds / one.steps * 1e9 / median;
    // What takes a few hundredths of a second is as much the machine's noise as its drawing.
    const bool telling = one.seconds > kLeastSecondsTold;
    std::printf("%-46s %6d shapes, %s, %.3g steps, %.3f s of processor, %.1f ns a step, %.2f of the median\n", one.name,
                one.shapes, one.passes ? "passes " : "refused", one.steps, one.seconds, one.seconds / one.steps * 1e9,
                of_median);
    if (telling) {
      most = std::max(most, of_median);
      least = std::min(least, of_median);
    }
    if (one.passes) slowest_passing = std::max(slowest_passing, one.seconds);
  }
  std::printf("the median step: %.1f ns, at most %.2f and at least %.2f of it\n", median, most, least);
  state.counters["ns_per_step"] = median;
  LimitCount(state, "slowest_of_median", most, kMostOfTheMedianStep);
  LimitCount(state, "median_of_quickest", least > 0 ? 1 / least : HUGE_VAL, kMostOfTheMedianStep);
  LimitCount(state, "slowest_passing_s", slowest_passing, kMostSeconds);
}
BENCHMARK(EstimateOfEachKind)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curio::bench
