#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "real_game.h"

// The screens whose share of one core `make bench` and `tools/processor-time` measure, and how a player comes to each.
namespace curio::bench {

// The most of one core that the map may take at rest, also under a window.
inline constexpr double kMostMap = 0.30;

struct Screen {
  std::string name;
  RealGame::Start start;
  // From the end of the loading to the screen, or to the map that its window opens over; and from there through the
  // taps that open the window. Each answers whether it got there.
  std::function<bool(RealGame&)> arrive;
  std::function<bool(RealGame&)> open;
  // The most of one core that the screen's frames may take.
  double most = 0;
  // A window over the map, which may take no more than the map alone just before it opened.
  bool over_map = false;
  // A scene in play, where the player finds an item every few seconds.
  bool finds = false;
};

const std::vector<Screen>& Screens();

// Makes a save in `directory` from which the program comes to the screen, and prints what the program is to be started
// with, then the places in the game's screen of the taps that lead there, a line for each; over the map, a line "map"
// stands between the taps that lead to the map and those that open the window. Answers the program's exit status.
int MakeSave(std::string_view screen, const std::string& directory);

}  // namespace curio::bench
