#include "game/collections/fly_in_patterns.h"

namespace curio::collections {

const std::vector<std::vector<int>>& LandingPatterns(int catches) {
  static const std::vector<std::vector<int>> kPatterns[kMostLandings] = {
      {{5}},
      {{1, 9}, {3, 7}, {4, 6}},
      {{1, 5, 3}, {7, 5, 9}, {4, 5, 6}, {2, 4, 6}, {4, 8, 6}},
      {{1, 3, 7, 9}, {4, 2, 6, 8}, {1, 2, 3, 5}, {4, 6, 7, 9}},
      {{1, 5, 3, 7, 9}, {4, 2, 5, 6, 8}},
      {{1, 2, 3, 7, 8, 9}},
      {{1, 2, 3, 5, 7, 8, 9}},
      {{1, 2, 3, 4, 6, 7, 8, 9}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  return kPatterns[catches - 1];
}

}  // namespace curio::collections
