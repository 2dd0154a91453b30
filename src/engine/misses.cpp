/*
 * Collects distinct misses in the order they first occur and tells the listener of each one once,
 * until Take empties the list.
 */
#include "engine/misses.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace curio {
namespace {

std::string_view Heading(MissKind kind) {
  switch (kind) {
    case MissKind::kObject:
      return "missing object";
    case MissKind::kPicture:
      return "missing picture";
    case MissKind::kString:
      return "missing string";
    case MissKind::kOperation:
      return "unpublished operation";
    case MissKind::kMessage:
      return "unhandled message";
    case MissKind::kSetting:
      // Leaves the switch for the return below it, so that every path yields a heading.
      break;
  }
  return "missing setting";
}

}  // namespace

std::string Miss::Describe() const { return Concat(Heading(kind), ": ", detail); }

void Misses::Record(MissKind kind, std::string_view detail) {
  const Miss miss{kind, std::string(detail)};
  // Kind and detail must both match. Since the miss is stored before the listener hears of it, a
  // listener that causes the same miss again stops here.
  if (std::ranges::find(misses_, miss) != misses_.end()) return;
  misses_.push_back(miss);
  listener_(miss);
}

// Forgets as well as returns: a miss that recurs afterwards is recorded and reported anew.
std::vector<Miss> Misses::Take() { return std::exchange(misses_, {}); }

}  // namespace curio
