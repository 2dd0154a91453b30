/*
 * Names the packets that are needed, either as the fixed main group or as those that a collection
 * set depends on. NextCollectionSet picks the set from the player's progress, and DependenciesOf
 * turns such a name into packets.
 */
#include "game/models/content_needs.h"

#include <algorithm>
#include <optional>

#include "engine/documents/documents.h"

namespace curio {

PacketNames ContentNeeds::MainPackets() {
  return {"bld_personaltable",
          "bld_personaltable_new",
          "bld_wanderingtroupe",
          "bld_wyverntower",
          "chars_cmn",
          "cheater",
          "database",
          "icons_achievements",
          "interface",
          "items",
          "items_amulets",
          "items_chests",
          "items_cmn",
          "items_foods",
          "items_ho",
          "items_marks",
          "items_morphs",
          "levels",
          "player_room",
          "puzzles",
          "scripts",
          "strings"};
}

// Stages build on one another, so packets are gathered up to and including the named stage. With
// stages A, B and C, the key B gives the packets of A and B. An unknown key gives an empty set,
// not the packets gathered on the way.
PacketNames ContentNeeds::DependenciesOf(std::string_view key) const {
  PacketNames needed;
  const Value stages = documents().Run(DbQuery::FindAll("content_depend")).result;
  for (const Value& stage : stages.Items()) {
    for (const Value& packet : stage["packets"].Items()) needed.insert(packet.Text());
    if (key != kAllContent && stage["name"].TextView() == key) return needed;
  }
  return key == kAllContent ? needed : PacketNames();
}

std::string ContentNeeds::NextCollectionSet() {
  // The names are read once and kept; an empty result is queried again at the next call.
  if (sets_.empty()) sets_ = documents().Run(DbQuery::FindAll("mtgs").Select("name")).result.Texts();
  if (sets_.empty()) return "mtg_compass";

  std::optional<std::string> first_unstarted;
  for (const std::string& set : sets_) {
    const Value progress = documents().Run(DbQuery::Find("player/mtgs:name").Like(set)).result;
    if (progress.IsNothing() && !first_unstarted) first_unstarted = set;
    const auto is_placed = [](const Value& component) { return component["setted"].IsSet(); };
    // A set without a record has no components and passes this test, so a half-finished set
    // further on wins over it. If A is complete, B has no record and C is half done, the answer is
    // C; without C it is B.
    if (!std::ranges::all_of(progress["comps"].Items(), is_placed)) return set;
  }
  return first_unstarted.value_or(sets_.back());
}

}  // namespace curio
