#include "desktop/draw/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/text.h"
#include "desktop/draw/drawing_process.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/vector/svg_picture.h"
#include "engine/svg/bands.h"
#include "engine/svg/document_bytes.h"

namespace curio::desktop {
namespace {

// The sizes and bands that the estimate counts the drawing in, as it draws.
using svg::kBandsPerThread;
using svg::kMostDistortion;
using svg::kMostInterimPixels;
using svg::kMostThreads;
using svg::kMostThreadsVeryLarge;
using svg::kPixelsPerBand;
using svg::kVeryLargePixels;

// A band is drawn whole, and its drawing is not stopped inside it. A picture estimated to cost more than
// `kStepsDrawnHere` steps of its drawing, a twentieth of a second at the pace of most pictures and some five times what
// starting it takes, is drawn by a copy of the program, which is ended at once if it is given up, wherever it stands.
// One that costs less, here, ends soon after it is given up, after the band under way. The pack's pictures that cost
// more than 25 million steps at some size cost there at most 20 a pixel; a picture drawn here is drawn in as many
// bands as its pixels ask, or of `kStepsPerBand` each. Where no copy could be started, a picture estimated to cost
// more than `kCostlyStepsPerPixel` steps for each of its pixels, of `kLeastCostlyPixels` at least, is drawn here in
// bands of about `kStepsPerCostlyBand` steps each, a hundredth of a second, so that one given up ends soon after even
// where its cost gathers in a few rows or runs far beyond its estimate. As each band walks every item of the
// document, and lays every shape of one whose shapes are not known, a band holds at least `kLeastStepsPerItem` steps
// for each item, and `kLeastRowsPerBand` rows.
constexpr double kStepsDrawnHere = 5e6;
constexpr double kCostlyStepsPerPixel = 25;
constexpr double kLeastCostlyPixels = 1e6;
constexpr double kStepsPerCostlyBand = 1e6;
constexpr double kStepsPerBand = 25e6;
constexpr double kLeastStepsPerItem = 4;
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

// Tells the failure of the picture's drawing, the first time that it fails.
void TellOnce(const std::string& file, const std::string& failure) {
  static std::mutex mutex;
  static std::unordered_set<std::string> told;
  const std::lock_guard lock(mutex);
  if (told.insert(file).second) std::fprintf(stderr, "curio: %s: %s\n", file.c_str(), failure.c_str());
}

// An SVG picture's document, to be drawn at any size: its declared size stretched to the pixels asked for, and drawn
// in bands of their rows.
class Svg {
 public:
  // `shapes`, where each of the document's shapes may draw, are taken only where they are as many.
  Svg(const std::string& file, const svg::Document& document, std::span<const ShapeRows> shapes)
      : file_(file), document_(document) {
    if (shapes.size() == document.shapes.size()) shapes_ = shapes;
  }

  // A picture that may cost much is drawn by a copy of the program, which is ended at once if it is given up; any
  // other here, in bands, as is one whose copy could not be started or ended before it began. One whose copy failed
  // once it had begun, of itself or killed, is left blank, as it may fail here too.
  Bitmap Draw(PixelSize size, const Rect& part, double edges, double steps) const {
    const std::optional<PixelSize> interim = InterimSize(part, size);
    if (!interim) {
      // A part of no pixels is nothing to draw; a picture whose declared size gives none to its pixels is told.
      if (size.width > 0 && size.height > 0 && part.w > 0 && part.h > 0) {
        TellOnce(file_, Concat("its size cannot be drawn at ", size.width, 'x', size.height, ", and it is left blank"));
      }
      return {};
    }
    const std::optional<Transform> to_pixels = ToInterim(part, *interim);
    if (!to_pixels) {
      TellOnce(file_,
               Concat("its view box cannot be drawn at ", size.width, 'x', size.height, ", and it is left blank"));
      return {};
    }
    // A picture drawn in one band is too small to count. A larger one holds itself and its bands as they are drawn,
    // then itself and its resized copies, wherever it is drawn.
    std::optional<DrawingRoom> room;
    if (const std::size_t drawn = PixelsOf(*interim); drawn > kPixelsPerBand) {
      room.emplace(std::max(2 * drawn, drawn + (*interim == size ? 0 : 2 * PixelsOf(size))));
    }
    if (steps > kStepsDrawnHere) {
      const std::string bytes = svg::ToBytes(document_);
      CopysEnd end = DrawInAProcess({bytes, size, part, edges, shapes_});
      if (!end.failure.empty()) {
        TellOnce(file_, Concat("the copy of the program that drew it ", end.failure,
                               end.draw_here ? "; it is drawn here" : ", and it is left blank"));
      }
      if (!end.draw_here) return std::move(end.drawn);
    }
    return DrawBands(*to_pixels, *interim, size, edges, steps);
  }

