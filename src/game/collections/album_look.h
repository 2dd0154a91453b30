#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "game/ports/collections.h"

namespace curio::collections {

inline constexpr int kAlbumGroups = 27;

// How one group's page of the globe album is laid out and how its silhouettes pulse.
struct GlobePage {
  int cells;
  std::array<int, 4> per_row;  // 0 past the last row
  double width;
  double low_alpha;
  double high_alpha;
  bool slot_silhouette;  // the silhouette's animation is the item's name with "_slot"
};

// How one group's eggs are shown. `places` puts the icon inside each of the nine cells, for the few groups that do so.
struct EggPage {
  double silhouette_scale;
  double caught_scale;
  double caught_y;
  std::string_view particles;
  std::optional<std::array<Vec2, 9>> places;
};

// What tells the two seasonal albums apart; the rest of them is one design.
struct AlbumLook {
  bool globe;  // the christmas globes; else the spring eggs
  std::string_view module;
  std::string_view season;
  std::string_view catalogue;
  std::string_view friend_path;
  std::string_view catch_message;
  std::string_view part;  // in the names of the page's list: "balls" or "eggs"
  std::array<std::string_view, kAlbumGroups> groups;
  Operation<void(std::optional<std::string>)> CollectionOperations::*show;
  Operation<void()> CollectionOperations::*hide;
  Operation<bool()> CollectionOperations::*is_opened;

  // The page of group `index`, from 1.
  const GlobePage& Globe(int index) const;
  const EggPage& Egg(int index) const;
  // The tab's light, which goes on while its group has catches not yet seen here.
  std::string Light(int index) const;
  std::string HeaderOf(std::string_view group) const;
};

const AlbumLook& GlobeAlbum();
const AlbumLook& EggAlbum();

}  // namespace curio::collections
