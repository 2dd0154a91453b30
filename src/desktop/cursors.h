#pragma once

#include <map>
#include <string>

#include "desktop/sdl.h"
#include "engine/device.h"

namespace curio::desktop {

// The mouse pointer's shapes. One whose picture is missing is stood in for by a standard cursor.
class Cursors {
 public:
  // `assets` is the folder that "assets" stands for in a cursor's path.
  explicit Cursors(std::string assets) : assets_(std::move(assets)) {}

  void Show(const Cursor& cursor, bool use_system);

 private:
  using Shape = Owned<SDL_Cursor, SDL_FreeCursor>;

  SDL_Cursor* Pictured(const std::string& path);
  SDL_Cursor* Standard(int index);

  std::string assets_;
  std::map<std::string, Shape> pictured_;
  std::map<int, Shape> standard_;
};

}  // namespace curio::desktop
