#include "desktop/draw/frame_changes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>

namespace curio::desktop {
namespace {

std::size_t HashOf(const Patch& patch) {
  std::size_t hash = std::hash<const Bitmap*>()(patch.bitmap.get());
  const auto mix = [&](std::size_t part) { hash = (hash ^ part) * 0x100000001b3; };
  for (const Corner& corner : patch.corners) {
    for (const double place : {corner.x, corner.y, corner.u, corner.v}) mix(std::hash<double>()(place));
  }
  mix(static_cast<std::size_t>(patch.clip.left) << 32 ^ static_cast<std::size_t>(patch.clip.top));
  mix(static_cast<std::size_t>(patch.clip.right) << 32 ^ static_cast<std::size_t>(patch.clip.bottom));
  mix(patch.tint ^ static_cast<std::size_t>(patch.additive) << 32);
  return hash;
}

}  // namespace

PixelBox BoxOf(const Patch& patch, PixelSize window) {
  double left = std::numeric_limits<double>::max();
  double top = left;
  double right = -left;
  double bottom = -left;
  for (const Corner& corner : patch.corners) {
    left = std::min(left, corner.x);
    top = std::min(top, corner.y);
    right = std::max(right, corner.x);
    bottom = std::max(bottom, corner.y);
  }
  const PixelBox within = patch.clip.Within({0, 0, window.width, window.height});
  if (!(left <= right && top <= bottom)) return {};
  const auto pixel = [](double place, int low, int high) {
    return static_cast<int>(std::clamp<double>(place, low, high));
  };
  return {pixel(std::floor(left), within.left, within.right), pixel(std::floor(top), within.top, within.bottom),
          pixel(std::ceil(right), within.left, within.right), pixel(std::ceil(bottom), within.top, within.bottom)};
}

// The patches of `after` are matched, in order, with equal ones of `before`. A pixel that no unmatched patch covers
// then has the same patches over it in the same order in both frames, and so the same colour.
std::vector<PixelBox> ChangedBoxes(const Frame& before, const Frame& after) {
  if (before.size != after.size) return {{0, 0, after.size.width, after.size.height}};
  std::unordered_multimap<std::size_t, std::size_t> earlier;
  earlier.reserve(before.patches.size());
  for (std::size_t i = 0; i < before.patches.size(); ++i) earlier.emplace(HashOf(before.patches[i]), i);

  std::vector<bool> matched(before.patches.size());
  std::vector<PixelBox> changed;
  const auto add = [&](const Patch& patch) {
    if (const PixelBox box = BoxOf(patch, after.size); !box.empty()) changed.push_back(box);
  };
  std::size_t next = 0;  // Matches must come after the last one.
  for (const Patch& patch : after.patches) {
    std::size_t found = before.patches.size();
    for (auto [candidate, end] = earlier.equal_range(HashOf(patch)); candidate != end; ++candidate) {
      const std::size_t at = candidate->second;
      if (at >= next && at < found && !matched[at] && before.patches[at] == patch) found = at;
    }
    if (found == before.patches.size()) {
      add(patch);
      continue;
    }
    matched[found] = true;
    next = found + 1;
  }
  for (std::size_t i = 0; i < before.patches.size(); ++i) {
    if (!matched[i]) add(before.patches[i]);
  }
  return changed;
}

}  // namespace curio::desktop
