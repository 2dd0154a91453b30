#include "desktop/message_box.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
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

// How often the game looks at the box while it waits for an answer.
constexpr auto kLook = std::chrono::milliseconds(20);
constexpr int kClosingSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t closing_asked = 0;
void OnClosingAsked(int /*signal*/) { closing_asked = 1; }

// While it lives, the signals that ask the game to close are noted here rather than where the window notes them,
// which nobody looks at while the box is up; then they go back to the window. One noted too late for its box to answer
// is kept for the next box.
class ClosingSignals {
 public:
  ClosingSignals() {
    struct sigaction noting {};
    noting.sa_handler = OnClosingAsked;
    sigemptyset(&noting.sa_mask);
    for (std::size_t i = 0; i < std::size(kClosingSignals); ++i) sigaction(kClosingSignals[i], &noting, &before_[i]);
  }
  ~ClosingSignals() {
    for (std::size_t i = 0; i < std::size(kClosingSignals); ++i) sigaction(kClosingSignals[i], &before_[i], nullptr);
  }
  ClosingSignals(const ClosingSignals&) = delete;
  ClosingSignals& operator=(const ClosingSignals&) = delete;

  // Whether the game was asked to close; the request is then answered.
  bool TakeRequest() const {
    if (closing_asked == 0) return false;
    closing_asked = 0;
    return true;
  }

 private:
  struct sigaction before_[std::size(kClosingSignals)]{};
};

// The box's program and the one that SDL may start to show the box stand in a process group of their own, which a
// signal to either of them ends whole. The box's program ends the other and takes its status before it ends itself,
// so that nothing of the box is left to the system, as the game takes the status of the box's program.
void EndTheBox(int signal) {
  // The other ends alone: the box's program, which waits for it, then ends as after a box that failed.
  if (getpid() != getpgrp()) _exit(EXIT_FAILURE);
  // The closing signals are held back here while this runs, so that only the other takes this one.
  kill(0, SIGTERM);
  while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
  }
  _exit(128 + signal);
}

// The program that shows the box, in a process group of its own, with no handler or mask of the game's; or 0.
pid_t StartTheBox(std::string program, std::vector<std::string> arguments) {
  std::vector<std::string> environment{Concat(kMessageBoxVariable, "=", getpid())};
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  arguments.insert(arguments.begin(), program);
  const auto pointers = [](std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
  };
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int signal : kClosingSignals) sigaddset(&defaults, signal);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  pid_t box = 0;
  const bool started = posix_spawn(&box, program.c_str(), nullptr, &attributes, pointers(arguments).data(),
                                   pointers(environment).data()) == 0;
  posix_spawnattr_destroy(&attributes);
  return started ? box : 0;
}

// The game's own program, which shows the boxes when started so.
std::string ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// The box's exit status, or -1 if a signal ended it or the game was asked to close.
int AwaitTheBox(pid_t box, const ClosingSignals& signals) {
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(box, &status, WNOHANG);
    // Looked at after the box is seen to end, so that a request to close that came as the player answered outweighs
    // the answer.
    if (signals.TakeRequest()) {
      if (ended != box) kill(box, SIGTERM);
      while (ended != box && waitpid(box, &status, 0) < 0 && errno == EINTR) {
      }
      return -1;
    }
    if (ended == box) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0 && errno != EINTR) return -1;
    std::this_thread::sleep_for(kLook);
  }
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
  // Shown in the game's own process, SDL's box on X11 is drawn by a copy of it that SDL makes, which a signal that
  // ends the game leaves on the screen.
  AskInBox(ThisProgram(), {"Curio cannot start", WrapLines(reason, kBoxColumns), "OK"});
}

bool AskToTryAgain(const std::string& title, const std::string& problem, const std::string& try_again,
                   const std::string& give_up) {
  return AskInBox(ThisProgram(), {title, WrapLines(problem, kBoxColumns), try_again, give_up});
}

bool AskInBox(const std::string& program, const std::vector<std::string>& arguments) {
  const ClosingSignals signals;
  // A request to close that came while the game tried, before the box could be shown.
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_QuitRequested()) return false;
  const pid_t box = StartTheBox(program, arguments);
  return box != 0 && AwaitTheBox(box, signals) == kTriedAgain;
}

int AnswerMessageBox(int argc, char** argv) {
  if ((argc != 4 && argc != 5) || getpgrp() != getpid()) return EXIT_FAILURE;
  // Ended with the game, however it ends; the check of the game's id comes after, for a game that ended before.
  struct sigaction ending {};
  ending.sa_handler = EndTheBox;
  sigemptyset(&ending.sa_mask);
  for (const int signal : kClosingSignals) sigaddset(&ending.sa_mask, signal);
  for (const int signal : kClosingSignals) sigaction(signal, &ending, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (std::to_string(getppid()) != std::getenv(kMessageBoxVariable)) return EXIT_FAILURE;

  // SDL opens the box without being started first, and answers an error when it finds no display. Its box on X11 does
  // not wrap, and a long line would run off the screen: the text comes wrapped.
  enum Answer { kGiveUp, kTryAgain };
  const bool asks = argc == 5;
  const Uint32 closes = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT | (asks ? 0 : SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
  const SDL_MessageBoxButtonData buttons[] = {
      {closes, kGiveUp, argv[argc - 1]},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kTryAgain, argv[3]},
  };
  const SDL_MessageBoxData box{
      asks ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR, nullptr, argv[1], argv[2], asks ? 2 : 1, buttons, nullptr};
  int answer = kGiveUp;
  const bool answered = SDL_ShowMessageBox(&box, &answer) == 0;
  SDL_Quit();
  return answered && answer == kTryAgain ? kTriedAgain : EXIT_SUCCESS;
}

}  // namespace curio::desktop
