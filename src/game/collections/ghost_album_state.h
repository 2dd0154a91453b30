#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace curio::collections {

// A ghost of the halloween album.
struct GhostRecord {
  std::string name;
  std::string group;
  std::vector<std::string> icons;  // the clips of the colour picture and of the silhouette, in the group's resource
};

// What the ghost album's page, its fly-in and its info card share.
struct GhostAlbumState {
  static constexpr int kCollections = 30;
  static constexpr int kCells = 9;

  // The collections by number, from 1, and the resource in which their ghosts' pictures lie.
  static std::string_view GroupName(int number);
  static std::optional<int> GroupNumber(std::string_view group);
  static std::string GroupRes(int number);
  static std::string CellName(int cell) { return "obj_int_dialog_albumghosts_item_" + std::to_string(cell); }

  std::map<std::string, std::vector<GhostRecord>, std::less<>> data;  // by group, in the collection's order
  // The catches since the album was last closed, by group.
  std::map<std::string, std::set<std::string>, std::less<>> changed;
  std::map<std::string, int, std::less<>> cells;  // a ghost's cell on the page shown, from 1
  int current_collection = 1;
  std::optional<std::string> user_id;  // a friend's album
  Size screen;
  Size field;
  double scale = 1;

  const GhostRecord* Find(std::string_view ghost) const;
  std::optional<int> CellOf(std::string_view ghost) const;
};

}  // namespace curio::collections
