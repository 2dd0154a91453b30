#include "desktop/draw/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/text.h"
#include "desktop/draw/drawing_process.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/svg_text.h"
#include "desktop/draw/vector/svg_picture.h"

namespace curio::desktop {
namespace {

// Stretched further than this, strokes and round gradients would come out wrong if the SVG itself were stretched.
constexpr double kMostDistortion = 1.1;
constexpr double kMostInterimPixels = 4e6;
// Drawing a band repeats the reading of the whole file, so a band is made no thinner than this.
constexpr double kPixelsPerBand = 160'000;
constexpr int kMostThreads = 4;
// A picture of more pixels than this, a backdrop on the largest screens, is drawn on twice the threads, in at least
// `kBandsPerThread` bands for each so that they end together however its cost gathers in its rows: on a busy machine
// the scheduler shares the processors by thread, and the wall time that the picture takes goes with the threads that
// draw it.
constexpr double kVeryLargePixels = 6e6;
constexpr int kMostThreadsVeryLarge = 8;
constexpr int kBandsPerThread = 3;
// A band is drawn whole, and its drawing is not stopped inside it. A picture estimated to cost more than
// `kStepsDrawnHere` steps of its drawing, a twentieth of a second at the pace of most pictures and some five times what
// starting it takes, is drawn by a copy of the program, which is ended at once if it is given up, wherever it stands.
// One that costs less, here, ends soon after it is given up, after the band under way. The pack's pictures that cost
// more than 25 million steps at some size cost there at most 20 a pixel; a picture drawn here is drawn in as many
// bands as its pixels ask, or of `kStepsPerBand` each. Where no copy could be started, a picture estimated to cost
// more than `kCostlyStepsPerPixel` steps for each of its pixels, of `kLeastCostlyPixels` at least, is drawn here in
// bands of about `kStepsPerCostlyBand` steps each, a hundredth of a second, so that one given up ends soon after even
// where its cost gathers in a few rows or runs far beyond its estimate. As each band reads the whole file again, and
// lays every shape of a file whose shapes are not known, about 6 ms for the pack's largest, a band holds at least
// `kLeastStepsPerByte` steps for each byte of the file, and `kLeastRowsPerBand` rows.
constexpr double kStepsDrawnHere = 5e6;
constexpr double kCostlyStepsPerPixel = 25;
constexpr double kLeastCostlyPixels = 1e6;
constexpr double kStepsPerCostlyBand = 1e6;
constexpr double kStepsPerBand = 25e6;
constexpr double kLeastStepsPerByte = 20;
constexpr int kLeastRowsPerBand = 4;
constexpr int kMostBands = 192;
// A band lays the shapes that reach this many of its pixels beyond its rows, a margin over where they are measured
// to reach: the drawing smooths an edge in the pixels that it crosses alone.
constexpr int kSmoothedPixels = 2;
// Each band lays the edges of its shapes in turn, holding those of one shape at a time, at up to this many bytes for
// each edge as estimated (33 for round dots on a wide stroke, 14 for fine dashes); the bands drawn at once hold no more
// than this together, or one band alone.
constexpr double kBytesPerEdge = 32;
constexpr double kMostEdgeBytes = 32 << 20;

std::size_t PixelsOf(PixelSize size) { return static_cast<std::size_t>(size.width) * size.height; }

// Whether the thread is to draw no further band, as it looks between its bands: once the drawing has been given up, as
// the prints give it up, or once its threads have drawn for its time together, when it gives itself up. Past half of
// that time only the `first` thread draws on, so that a drawing that runs out of its time ends after the one band under
// way, rather than one on each thread.
bool Stops(DrawingThreads* threads, bool first) {
  if (!threads) return false;
  if (threads->given_up()) return true;
  const std::chrono::nanoseconds drawn = threads->DrawnInAll();
  if (drawn > threads->most_time()) threads->GiveUp();
  return drawn > threads->most_time() || (!first && drawn > threads->most_time() / 2);
}

// The text of an SVG file, to be drawn at any size: the size, and the part of the view box that a band shows, are
// written into its opening tag, where the later of two like attributes wins.
class Svg {
 public:
  Svg(const std::string& file, const std::vector<ShapeRows>* shapes) : file_(file) {
    std::ostringstream stream;
    stream << std::ifstream(file).rdbuf();
    const std::string text = stream.str();
    const std::size_t start = text.find("<svg");
    const std::size_t end = text.find('>', start);
    if (end == std::string::npos) return;
    tag_ = text.substr(start, end - start);
    rest_ = text.substr(end);
    if (shapes) shapes_ = ShapesIn(rest_, end, *shapes);
  }
  // Of a text already fixed up, with its shapes as they stand in `rest`.
  Svg(std::string tag, std::string rest, std::vector<ShapeRows> shapes)
      : tag_(std::move(tag)), rest_(std::move(rest)), shapes_(std::move(shapes)) {
    const auto outside = [&](const ShapeRows& shape) { return shape.begin >= shape.end || shape.end > rest_.size(); };
    if (std::ranges::any_of(shapes_, outside)) shapes_.clear();
  }

