#pragma once

namespace curio {

class Game;

namespace desktop {
class Window;
}

// Runs the game in the window until the player, the game or a signal asks to quit.
void Play(Game& game, desktop::Window& window);

}  // namespace curio
