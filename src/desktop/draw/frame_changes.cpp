#include "desktop/draw/frame_changes.h"

#include "desktop/draw/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>

namespace curio::desktop {
namespace {

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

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

namespace {

// Adds the parts of `box` that none of `covers`, which lie within it, holds: from one edge of the covers to the next
// down the box, each stretch between them, carried on down as long as it keeps its width.
void AddUncovered(const PixelBox& box, const std::vector<PixelBox>& covers, std::vector<PixelBox>& out) {
  std::vector<int> edges{box.top, box.bottom};
  for (const PixelBox& cover : covers) {
    edges.push_back(cover.top);
    edges.push_back(cover.bottom);
  }
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<PixelBox> across;  // What the stretch of rows before left uncovered, to be carried on down.
  std::vector<PixelBox> next;
  std::vector<std::pair<int, int>> spans;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i];
    const int bottom = edges[i + 1];
    spans.clear();
    for (const PixelBox& cover : covers) {
      if (cover.top <= top && cover.bottom >= bottom) spans.emplace_back(cover.left, cover.right);
    }
    std::ranges::sort(spans);
    next.clear();
    int x = box.left;
    const auto uncover = [&](int right) {
      if (x >= right) return;
      const auto same = std::ranges::find_if(
          across, [&](const PixelBox& open) { return open.left == x && open.right == right && open.bottom == top; });
      if (same != across.end()) {
        next.push_back({x, same->top, right, bottom});
        same->bottom = box.top;  // taken on
      } else {
        next.push_back({x, top, right, bottom});
      }
    };
    for (const auto& [left, right] : spans) {
      uncover(std::min(left, box.right));
      x = std::max(x, right);
    }
    uncover(box.right);
    for (const PixelBox& open : across) {
      if (open.bottom != box.top) out.push_back(open);
    }
    std::swap(across, next);
  }
  out.insert(out.end(), across.begin(), across.end());
}

}  // namespace

// The patches of `after` are matched, in order, with equal ones of `before`. A pixel that no unmatched patch covers
// then has the same patches over it in the same order in both frames, and so the same colour. So has one where each
// unmatched patch over it lies under a matched one that is opaque there: in both frames the topmost opaque patch is
// that one, and those over it are matched.
std::vector<PixelBox> ChangedBoxes(const Frame& before, const Frame& after) {
  if (before.size != after.size) return {{0, 0, after.size.width, after.size.height}};
  std::unordered_multimap<std::size_t, std::size_t> earlier;
  earlier.reserve(before.patches.size());
  for (std::size_t i = 0; i < before.patches.size(); ++i) earlier.emplace(HashOf(before.patches[i]), i);

  std::vector<bool> matched(before.patches.size());
  // For each patch of `after`, the one of `before` that it matches.
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> match(after.patches.size(), kNone);
  std::size_t next = 0;  // Matches must come after the last one.
  for (std::size_t i = 0; i < after.patches.size(); ++i) {
    const Patch& patch = after.patches[i];
    std::size_t found = before.patches.size();
    for (auto [candidate, end] = earlier.equal_range(HashOf(patch)); candidate != end; ++candidate) {
      const std::size_t at = candidate->second;
      if (at >= next && at < found && !matched[at] && before.patches[at] == patch) found = at;
    }
    if (found == before.patches.size()) continue;
    matched[found] = true;
    match[i] = found;
    next = found + 1;
  }

  std::vector<bool> kept(after.patches.size());
  for (std::size_t i = 0; i < after.patches.size(); ++i) kept[i] = match[i] != kNone;
  std::vector<OpaqueBox> opaque;
  const bool any_changed =
      std::ranges::find(kept, false) != kept.end() || std::ranges::find(matched, false) != matched.end();
  if (any_changed) opaque = OpaqueBoxes(after, kept);

  std::vector<PixelBox> changed;
  std::vector<PixelBox> covers;
  // The patch at `index` of its frame, under the opaque boxes of patches over it there.
  const auto add = [&](const Patch& patch, std::size_t index, bool in_after) {
    const PixelBox box = BoxOf(patch, after.size);
    if (box.empty()) return;
    covers.clear();
    for (const OpaqueBox& cover : opaque) {
      const std::size_t over = in_after ? cover.first : match[cover.first];
      if (over > index && Overlap(cover.box, box)) covers.push_back(cover.box.Within(box));
    }
    if (covers.empty()) {
      changed.push_back(box);
    } else {
      AddUncovered(box, covers, changed);
    }
  };
  for (std::size_t i = 0; i < after.patches.size(); ++i) {
    if (match[i] == kNone) add(after.patches[i], i, true);
  }
  for (std::size_t i = 0; i < before.patches.size(); ++i) {
    if (!matched[i]) add(before.patches[i], i, false);
  }
  return changed;
}

}  // namespace curio::desktop
