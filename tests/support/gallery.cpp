/*
 * Draws the engine's current scene into a DrawList and either saves it as a picture, searches its
 * texts for shortened lines, or reads back one pixel. Pictures and text measures come from one
 * snapshot shared by the whole program.
 */
#include "support/gallery.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "desktop/snapshot.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/scene.h"
#include "storage/content_pack.h"

namespace curio::test {
namespace {

desktop::Snapshot& SharedSnapshot() {
  // Made at the first call, then kept until the program ends.
  static desktop::Snapshot snapshot(SharedPack().pictures());
  return snapshot;
}

}  // namespace

// Text is laid out by the measures of the same snapshot that later draws it.
Gallery::Gallery() { setup.engine.metrics = &SharedSnapshot().metrics(); }

void Gallery::Snap(std::string_view name) {
  // The program stands in build/PRESET/.
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  DrawList list;
  engine().scene().Draw(list);
  SharedSnapshot().Save(list, (build / "gallery" / Concat(name, ".png")).string());
  ExpectNoRawTexts();
}

std::vector<std::string> Gallery::CutLines() const {
  DrawList list;
  engine().scene().Draw(list);
  std::vector<std::string> cut;
  for (const DrawItem& item : list.items) {
    const auto* text = std::get_if<TextDraw>(&item.content);
    if (text == nullptr) continue;
    // The cut line's "..." is a run of its own.
    for (std::size_t run = 1; run < text->runs.size(); ++run) {
      // Answers the run before the dots, which is why the loop starts at 1.
      if (text->runs[run].text == "...") cut.push_back(text->runs[run - 1].text);
    }
  }
  return cut;
}

Color Gallery::PixelAt(Vec2 point) const {
  // One file for each test program that runs, as the gallery's shards run side by side.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / Concat("curio_gallery_pixel_", getpid(), ".png");
  DrawList list;
  engine().scene().Draw(list);
  SharedSnapshot().Save(list, file.string());
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  if (loaded == nullptr) return {};
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (surface == nullptr) return {};
  // A row may be longer than its pixels, hence pitch. Fractions are cut off: (10.7, 3.2) reads row
  // 3 at byte 40. The point must lie within the picture.
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<int>(point.y) * surface->pitch;
  const std::uint8_t* pixel = row + static_cast<int>(point.x) * 4;
  const Color colour{pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0};
  SDL_FreeSurface(surface);
  return colour;
}

}  // namespace curio::test
