// Every SVG file of the pack, drawn in bands that lay only the shapes that the measure tells reach them, comes out as
// drawn with every shape in every band, and as drawn by a copy of the program in many more bands, pixel for pixel.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "desktop/draw/picture_file.h"
#include "engine/picture_source.h"
#include "storage/asset_folder.h"
#include "storage/picture/measure.h"
#include "storage/picture/svg_reading.h"

namespace curio::desktop {
namespace {

// The pack's backdrops are drawn as a tablet draws them, at twice their size, in four bands; every other picture small,
// in two halves, each a band of its own.
constexpr Size kBackdrop{1024, 768};
constexpr PixelSize kLargeBackdrop{2048, 1536};
constexpr int kSmallWidth = 240;
constexpr int kThreads = 3;

// Where the two drawings of a part of a picture in `bands` bands differ, if they do.
std::string Difference(const Bitmap& culled, const Bitmap& every, int bands = 1) {
  if (culled.size() != every.size()) return "one is not drawn";
  for (int y = 0; y < every.height(); ++y) {
    for (int x = 0; x < every.width(); ++x) {
      if (culled.Row(y)[x] == every.Row(y)[x]) continue;
      const int band = y * bands / every.height();
      char pixels[40];
      std::snprintf(pixels, sizeof pixels, " is %08x where it is %08x", culled.Row(y)[x], every.Row(y)[x]);
      return Concat("in band ", band + 1, " of ", bands, " (rows ", band * every.height() / bands, " to ",
                    (band + 1) * every.height() / bands, "), pixel ", x, ',', y, pixels);
    }
  }
  return "";
}

// The picture of the file, read into its document.
Picture PictureOf(const std::string& file) {
  Picture picture{Picture::Kind::kSvg, file};
  picture.document = storage::picture::ReadSvgDocument(storage::SourceFile(file)).document;
  return picture;
}

// Estimated to cost so much that a copy of the program draws it, in bands of few steps each.
constexpr double kCostly = 1e9;

bool Blank(const Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height(); ++y) {
    const auto drawn = [](Pixel pixel) { return pixel != 0; };
    if (std::any_of(bitmap.Row(y), bitmap.Row(y) + bitmap.width(), drawn)) return false;
  }
  return true;
}

// What is wrong with the rows that the measure tells for the file's shapes, if anything.
std::vector<std::string> FaultsOfRows(const std::string& file, const std::string& name) {
  const storage::PictureFile read = storage::ReadSvg(storage::SourceFile(file));
  if (!read.too_costly.empty()) return {};
  const Picture picture = PictureOf(file);
  if (!picture.document) return {name + ": it is refused as it is read"};
  const auto measure = storage::MeasureWhenDrawnLarger(file, read);
  const double height = read.size.h / read.size.w * kSmallWidth;
  struct Drawing {
    PixelSize size;
    Rect part;
    const char* what;
    int bands;
  };
  std::vector<Drawing> drawings{{kLargeBackdrop, {0, 0, 1, 1}, "the whole", 4}};
  if (read.size != kBackdrop) {
    drawings = {{{kSmallWidth, WholePixels(height / 2)}, {0, 0, 1, 0.5}, "the top half", 1},
                {{kSmallWidth, WholePixels(height / 2)}, {0, 0.5, 1, 0.5}, "the bottom half", 1}};
  }
  std::vector<std::string> faults;
  bool culling_seen = false;
  for (const auto& [size, part, what, bands] : drawings) {
    const PictureCost cost = measure({1.0 * size.width, 1.0 * size.height}, part);
    const std::string where = Concat(name, ", ", what, " at ", size.width, 'x', size.height);
    if (!cost.shapes) {
      faults.push_back(where + ": the measure tells no rows for its shapes");
      continue;
    }
    const Bitmap culled = LoadPictureFile(picture, size, part, cost.edges, 0, cost.shapes.get());
    const Bitmap every = LoadPictureFile(picture, size, part, cost.edges, 0, nullptr);
    if (const std::string difference = Difference(culled, every, bands); !difference.empty()) {
      faults.push_back(Concat(where, ": ", difference,
                              " with every shape in every band, as written: the rows that the measure "
                              "(storage/picture/) tells miss where a shape draws"));
    }
    const Bitmap copied = LoadPictureFile(picture, size, part, cost.edges, kCostly, cost.shapes.get());
    if (const std::string difference = Difference(copied, every, bands); !difference.empty()) {
      faults.push_back(Concat(where, ": drawn by a copy of the program in many bands, ", difference, " in four bands"));
    }
    // Rows that tell no shape to reach any band leave out what the measure tells of, once in a file where something is
    // drawn: so its rows were taken for those of the file's shapes, and not set aside as not fitting it.
    if (!culling_seen && !cost.shapes->empty() && !Blank(every)) {
      culling_seen = true;
      std::vector<ShapeRows> nowhere = *cost.shapes;
      for (ShapeRows& shape : nowhere) shape.top = shape.bottom = -1e9;
      if (Difference(LoadPictureFile(picture, size, part, cost.edges, 0, &nowhere), every).empty()) {
        faults.push_back(where + ": its shapes are laid wherever the measure tells that they draw");
      }
    }
  }
  return faults;
}

// Shapes filled, and stroked by their own attributes, their group's, their style's or their class's, drawn in bands
// that lay only the shapes that the measure tells reach them, come out as drawn with every shape, pixel for pixel.
TEST(PackPicturesTest, ShapesStrokedHoweverTheyAreGivenTheirStrokeDrawAsMeasured) {
  const std::string leaves = "M4 4q6 2 12 0q-6 6-12 0zM4 12q6 2 12 0q-6 6-12 0Z";
  const std::string square = "M4 4H16V16H4z";
  const struct {
    const char* what;
    std::string shapes;
  } cases[] = {
      {"leaves of two curves, filled", "<path fill='#0a0' d='" + leaves + "'/>"},
      {"a square, stroked", "<path fill='#f00' stroke='#00f' stroke-width='3' d='" + square + "M2 2h1'/>"},
      {"a square, stroked by its group",
       "<g stroke='#00f' stroke-width='3'><path fill='#f00' d='" + square + "'/></g>"},
      {"a square, stroked by its style", "<path style='stroke:#00f;stroke-width:3' d='" + square + "'/>"},
      {"a square, stroked by its class",
       "<style>.edged{stroke:#00f;stroke-width:3}</style><path class='edged' d='" + square + "'/>"},
      {"a square, its group's stroke given up",
       "<g stroke='#00f' stroke-width='3'><path stroke='none' fill='#f00' d='" + square + "M2 2h1z'/></g>"},
      {"a square, filled, and one drawn from its start", "<path fill='#f00' d='M4 4h8v8h-8z m2 2h4v4h-4z'/>"},
  };
  const std::string file = testing::TempDir() + "curio_strokes_" + std::to_string(getpid()) + ".svg";
  for (const auto& [what, shapes] : cases) {
    SCOPED_TRACE(what);
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>" << shapes << "</svg>";
    const storage::PictureFile read = storage::ReadSvg(storage::SourceFile(file));
    ASSERT_EQ(read.too_costly, "");
    const PixelSize size{400, 400};
    const PictureCost cost = storage::MeasureWhenDrawnLarger(file, read)({400, 400}, {0, 0, 1, 1});
    ASSERT_TRUE(cost.shapes);
    const Picture picture = PictureOf(file);
    const Bitmap every = LoadPictureFile(picture, size);
    ASSERT_FALSE(Blank(every));
    EXPECT_EQ(Difference(LoadPictureFile(picture, size, {0, 0, 1, 1}, cost.edges, 0, cost.shapes.get()), every), "");
  }
  std::filesystem::remove(file);
}

TEST(PackPicturesTest, BandsThatLayOnlyTheShapesThatReachThemDrawAsEveryShapeInEveryBand) {
  std::vector<std::string> files;
  const std::filesystem::path assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path().string());
  }
  std::ranges::sort(files);
  ASSERT_GT(files.size(), 100u);
  const auto name_of = [&](const std::string& file) {
    return std::filesystem::path(file).lexically_relative(assets.parent_path()).string();
  };
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::vector<std::string> faults;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&] {
      for (std::size_t file = 0; (file = next++) < files.size();) {
        std::vector<std::string> found;
        try {
          found = FaultsOfRows(files[file], name_of(files[file]));
        } catch (const std::exception& error) {
          found.push_back(Concat(name_of(files[file]), ": ", error.what()));
        }
        const std::lock_guard lock(mutex);
        faults.insert(faults.end(), found.begin(), found.end());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::ranges::sort(faults);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace curio::desktop
