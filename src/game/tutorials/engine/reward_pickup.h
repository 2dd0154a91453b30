#pragma once

#include <string>
#include <vector>

#include "game/tutorials/engine/tutorial.h"

// Tutorials that follow one reward as it drops on the map, and leave the player nothing else to tap. Each function
// gives the tutorial its trigger and its parts. Neither asks for the quest's completion.
namespace curio::tutorials {

struct RewardPickup {
  std::string room;
  std::string item;
  std::vector<std::string> locked = {};  // map objects that could be reached through the spotlight
  bool arrow = true;
};

// The reward is collected and flies as any other; the player waits until it has arrived.
void AddRewardPickup(Tutorial& tutorial, const RewardPickup& pickup);

// The older form, with a text: the tutorial takes the tap over and collects the reward itself, without a flight.
void AddHookedRewardPickup(Tutorial& tutorial, const std::string& room, const std::string& item,
                           const TutorialOverlay::Text& text);

}  // namespace curio::tutorials
