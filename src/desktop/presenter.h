#pragma once

#include <memory>

#include "desktop/draw/frame.h"

namespace curio::desktop {

// Puts frames on the screen.
class Presenter {
 public:
  // One that draws with the graphics card where there is a real one, and on the processor otherwise. Naming a driver in
  // SDL_RENDER_DRIVER ("opengl", "software") overrides the choice.
  static std::unique_ptr<Presenter> For(SDL_Window& window);
  virtual ~Presenter() = default;

  // The window's size in real pixels.
  virtual PixelSize Size() const = 0;
  // `shown` is the frame presented last, or one of another size if the window must be drawn anew.
  virtual void Present(const Frame& frame, const Frame& shown) = 0;
  virtual bool WaitsForRefresh() const { return false; }
};

}  // namespace curio::desktop
