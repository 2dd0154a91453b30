#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "base/geometry.h"

namespace curio {
class Input;
}

namespace curio::desktop {

class Window;

// What the player asked for that is not the scene's business.
struct Requests {
  bool quit = false;
  bool back = false;
  bool toggle_full_screen = false;
  // The keys that no text field took, as Windows virtual-key codes, which is how the developer tools know them.
  std::vector<int> keys;
};

// Passes a window's mouse, touch and keyboard events on to the scene.
class Controls {
 public:
  // With `hovers` off the mouse acts as a finger does: it points only while it is pressed.
  Controls(Window& window, bool hovers) : window_(window), hovers_(hovers) {}

  // Delivers all that has happened since the last call.
  Requests Poll(Input& input);

 private:
  void OnWindow(const SDL_WindowEvent& event, Input& input);
  void OnButton(const SDL_MouseButtonEvent& event, Input& input);
  void OnFinger(const SDL_TouchFingerEvent& event, Input& input);
  Vec2 ToScreen(int x, int y) const;

  Window& window_;
  bool hovers_;
  std::map<SDL_FingerID, Vec2> fingers_;
};

}  // namespace curio::desktop
