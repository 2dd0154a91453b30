// The change finder: the boxes of the window where a frame may differ from the one before it, found by matching the
// patches of the two frames in order and taking out what matched opaque patches over the rest hide.
#include "desktop/draw/frame_changes.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "desktop/draw/boxes.h"
#include "desktop/draw/hiders.h"

namespace curio::desktop {
namespace {

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t part) {
  hash = (hash ^ part) * 0x9e3779b97f4a7c15;
  return hash ^ hash >> 29;
}

// A place's bits, alike for the two zeros, which are equal.
std::uint64_t BitsOf(double place) { return place == 0 ? 0 : std::bit_cast<std::uint64_t>(place); }

// Equal patches hash alike. Their bitmap and two opposite corners are enough, as patches of one hash are compared
// whole, and only those that are looked for: neither the triangles of a grid nor pictures that start at one place share
// a hash.
std::uint64_t HashOf(const Patch& patch) {
  const Corner& a = patch.corners[0];
  const Corner& c = patch.corners[2];
  std::uint64_t hash = std::bit_cast<std::uintptr_t>(patch.bitmap.get());
  for (const double place : {a.x, a.y, c.x, c.y}) hash = Mixed(hash, BitsOf(place));
  return hash;
}

// The patches of a frame, looked up by value from some one of them on. Most are found first where they are looked for;
// only once one is not, those from there on are hashed into a table.
class Lookup {
 public:
  explicit Lookup(const std::vector<Patch>& patches) : patches_(patches) {}

  // The first of the patches from `from` on that equals `patch`, or their number.
  std::size_t Find(const Patch& patch, std::size_t from) {
    const std::size_t none = patches_.size();
    if (from >= none) return none;
    if (patches_[from] == patch) return from;
    if (slots_.empty()) Fill(from);
    std::size_t found = none;
    const std::uint64_t hash = HashOf(patch);
    for (std::size_t slot = hash & mask_; slots_[slot].index != kEmpty; slot = (slot + 1) & mask_) {
      const auto [hashed, at] = slots_[slot];
      if (hashed == hash && at >= from && at < found && patches_[at] == patch) found = at;
    }
    return found;
  }

 private:
  static constexpr std::size_t kEmpty = std::numeric_limits<std::size_t>::max();
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t index = kEmpty;
  };

  // Hashes the patches from `from` on, which all later look-ups start at or after.
  void Fill(std::size_t from) {
    slots_.resize(std::bit_ceil(2 * (patches_.size() - from)));
    mask_ = slots_.size() - 1;
    for (std::size_t i = from; i < patches_.size(); ++i) {
      const std::uint64_t hash = HashOf(patches_[i]);
      std::size_t slot = hash & mask_;
      while (slots_[slot].index != kEmpty) slot = (slot + 1) & mask_;
      slots_[slot] = {hash, i};
    }
  }

  const std::vector<Patch>& patches_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

// Takes `cover` out of the boxes, which do not overlap: the rows of each above it and below it, and beside it the
// parts of the rows that it lies across.
void TakeOut(const PixelBox& cover, std::vector<PixelBox>& boxes, std::vector<PixelBox>& left) {
  left.clear();
  for (const PixelBox& box : boxes) {
    if (!Overlap(box, cover)) {
      left.push_back(box);
      continue;
    }
    const int top = std::max(box.top, cover.top);
    const int bottom = std::min(box.bottom, cover.bottom);
    const PixelBox parts[] = {{box.left, box.top, box.right, top},
                              {box.left, top, cover.left, bottom},
                              {cover.right, top, box.right, bottom},
                              {box.left, bottom, box.right, box.bottom}};
    for (const PixelBox& part : parts) {
      if (!part.empty()) left.push_back(part);
    }
  }
  std::swap(boxes, left);
}

}  // namespace

// The patches of `after` are matched, in order, with equal ones of `before`. A pixel that no unmatched patch covers
// then has the same patches over it in the same order in both frames, and so the same colour. So has one where each
// unmatched patch over it lies under a matched one that is opaque there: in both frames the topmost opaque patch is
// that one, and those over it are matched. What of an unmatched patch shows is found by taking out of its box the
// opaque boxes over it, those of the largest patches first, which most often hide it all.
std::vector<PixelBox> ChangedBoxes(const Frame& before, const Frame& after) {
  if (before.size != after.size) return {{0, 0, after.size.width, after.size.height}};
  // Each patch of `after` matches the first equal one of `before` after the last match.
  Lookup earlier(before.patches);
  std::vector<bool> matched(before.patches.size());
  // For each patch of `after`, the one of `before` that it matches.
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> match(after.patches.size(), kNone);
  std::vector<bool> kept(after.patches.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < after.patches.size(); ++i) {
    const std::size_t found = earlier.Find(after.patches[i], next);
    if (found == before.patches.size()) continue;
    matched[found] = true;
    match[i] = found;
    kept[i] = true;
    next = found + 1;
  }

  // The patches that are not matched, each at its index in its frame.
  struct Unmatched {
    PixelBox box;
    std::size_t index;
    bool in_after;
  };
  std::vector<Unmatched> unmatched;
  std::vector<PixelBox> boxes;
  const auto note = [&](const Patch& patch, std::size_t index, bool in_after) {
    const PixelBox box = BoxOf(patch, after.size);
    if (box.empty()) return;
    unmatched.push_back({box, index, in_after});
    boxes.push_back(box);
  };
  for (std::size_t i = 0; i < after.patches.size(); ++i) {
    if (!kept[i]) note(after.patches[i], i, true);
  }
  for (std::size_t i = 0; i < before.patches.size(); ++i) {
    if (!matched[i]) note(before.patches[i], i, false);
  }
  if (unmatched.empty()) return {};

  Hiders hiders(after, kept, boxes);
  // The parts, the largest first, so that those within what is hidden already are passed over: each with where its
  // first patch stands in both frames.
  struct Over {
    std::int64_t area;
    PixelBox reach;
    std::size_t in_after;
    std::size_t in_before;
    std::size_t part;
  };
  std::vector<Over> largest_first;
  largest_first.reserve(hiders.parts().size());
  for (std::size_t i = 0; i < hiders.parts().size(); ++i) {
    const auto& [reach, first, end] = hiders.parts()[i];
    const PixelSize size = reach.size();
    largest_first.push_back({std::int64_t{size.width} * size.height, reach, first, match[first], i});
  }
  std::ranges::sort(largest_first, std::ranges::greater{}, &Over::area);

  std::vector<PixelBox> changed;
  std::vector<PixelBox> shown;
  std::vector<PixelBox> left;
  // Each, but for what the opaque parts over it in its frame hide.
  for (const auto& [box, index, in_after] : unmatched) {
    shown.assign(1, box);
    for (const Over& over : largest_first) {
      if ((in_after ? over.in_after : over.in_before) <= index) continue;
      if (std::ranges::none_of(shown, [&](const PixelBox& piece) { return Overlap(piece, over.reach); })) continue;
      for (const PixelBox& cover : hiders.Opaque(over.part)) TakeOut(cover, shown, left);
      if (shown.empty()) break;
    }
    changed.insert(changed.end(), shown.begin(), shown.end());
  }
  return changed;
}

}  // namespace curio::desktop
