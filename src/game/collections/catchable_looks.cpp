#include "game/collections/catchable_looks.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "base/text.h"

namespace curio::collections {
namespace {

constexpr std::string_view kHalloweenAnims = "assets/content/int_dialog_albumghosts/anims/";
constexpr std::string_view kChristmasAnims = "assets/content/int_dialog_albumballs/anims/";

struct GroupsOf {
  std::string_view resource;
  std::initializer_list<std::string_view> groups;
};

const GroupsOf kHalloweenResources[] = {
    {"ghost", {"green", "blue", "red", "yellow", "hauntedhouses", "violet", "blackcats", "azure", "witches"}},
    {"ghost_19", {"autumnowls", "nightbat", "brightcompanions"}},
    {"ghosts_fly_hell/ghost_20", {"umbrella", "squirrel", "dog"}},
    {"ghosts_fly_hell/ghost_21", {"mask", "hat", "eccentricshoe"}},
    {"ghosts_fly_hell/ghost_22", {"skeleton", "shrineitem", "musicalinstrument"}},
    {"ghosts_fly_hell/ghost_23", {"exhibit", "scroll", "fruit"}},
    {"ghosts_fly_hell/ghost_24", {"broom", "tombstone", "voodoodoll"}},
    {"ghosts_fly_hell/ghost_25", {"scarecrow", "corndish", "halloweendog"}},
};

const GroupsOf kChristmasResources[] = {
    {"flight_ghosts_2", {"gold", "silver", "bronze"}},
    {"ghost", {"socks", "tree", "snowman", "elf", "dwarf", "pig"}},
    {"ghost_christmas_2020", {"christmaspenguins", "santasreindeerfawns", "christmasgingerbreads"}},
    {"ghost_christmas_2021", {"snowbirds", "merrymice", "christmastoys"}},
    {"ghost_christmas_2022", {"barglasses", "christmasfood", "candelabras"}},
    {"ghost_christmas_2023", {"icefigurine", "christmaself1", "snowflake1"}},
    {"ghost_christmas_2024", {"weddingitem", "luckycoin", "christmasfigurine"}},
    {"ghost_christmas_2025", {"iceweapon", "gloveandmitten", "carolitem"}},
};

constexpr std::pair<std::string_view, std::string_view> kSpringPrefixes[] = {
    {"cavaliers", "gentlemen_egg_"},
    {"ladies", "ladies_egg_"},
    {"creatures", "creatures_egg_"},
    {"mouses", "mice_egg_"},
    {"chics", "chics_egg_"},
    {"bunnies", "bunnies_egg_"},
    {"birds", "bird_"},
    {"sheeps", "sheep_"},
};

std::string ResourceOf(std::string_view folder, std::span<const GroupsOf> table, std::string_view group) {
  for (const GroupsOf& entry : table) {
    if (std::ranges::find(entry.groups, group) != entry.groups.end()) return Concat(folder, entry.resource);
  }
  return "";
}

}  // namespace

GroupLook LookOf(Season season, const std::string& group) {
  switch (season) {
    case Season::kHalloween:
      return {group + "_ghosts", ResourceOf(kHalloweenAnims, kHalloweenResources, group)};
    case Season::kChristmas: {
      const bool plain = group == "gold" || group == "silver" || group == "bronze";
      return {plain ? group : Concat("christmas_", group, "_"),
              ResourceOf(kChristmasAnims, kChristmasResources, group)};
    }
    case Season::kSpring:
      break;
  }
  for (const auto& [known, prefix] : kSpringPrefixes) {
    if (known == group) return {std::string(prefix), ""};
  }
  return {group + "_", ""};
}

}  // namespace curio::collections
