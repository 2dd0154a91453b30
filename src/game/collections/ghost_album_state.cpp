/*
 * Holds the fixed list that numbers the ghost groups and the lookups over the album's shared
 * state. Numbers run from 1, so each conversion between number and name shifts by one against the
 * array. A lookup that fails returns an empty view, an empty optional or null.
 */
#include "game/collections/ghost_album_state.h"

#include <array>

#include "base/text.h"

namespace curio::collections {
namespace {

// A group's place in this list plus one is its number: "green" is 1, "halloweendog" is 30.
// Reordering renumbers the collections and moves them to other sheets in GroupRes.
constexpr std::array<std::string_view, GhostAlbumState::kCollections> kGroups = {
    "green",    "yellow",      "red",        "blue",          "hauntedhouses",    "violet",     "blackcats",
    "azure",    "witches",     "autumnowls", "nightbat",      "brightcompanions", "umbrella",   "squirrel",
    "dog",      "mask",        "hat",        "eccentricshoe", "skeleton",         "shrineitem", "musicalinstrument",
    "exhibit",  "scroll",      "fruit",      "broom",         "tombstone",        "voodoodoll", "scarecrow",
    "corndish", "halloweendog"};

}  // namespace

std::string_view GhostAlbumState::GroupName(int number) {
  return number >= 1 && number <= kCollections ? kGroups[number - 1] : std::string_view();
}

std::optional<int> GhostAlbumState::GroupNumber(std::string_view group) {
  for (int i = 0; i < kCollections; ++i) {
    if (kGroups[i] == group) return i + 1;
  }
  return std::nullopt;
}

// Three collections share each sheet after the first nine.
std::string GhostAlbumState::GroupRes(int number) {
  constexpr std::string_view kFolder = "assets/content/int_dialog_albumghosts/anims/";
  if (number <= 9) return Concat(kFolder, "ghosts_slots");
  // Integer division groups the numbers: 10 to 12 give 19, 13 gives 20, and 30 gives 19 + 20 / 3 =
  // 25.
  return Concat(kFolder, "ghost_slots_", 19 + (number - 10) / 3);
}

// The pointer leads into `data`, so it must not be kept across a change to the vector that holds
// the record.
const GhostRecord* GhostAlbumState::Find(std::string_view ghost) const {
  for (const auto& [group, ghosts] : data) {
    for (const GhostRecord& record : ghosts) {
      if (record.name == ghost) return &record;
    }
  }
  return nullptr;
}

std::optional<int> GhostAlbumState::CellOf(std::string_view ghost) const {
  const auto found = cells.find(ghost);
  return found == cells.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace curio::collections