  // A picture that may cost much is drawn by a copy of the program, which is ended at once if it is given up; any
  // other here, in bands, as is one whose copy could not be started or ended without its pixels but for its time.
  Bitmap Draw(PixelSize size, const Rect& part, double edges, double steps) const {
    const std::optional<Rect> box = Box(part);
    if (!box) return {};
    const PixelSize interim = InterimSize(box->w, box->h, size);
    // A picture drawn in one band is too small to count. A larger one holds itself and its bands as they are drawn,
    // then itself and its resized copies, wherever it is drawn.
    std::optional<DrawingRoom> room;
    if (const std::size_t drawn = PixelsOf(interim); drawn > kPixelsPerBand) {
      room.emplace(std::max(2 * drawn, drawn + (interim == size ? 0 : 2 * PixelsOf(size))));
    }
    if (steps > kStepsDrawnHere) {
      std::string failure;
      if (std::optional<Bitmap> drawn = DrawInAProcess({tag_, rest_, size, part, edges, shapes_}, &failure)) {
        return std::move(*drawn);
      }
      if (!failure.empty()) {
        std::fprintf(stderr, "curio: %s: the copy of the program that drew it %s; it is drawn here\n", file_.c_str(),
                     failure.c_str());
      }
    }
    return DrawBands(*box, interim, size, edges, steps);
  }

  // What a copy of the program started to draw draws: the picture whole, as nothing can give it up but its end.
  static Bitmap DrawOrder(const DrawingOrder& order) {
    const Svg svg(order.tag, order.rest, order.shapes);
    const std::optional<Rect> box = svg.Box(order.part);
    if (!box) return {};
    return svg.DrawBands(*box, InterimSize(box->w, box->h, order.size), order.size, order.edges, 0);
  }

 private:
  // The part of the view box that the part of the picture shows, if it shows any.
  std::optional<Rect> Box(const Rect& part) const {
    std::istringstream numbers(ReplaceAll(Attribute(tag_, "viewBox"), ",", " "));
    Rect whole_box;
    if (!(numbers >> whole_box.x >> whole_box.y >> whole_box.w >> whole_box.h)) {
      whole_box = {0, 0, std::atof(Attribute(tag_, "width").c_str()), std::atof(Attribute(tag_, "height").c_str())};
    }
    const Rect box{whole_box.x + part.x * whole_box.w, whole_box.y + part.y * whole_box.h, part.w * whole_box.w,
                   part.h * whole_box.h};
    if (!(box.w > 0 && box.h > 0)) return std::nullopt;
    return box;
  }

  // A large picture is drawn in bands, side by side, each band a picture of its own with the part of the view box
  // that it shows, at the size of `interim`, and then resized.
  Bitmap DrawBands(const Rect& box, PixelSize interim, PixelSize size, double edges, double steps) const {
    Bitmap whole(interim);
    const BandPlan plan = PlanBands(interim, size, tag_.size() + rest_.size(), edges, steps);
    const int bands = plan.bands;
    const int at_once = plan.at_once;
    const auto rows = [&](int band) { return band * whole.height() / bands; };
    // Each thread takes the next band not yet taken, until none is left, or the drawing stops.
    const std::shared_ptr<DrawingThreads> threads = DrawingThreads::OfThisThread();
    std::atomic<int> next = 0;
    const auto draw_bands = [&](bool first) {
      bool drawn = true;
      for (int band = 0; !Stops(threads.get(), first) && (band = next++) < bands;) {
        drawn = DrawRows(box, rows(band), rows(band + 1), whole) && drawn;
      }
      return drawn;
    };
    // Where no more threads are to be had, the bands are drawn on those that are.
    std::vector<std::future<bool>> others;
    try {
      for (int thread = 1; thread < at_once; ++thread) {
        others.push_back(std::async(std::launch::async, [&] {
          const DrawingThreads::Member member(threads);
          return draw_bands(false);
        }));
      }
    } catch (const std::system_error&) {
    }
    bool drawn = draw_bands(true);
    for (std::future<bool>& other : others) drawn = other.get() && drawn;
    return drawn && !(threads && threads->given_up()) ? std::move(whole).Resized(size) : Bitmap();
  }