  // What a copy of the program started to draw draws: the picture whole, as nothing can give it up but its end.
  static Bitmap DrawOrder(const DrawingOrder& order) {
    const std::optional<svg::Document> document = svg::FromBytes(order.document);
    if (!document) return {};
    const Svg svg("", *document, order.shapes);
    const std::optional<PixelSize> interim = svg.InterimSize(order.part, order.size);
    const std::optional<Transform> to_pixels = interim ? svg.ToInterim(order.part, *interim) : std::nullopt;
    if (!to_pixels) return {};
    return svg.DrawBands(*to_pixels, *interim, order.size, order.edges, 0);
  }

 private:
  // The size that the part of the picture is drawn at before it is resized to `size`: that size where it stretches
  // the picture little or is of one colour throughout, and otherwise the picture's own proportions, as large as the
  // longer side of `size` asks, within kMostInterimPixels. None where the part shows nothing.
  std::optional<PixelSize> InterimSize(const Rect& part, PixelSize size) const {
    const double width = part.w * document_.size.w;
    const double height = part.h * document_.size.h;
    if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height))) return std::nullopt;
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    const auto [least, most] = std::minmax({size.width / width, size.height / height});
    const double ratio = width / height;
    if (!(most / least > kMostDistortion) || !(ratio > 0 && std::isfinite(ratio))) return size;
    // Such a picture comes out stretched as it is drawn just as drawn at its own proportions and resized.
    if (svg::OneColourThroughout(document_)) return size;
    const double wide =
        std::min(std::max(1.0 * size.width, size.height * ratio), std::sqrt(kMostInterimPixels * ratio));
    const double high = wide / ratio;
    // Proportions that no bitmap of that many pixels holds are stretched as they are drawn.
    if (!(wide >= 1 && high >= 1 && std::isfinite(wide) && std::isfinite(high))) return size;
    return PixelSize{WholePixels(wide), WholePixels(high)};
  }

  // From the root's units to the pixels of the part of the picture, drawn at its declared size as its view box is
  // fitted to it, and then stretched to `interim`; none where that is beyond numbers.
  std::optional<Transform> ToInterim(const Rect& part, PixelSize interim) const {
    // The part's own pixels at that size, which the whole picture's are around.
    const Size declared{part.w * document_.size.w, part.h * document_.size.h};
    const Transform stretched{interim.width / declared.w, 0, 0, interim.height / declared.h, 0, 0};
    const Transform to_pixels = stretched * svg::ToPixels(document_, declared, part);
    for (const double number : {to_pixels.a, to_pixels.b, to_pixels.c, to_pixels.d, to_pixels.tx, to_pixels.ty}) {
      if (!std::isfinite(number)) return std::nullopt;
    }
    return to_pixels;
  }

  // A large picture is drawn in bands of rows, side by side, at the size of `interim`, and then resized.
  Bitmap DrawBands(const Transform& to_pixels, PixelSize interim, PixelSize size, double edges, double steps) const {
    Bitmap whole(interim);
    const BandPlan plan = PlanBands(interim, size, static_cast<double>(document_.items.size()), edges, steps);
    const int bands = plan.bands;
    const int at_once = plan.at_once;
    const auto rows = [&](int band) { return band * whole.height() / bands; };
    // Each thread takes the next band not yet taken, until none is left, or the drawing stops.
    const std::shared_ptr<DrawingThreads> threads = DrawingThreads::OfThisThread();
    std::atomic<int> next = 0;
    const PixelView pixels{whole.Row(0), whole.width(), whole.size()};
    const auto draw_bands = [&](bool first) {
      for (int band = 0; !Stops(threads.get(), first) && (band = next++) < bands;) {
        DrawRows(to_pixels, rows(band), rows(band + 1), pixels);
      }
    };
    // Where no more threads are to be had, the bands are drawn on those that are.
    std::vector<std::future<void>> others;
    try {
      for (int thread = 1; thread < at_once; ++thread) {
        others.push_back(std::async(std::launch::async, [&] {
          const DrawingThreads::Member member(threads);
          draw_bands(false);
        }));
      }
    } catch (const std::system_error&) {
    }
    draw_bands(true);
    for (std::future<void>& other : others) other.get();
    return !(threads && threads->given_up()) ? std::move(whole).Resized(size) : Bitmap();
  }

  // Draws the rows from `first` up to `last` of the picture into its pixels, laying only the shapes that may reach
  // them, or the pixels beside them over which an edge is smoothed, where that is known.
  void DrawRows(const Transform& to_pixels, int first, int last, const PixelView& pixels) const {
    if (shapes_.empty() || !(to_pixels.d > 0) || to_pixels.c != 0) {
      vector::DrawSvg(document_, to_pixels, pixels, first, last);
      return;
    }
    const double top = (first - kSmoothedPixels - to_pixels.ty) / to_pixels.d;
    const double bottom = (last + kSmoothedPixels - to_pixels.ty) / to_pixels.d;
    vector::DrawSvg(document_, to_pixels, pixels, first, last,
                    [&](std::size_t shape) { return !(shapes_[shape].bottom < top || shapes_[shape].top > bottom); });
  }

  std::string file_;
  const svg::Document& document_;
  // Where each of the document's shapes may draw, by their index; none if that is not known.
  std::span<const ShapeRows> shapes_;
};

