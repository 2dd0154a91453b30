/*
 * Shows the cursor the scene asks for, as a picture, as a system shape or not at all. Both kinds
 * are made on first use and kept, so that changing between them costs no drawing.
 */
#include "desktop/cursors.h"

#include "base/text.h"
#include "desktop/draw/picture_file.h"

namespace curio::desktop {
namespace {

constexpr PixelSize kSize{36, 36};
// Every picture points at this pixel.
constexpr SDL_Point kTip{10, 2};

constexpr int kNoCursor = 0;
constexpr int kHand = 4;
constexpr int kFourWays = 10;

SDL_SystemCursor StandardShape(int index) {
  if (index == kHand) return SDL_SYSTEM_CURSOR_HAND;
  return index == kFourWays ? SDL_SYSTEM_CURSOR_SIZEALL : SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

void Cursors::Show(const Cursor& cursor, bool use_system) {
  const bool hidden = use_system ? cursor.system_index == kNoCursor : cursor.file.empty();
  SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
  if (hidden) return;
  SDL_Cursor* pictured = use_system ? nullptr : Pictured(cursor.file);
  // The index also serves when a picture is missing; even 0, which hides a system cursor, gives an
  // arrow here.
  SDL_SetCursor(pictured ? pictured : Standard(cursor.system_index));
}

SDL_Cursor* Cursors::Pictured(const std::string& path) {
  // The entry is made before the picture is read, so one that fails stays null and is not tried
  // again.
  const auto [entry, is_new] = pictured_.try_emplace(path);
  // A path without a slash is taken whole, since npos + 1 is 0.
  const std::string name = path.substr(path.rfind('/') + 1);
  if (is_new && IsPlainName(name) && read_) {
    Picture file{Picture::Kind::kSvg, assets_ + "/cursors/" + name + ".svg"};
    file.document = read_(file.source);
    const Bitmap picture = LoadPictureFile(file, kSize);
    if (!picture.empty()) entry->second.reset(SDL_CreateColorCursor(picture.ToSurface().get(), kTip.x, kTip.y));
  }
  return entry->second.get();
}

SDL_Cursor* Cursors::Standard(int index) {
  Shape& shape = standard_[index];
  if (!shape) shape.reset(SDL_CreateSystemCursor(StandardShape(index)));
  return shape.get();
}

}  // namespace curio::desktop
