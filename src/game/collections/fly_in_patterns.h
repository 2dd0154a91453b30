#pragma once

#include <array>
#include <vector>

namespace curio::collections {

// How new catches land on an album's page: for n catches, the patterns of the page's fields (from 1, row by row on a
// grid of three by three, and a tenth beside it) that the first, second... catch takes. There are patterns for 1 to
// 10 catches.
const std::vector<std::vector<int>>& LandingPatterns(int catches);
inline constexpr int kMostLandings = 10;

// The tilts, in radians, with which a catch starts its fall onto the page.
inline constexpr std::array<double, 6> kLandingTilts = {0.3927, -0.3927, 0.2, -0.2, 0.7854, -0.7854};

}  // namespace curio::collections
