// The carriage's backdrop, the pack's costliest picture to draw, drawn as the painter draws it: by a copy of the
// program, with the program's own drawing of SVG, in bands on threads that each lay only the shapes that reach them.
// Against SDL_image's drawing of it in one pass, which the program drew SVG with before, and where the system's SVG
// library and its drawing library are installed, against them: the program does without either while it costs less.

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "base/geometry.h"
#include "base/text.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/picture_file.h"
#include "limit.h"
#include "storage/picture/measure.h"
#include "storage/picture/svg_reading.h"

#ifdef CURIO_BENCH_SVG_LIBRARY
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

namespace curio::bench {
namespace {

// The SVG file read into its document, as the pack's index reads it.
Picture SvgPicture(const std::string& file) {
  Picture picture{Picture::Kind::kSvg, file};
  picture.document = storage::picture::ReadSvgDocument(storage::SourceFile(file)).document;
  return picture;
}

constexpr char kCarriage[] = "assets/content/ho_carriage/back.svg";
// By processor time with the copy's start and end, the program's drawing takes at most this share of the other's: in
// `make bench` beside other work, 0.33 to 0.46 of SDL_image's, and about 0.25 of the system's SVG library's
// (docs/architecture.md tells the figures). And at 2048 by 1536, at most half a second of processor time in all, and a
// quarter of a second on the wall clock.
constexpr double kMostOfOnePass = 0.5;
[[maybe_unused]] constexpr double kMostOfTheSvgLibrary = 0.5;
constexpr double kMostProcessorSeconds = 0.5;
constexpr double kMostWallSeconds = 0.25;

std::string CarriageFile() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / kCarriage).string();
}

// Draws the file as the painter draws it at that size, as measured, and tells the longest that a drawing took on the
// wall clock.
class AsThePainterDraws {
 public:
  AsThePainterDraws(std::string file, desktop::PixelSize size)
      : file_(std::move(file)),
        picture_(SvgPicture(file_)),
        size_(size),
        cost_(storage::MeasureWhenDrawnLarger(file_, storage::ReadSvg(storage::SourceFile(file_)))(
            {1.0 * size.width, 1.0 * size.height}, {0, 0, 1, 1})) {}

  void operator()() {
    const auto start = std::chrono::steady_clock::now();
    std::thread([&] {
      const desktop::DrawingThreads::Member member(std::make_shared<desktop::DrawingThreads>());
      benchmark::DoNotOptimize(
          desktop::LoadPictureFile(picture_, size_, {0, 0, 1, 1}, cost_.edges, cost_.steps, cost_.shapes.get()));
    }).join();
    longest_ = std::max(longest_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  double longest() const { return longest_; }

 private:
  std::string file_;
  Picture picture_;
  desktop::PixelSize size_;
  PictureCost cost_;
  double longest_ = 0;
};

void CarriageAgainstSdlImage(benchmark::State& state) {
  const desktop::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  AsThePainterDraws in_bands(CarriageFile(), size);
  std::ostringstream read;
  read << std::ifstream(CarriageFile()).rdbuf();
  // The size written into its opening tag, where the later of two like attributes wins.
  std::string text = read.str();
  text.insert(text.find('>', text.find("<svg")),
              Concat(" width='", size.width, "' height='", size.height, "' preserveAspectRatio='none'"));
  const auto one_pass = [&] {
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_FreeSurface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
  };
  LimitRatio(state, "of_one_pass", kMostOfOnePass, 1, in_bands, one_pass, SecondsWithCopies);
  LimitCount(state, "processor_s", state.counters["us_measured"] / 1e6, kMostProcessorSeconds);
  LimitCount(state, "wall_s", in_bands.longest(), kMostWallSeconds);
}
BENCHMARK(CarriageAgainstSdlImage)->Args({2048, 1536})->Iterations(4)->Unit(benchmark::kMillisecond);

#ifdef CURIO_BENCH_SVG_LIBRARY
void CarriageAgainstTheSvgLibrary(benchmark::State& state) {
  const desktop::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  AsThePainterDraws ours(CarriageFile(), size);
  const auto the_library = [&] {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(CarriageFile().c_str(), &error);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, 1.0 * size.width, 1.0 * size.height};
    if (handle == nullptr || !rsvg_handle_render_document(handle, context, &viewport, &error)) {
      state.SkipWithError("the SVG library cannot draw the carriage");
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (handle != nullptr) g_object_unref(handle);
    if (error != nullptr) g_error_free(error);
  };
  // Each drawn once before it is timed, so that neither pays alone for what its first drawing sets up.
  ours();
  the_library();
  LimitRatio(state, "of_the_svg_library", kMostOfTheSvgLibrary, 1, ours, the_library, SecondsWithCopies);
}
BENCHMARK(CarriageAgainstTheSvgLibrary)->Args({2340, 1755})->Iterations(6)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace curio::bench
