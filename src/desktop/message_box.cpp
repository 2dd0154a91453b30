#include "desktop/message_box.h"

#include <SDL.h>

#include <utility>
#include <vector>

#include "base/text.h"

namespace curio::desktop {
namespace {

// About the width of a box that stays inside a small screen.
constexpr std::size_t kBoxColumns = 72;

// Where a word too long for a line is broken: after its last "/" that fits, else where the line is full.
std::size_t WordBreak(std::string_view word, std::size_t columns) {
  const std::string_view fits = FirstCharacters(word, columns);
  const std::size_t slash = fits.rfind('/');
  return slash != std::string_view::npos && slash > 0 ? slash + 1 : fits.size();
}

}  // namespace

std::string WrapLines(std::string_view text, std::size_t columns) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : Split(text, '\n')) {
    std::string line;
    for (const std::string& whole : Split(paragraph, ' ')) {
      std::string_view word = whole;
      if (!line.empty() && CharacterCount(line) + 1 + CharacterCount(word) <= columns) {
        line += Concat(" ", word);
        continue;
      }
      if (!line.empty()) lines.push_back(std::exchange(line, {}));
      while (CharacterCount(word) > columns) {
        const std::size_t cut = WordBreak(word, columns);
        lines.emplace_back(word.substr(0, cut));
        word.remove_prefix(cut);
      }
      line = word;
    }
    lines.push_back(line);
  }
  return Join(lines, "\n");
}

void ShowRefusal(const std::string& reason) {
  // SDL opens the box without being started first, and answers an error when it finds no display. Its box on X11 does
  // not wrap, and a long line would run off the screen.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Curio cannot start", WrapLines(reason, kBoxColumns).c_str(), nullptr);
}

bool AskToTryAgain(const std::string& title, const std::string& problem, const std::string& try_again,
                   const std::string& give_up) {
  enum Answer { kGiveUp, kTryAgain };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kGiveUp, give_up.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kTryAgain, try_again.c_str()},
  };
  const std::string lines = WrapLines(problem, kBoxColumns);
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), lines.c_str(),
                               SDL_arraysize(buttons), buttons, nullptr};
  int answer = kGiveUp;
  return SDL_ShowMessageBox(&box, &answer) == 0 && answer == kTryAgain;
}

}  // namespace curio::desktop
