#include "desktop/message_box.h"

#include <SDL.h>

namespace curio::desktop {

void ShowRefusal(const std::string& reason) {
  // SDL opens the box without being started first, and answers an error when it finds no display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Curio cannot start", reason.c_str(), nullptr);
}

}  // namespace curio::desktop