  static PixelSize InterimSize(double width, double height, PixelSize size) {
    const auto [least, most] = std::minmax({size.width / width, size.height / height});
    if (most / least <= kMostDistortion) return size;
    const double scale = std::min(most, std::sqrt(kMostInterimPixels / (width * height)));
    return {WholePixels(width * scale), WholePixels(height * scale)};
  }

  // Draws the rows from `first` up to `last` of the picture at the size of `whole`, into it. The opening tags of the
  // shapes known not to reach them, grown by the pixels that their edges are smoothed over, are left out, which spares
  // reading them.
  bool DrawRows(const Rect& box, int first, int last, Bitmap& whole) const {
    const double unit = box.h / whole.height();
    std::string text =
        Concat(tag_, " viewBox='", box.x, ' ', box.y + first * unit, ' ', box.w, ' ', (last - first) * unit,
               "' width='", whole.width(), "' height='", last - first, "' preserveAspectRatio='none'");
    text.reserve(text.size() + rest_.size());
    const double top = box.y + (first - kSmoothedPixels) * unit;
    const double bottom = box.y + (last + kSmoothedPixels) * unit;
    std::size_t from = 0;
    for (const ShapeRows& shape : shapes_) {
      if ((shape.bottom < top || shape.top > bottom) && shape.begin >= from) {
        text.append(rest_, from, shape.begin - from);
        from = shape.end;
      }
    }
    text.append(rest_, from);
    return vector::DrawSvg(text, {whole.Row(first), whole.width(), {whole.width(), last - first}});
  }

  std::string file_;
  std::string tag_;  // The opening tag, without its ">".
  std::string rest_;
  // Where each shape's opening tag stands in `rest_`; none if that is not known.
  std::vector<ShapeRows> shapes_;
};

// A copy of the program started to draw a picture draws it and ends, before any other part of the program is made.
[[gnu::constructor(101)]] void DrawIfStartedToDraw() { DrawTheOrderIfStartedFor(&Svg::DrawOrder); }

}  // namespace

BandPlan PlanBands(PixelSize interim, PixelSize size, double bytes, double edges, double steps) {
  const bool very_large = 1.0 * PixelsOf(interim) > kVeryLargePixels;
  const int most_threads = very_large ? kMostThreadsVeryLarge : kMostThreads;
  const double by_pixels = very_large ? most_threads * kBandsPerThread
                                      : std::min<double>(most_threads, 1.0 * PixelsOf(interim) / kPixelsPerBand);
  const bool costly = steps > kCostlyStepsPerPixel * std::max<double>(kLeastCostlyPixels, PixelsOf(size));
  const double per_band = std::max(costly ? kStepsPerCostlyBand : kStepsPerBand, kLeastStepsPerByte * bytes);
  const int bands = std::clamp(static_cast<int>(std::max(by_pixels, std::ceil(std::min(steps, 1e9) / per_band))), 1,
                               std::max(1, std::min(interim.height / kLeastRowsPerBand, kMostBands)));
  const int at_once = std::clamp(static_cast<int>(kMostEdgeBytes / std::max(1.0, edges * kBytesPerEdge)), 1,
                                 std::min(bands, most_threads));
  return {bands, at_once};
}

Bitmap LoadPictureFile(const std::string& file, PixelSize size, const Rect& part, double edges, double steps,
                       const std::vector<ShapeRows>* shapes) {
  if (file.ends_with(".svg")) return Svg(file, shapes).Draw(size, part, edges, steps);
  Bitmap whole;
  {
    // The file's own pixels go as soon as they are read, before the picture is cropped and resized.
    const Surface surface(IMG_Load(file.c_str()));
    if (!surface) return {};
    whole = Bitmap::FromSurface(*surface);
  }
  const PixelBox box{static_cast<int>(std::floor(part.x * whole.width())),
                     static_cast<int>(std::floor(part.y * whole.height())),
                     static_cast<int>(std::ceil(part.Right() * whole.width())),
                     static_cast<int>(std::ceil(part.Bottom() * whole.height()))};
  if (box != PixelBox{0, 0, whole.width(), whole.height()}) whole = whole.Cropped(box);
  return std::move(whole).Resized(size);
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  if (IMG_SavePNG(bitmap.ToSurface().get(), file.c_str()) != 0) throw SdlError("cannot write " + file);
}

}  // namespace curio::desktop
