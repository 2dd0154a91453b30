/*
 * Finds the objects under a root whose names ask for a movement and starts or stops a looped
 * animation for each match. Starting and stopping walk the same table in the same way, so whatever
 * one sets going the other finds again, as long as names and tree stay as they were.
 */
#include "content/rooms/ambience.h"

#include <string_view>

#include "base/random.h"

namespace curio::content {
namespace {

// Swings a channel between two offsets, each swing taking a time of its own so that no two objects keep step.
struct Movement {
  std::string_view ending;
  Channel channel;
  double from;
  double to;
  Seconds shortest;
  Seconds longest;
};

constexpr Movement kMovements[] = {
    {"_flicker", Channel::kAlpha, 0, -0.22, 0.08, 0.4},
    {"_pulse", Channel::kAlpha, 0, -0.5, 1.2, 2},
    {"_drift", Channel::kX, -50, 50, 9, 15},
    {"_wander", Channel::kX, -26, 26, 2.5, 5},
    {"_wander", Channel::kY, 14, -14, 1.5, 3.5},
    {"_wander", Channel::kAlpha, 0, -0.9, 0.7, 2},
    {"_sway", Channel::kAngle, -0.05, 0.05, 1.3, 2},
    {"_bob", Channel::kY, 4, -5, 0.9, 1.1},
    {"_breathe", Channel::kScaleY, 1, 1.015, 1.5, 1.9},
};
constexpr int kSwingsInALoop = 8;

Keys Swings(const Movement& movement, Random& random) {
  Keys keys = {{0, movement.from}};
  // Odd swings end at `to` and even ones at `from`, so the count must stay even for the loop to
  // close without a jump. "_bob" starts at 4, reaches -5 after 0.9 to 1.1 seconds, and its eighth
  // swing ends at 4 again.
  for (int swing = 1; swing <= kSwingsInALoop; ++swing) {
    const Seconds at = keys.back().time + random.Real(movement.shortest, movement.longest);
    keys.emplace_back(at, Ease::kInOut, swing % 2 == 0 ? movement.from : movement.to);
  }
  return keys;
}

void ForEachMovement(const Object& object, const Callback<void(const Object&, const Movement&)>& visit) {
  for (const Movement& movement : kMovements) {
    // No break after a match: "_wander" has three rows, one for each channel it moves.
    if (object.name().ends_with(movement.ending)) visit(object, movement);
  }
  for (const Object& child : object.Children()) ForEachMovement(child, visit);
}

}  // namespace

void StartAmbience(const Object& root) {
  // Numbers of its own: decoration must not shift the game's luck.
  Random random(root.name().size());
  ForEachMovement(root, [&random](const Object& object, const Movement& movement) {
    object.AnimateWith(movement.channel, Swings(movement, random), {.loop = true, .relative = true});
  });
}

void StopAmbience(const Object& root) {
  ForEachMovement(root, [](const Object& object, const Movement& movement) { object.Stop(movement.channel); });
}

}  // namespace curio::content