// A copy of the program started to draw a picture draws it and ends, before any other part of the program is made.
[[gnu::constructor(101)]] void DrawIfStartedToDraw() { DrawTheOrderIfStartedFor(&Svg::DrawOrder); }

}  // namespace

BandPlan PlanBands(PixelSize interim, PixelSize size, double items, double edges, double steps) {
  const bool very_large = 1.0 * PixelsOf(interim) > kVeryLargePixels;
  const int most_threads = very_large ? kMostThreadsVeryLarge : kMostThreads;
  const double by_pixels = very_large ? most_threads * kBandsPerThread
                                      : std::min<double>(most_threads, 1.0 * PixelsOf(interim) / kPixelsPerBand);
  const bool costly = steps > kCostlyStepsPerPixel * std::max<double>(kLeastCostlyPixels, PixelsOf(size));
  const double per_band = std::max(costly ? kStepsPerCostlyBand : kStepsPerBand, kLeastStepsPerItem * items);
  const int bands = std::clamp(static_cast<int>(std::max(by_pixels, std::ceil(std::min(steps, 1e9) / per_band))), 1,
                               std::max(1, std::min(interim.height / kLeastRowsPerBand, kMostBands)));
  const int at_once = std::clamp(static_cast<int>(kMostEdgeBytes / std::max(1.0, edges * kBytesPerEdge)), 1,
                                 std::min(bands, most_threads));
  return {bands, at_once};
}

Bitmap LoadPictureFile(const Picture& picture, PixelSize size, const Rect& part, double edges, double steps,
                       const std::vector<ShapeRows>* shapes) {
  if (picture.kind == Picture::Kind::kSvg) {
    if (!picture.document) return {};
    // However its drawing fails, the picture is left blank, and the program goes on.
    try {
      return Svg(picture.source, *picture.document, shapes ? std::span(*shapes) : std::span<const ShapeRows>())
          .Draw(size, part, edges, steps);
    } catch (const std::exception& failure) {
      TellOnce(picture.source, Concat("it could not be drawn at ", size.width, 'x', size.height, " (", failure.what(),
                                      "), and it is left blank"));
      return {};
    }
  }
  if (picture.kind != Picture::Kind::kPng) return {};
  Bitmap whole;
  {
    // The file's own pixels go as soon as they are read, before the picture is cropped and resized.
    const Surface surface(IMG_Load(picture.source.c_str()));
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
