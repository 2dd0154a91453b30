#pragma once

#include <string>

namespace curio::desktop {

// Tells a player who started the game from a desktop, and so sees no terminal, why it did not start. Waits until the
// box is closed. Does nothing where there is no display to show it on.
void ShowRefusal(const std::string& reason);

}  // namespace curio::desktop
