#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "desktop/sdl.h"
#include "engine/device.h"
#include "engine/svg/document.h"

namespace curio::desktop {

// Reads an SVG file into its document, once; null where it is refused.
using SvgReader = std::function<std::shared_ptr<const svg::Document>(const std::string& file)>;

// The mouse pointer's shapes. One whose picture is missing is stood in for by a standard cursor.
class Cursors {
 public:
  // `assets` is the folder that "assets" stands for in a cursor's path; `read` reads a cursor's picture, and without
  // it every cursor is a standard one.
  Cursors(std::string assets, SvgReader read) : assets_(std::move(assets)), read_(std::move(read)) {}

  void Show(const Cursor& cursor, bool use_system);

 private:
  using Shape = Owned<SDL_Cursor, SDL_FreeCursor>;

  SDL_Cursor* Pictured(const std::string& path);
  SDL_Cursor* Standard(int index);

  std::string assets_;
  SvgReader read_;
  std::map<std::string, Shape> pictured_;
  std::map<int, Shape> standard_;
};

}  // namespace curio::desktop
