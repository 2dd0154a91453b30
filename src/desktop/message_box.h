#pragma once

#include <string>

namespace curio::desktop {

// Tells a player who started the game from a desktop, and so sees no terminal, why it did not start. Waits until the
// box is closed. Does nothing where there is no display to show it on.
void ShowRefusal(const std::string& reason);

// Asks whether to try something that failed again, in a box with the two answers; Enter tries again, Escape gives up.
// False also where there is no display to ask on.
bool AskToTryAgain(const std::string& title, const std::string& problem, const std::string& try_again,
                   const std::string& give_up);

}  // namespace curio::desktop
