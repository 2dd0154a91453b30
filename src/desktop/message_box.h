#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace curio::desktop {

// The text in lines of at most `columns` characters, for a box that does not wrap its text itself: broken between
// words where it can, and a word too long for a line, such as a path, after a "/" or else where the line is full.
std::string WrapLines(std::string_view text, std::size_t columns);

// Tells a player who started the game from a desktop, and so sees no terminal, why it did not start. Waits until the
// box is closed, or until SIGINT, SIGTERM or SIGHUP comes, which closes it. Does nothing where there is no display to
// show it on. The box is shown by a program of its own, as the one of `AskToTryAgain` is.
void ShowRefusal(const std::string& reason);

// Asks whether to try something that failed again, in a box with the two answers; Enter tries again, Escape gives up.
// False also where there is no display to ask on, and when SIGINT, SIGTERM or SIGHUP comes while the box is up, which
// closes it. The box is shown by a program of its own (see `AnswerMessageBox`), which ends with the game however the
// game ends.
bool AskToTryAgain(const std::string& title, const std::string& problem, const std::string& try_again,
                   const std::string& give_up);

// The exit status of the box's program when the answer is to try again; any other gives up.
inline constexpr int kTriedAgain = 10;
// What `AskToTryAgain` does, with the box's program and its arguments given: a test's program stands in for the box.
bool AskInBox(const std::string& program, const std::vector<std::string>& arguments);

// In the program started to show the box of `AskToTryAgain` or of `ShowRefusal`, which has this variable in its
// environment, set to the game's process id: shows the box and answers the exit status that tells the answer. Its
// arguments are the title, the text and the answers: two, or one that only closes the box.
inline constexpr char kMessageBoxVariable[] = "CURIO_MESSAGE_BOX";
int AnswerMessageBox(int argc, char** argv);

}  // namespace curio::desktop
