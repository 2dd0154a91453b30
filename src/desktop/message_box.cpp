#include "desktop/message_box.h"

#include <SDL.h>

namespace curio::desktop {

void ShowRefusal(const std::string& reason) {
  // SDL opens the box without being started first, and answers an error when it finds no display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Curio cannot start", reason.c_str(), nullptr);
}

bool AskToTryAgain(const std::string& title, const std::string& problem, const std::string& try_again,
                   const std::string& give_up) {
  enum Answer { kGiveUp, kTryAgain };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kGiveUp, give_up.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kTryAgain, try_again.c_str()},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), problem.c_str(),
                               SDL_arraysize(buttons), buttons, nullptr};
  int answer = kGiveUp;
  return SDL_ShowMessageBox(&box, &answer) == 0 && answer == kTryAgain;
}

}  // namespace curio::desktop
