#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

namespace curio::tutorials {

// Something on the screen that a tip's box must leave in sight, by the name that tells a developer what it is.
struct InSight {
  std::string name;
  Rect box;
};

// Where a tip's box stands, as a shift from where its lesson puts it, and why it stands off that.
struct TipPlace {
  Vec2 shift;
  // What the box would leave or cover at its lesson's place, one line each; none where it stands there.
  std::vector<std::string> why;
};

// The box stays where its lesson puts it unless there it leaves the screen, or covers one of the things in sight by
// more than `sliver` across; then it takes the least shift that brings it whole onto the screen and clear of them all,
// or, where none does, the one that covers least of them. Among those it takes one clear of what lies about them
// too, the texts and buttons of their screen and the panels that frame them, or else one that covers least of that:
// these are kept clear where the box moves, and never move it. `whole` is all that the box draws, its edges' ornaments
// with it, which stays on the screen; `body` the part of it that may cover something.
TipPlace PlaceTip(const Rect& whole, const Rect& body, Size screen, const std::vector<InSight>& in_sight, double sliver,
                  const std::vector<InSight>& about = {});

}  // namespace curio::tutorials
