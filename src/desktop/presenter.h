#pragma once

#include <memory>
#include <vector>

#include "desktop/draw/frame.h"
#include "desktop/draw/rasterizer.h"

namespace curio::desktop {

// Puts frames on the screen.
class Presenter {
 public:
  // One that draws with the graphics card where there is a real one, and on the processor otherwise. Naming a driver in
  // SDL_RENDER_DRIVER ("opengl", "software") overrides the choice. With `ask_apart`, the program itself is started once
  // more to find out whether the card is real (see `AnswerCardProbe`), so that where it is an imitation, its driver,
  // which holds some tens of megabytes, never comes into this process.
  static std::unique_ptr<Presenter> For(SDL_Window& window, bool ask_apart);
  virtual ~Presenter() = default;

  // The window's size in real pixels.
  virtual PixelSize Size() const = 0;
  // `shown` is the frame presented last, or one of another size if the window must be drawn anew.
  virtual void Present(const Frame& frame, const Frame& shown) = 0;
  virtual bool WaitsForRefresh() const { return false; }
};

// Draws a frame on the processor into `surface`, of the frame's size, where it differs from `shown`, which the surface
// holds, or whole without it; answers the rectangles drawn. Pixels laid out as ours are drawn straight in; others are
// drawn into `canvas`, which keeps the frame, and copied from there in the surface's format. `backdrop` is kept from
// one frame to the next. It is how the processor's frames reach the window.
std::vector<SDL_Rect> DrawOnSurface(const Frame& frame, const Frame* shown, SDL_Surface& surface, Bitmap& canvas,
                                    Backdrop& backdrop);

// In the program started to find out about the card, which has this variable in its environment: answers the exit
// status of that program, 0 if the card is real.
inline constexpr char kCardProbeVariable[] = "CURIO_CARD_PROBE";
int AnswerCardProbe();

}  // namespace curio::desktop
