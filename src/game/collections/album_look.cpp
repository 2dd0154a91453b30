/*
 * Holds the fixed data that turns one shared album design into two albums: names, document paths,
 * group order and page layouts. A group's place in `groups`, counted from 1, is its index
 * everywhere, and the page tables are read by the same index. The order of the groups and the rows
 * of the tables therefore have to change together. GlobeAlbum and EggAlbum hand out the two
 * constant records.
 */
#include "game/collections/album_look.h"

#include "base/text.h"

namespace curio::collections {
namespace {

// The rows have to add up to the number of cells: 3 + 4 + 3 = 10 here, and 1 + 2 + 2 + 1 = 6 for
// the two layouts below.
constexpr GlobePage kClassicGlobes{10, {3, 4, 3, 0}, 220, 0.25, 0.6, true};
constexpr GlobePage kFigureGlobes{6, {1, 2, 2, 1}, 480, 0.1, 0.4, false};
constexpr GlobePage kPigGlobes{6, {1, 2, 2, 1}, 480, 0.1, 0.3, false};

// The three rows passed in have to add up to 9, as in Nine(3, 4, 2); the fourth is always 0.
constexpr GlobePage Nine(int first, int second, int third) {
  return {9, {first, second, third, 0}, 220, 0.25, 0.6, false};
}

// By group, from 1.
constexpr std::array<GlobePage, kAlbumGroups> kGlobePages = {
    kClassicGlobes, kClassicGlobes, kClassicGlobes, kClassicGlobes, kClassicGlobes, kClassicGlobes, kFigureGlobes,
    kFigureGlobes,  kPigGlobes,     Nine(3, 4, 2),  Nine(3, 4, 2),  Nine(3, 4, 2),  Nine(2, 4, 3),  Nine(3, 3, 3),
    Nine(3, 3, 3),  Nine(3, 3, 3),  Nine(3, 3, 3),  Nine(2, 4, 3),  Nine(2, 4, 3),  Nine(2, 4, 3),  Nine(3, 3, 3),
    Nine(3, 3, 3),  Nine(3, 3, 3),  Nine(3, 3, 3),  Nine(3, 3, 3),  Nine(3, 3, 3),  Nine(3, 3, 3),
};

// The eggs of these groups stand each in its own corner of the cell.
constexpr std::array<Vec2, 9> kScatteredA = {
    {{5, 10}, {-10, -5}, {15, 0}, {-5, 15}, {10, -10}, {-15, 5}, {0, -5}, {5, 10}, {-10, 0}}};
// Egg groups 14 and 25 use this set; groups 13, 15 and 27 use the one above.
constexpr std::array<Vec2, 9> kScatteredB = {
    {{-10, 5}, {10, 20}, {-5, -10}, {20, 5}, {-20, 0}, {5, 25}, {10, -15}, {-5, 10}, {15, 5}}};

// By group, from 1. Rows without a last value leave `places` empty. Both the info panel and the
// reveal read caught_y, so group 5's value of 40 moves the enlarged egg as well as the spot where
// a new one lands.
const std::array<EggPage, kAlbumGroups> kEggPages = {{
    {0.6, 0.6, 0, "women"},
    {0.6, 0.6, 0, "men"},
    {0.6, 0.6, 0, "pet"},
    {1.0, 0.6, 10, "women"},
    {1.0, 0.6, 40, "men"},
    {1.0, 0.7, 30, "pet"},
    {0.7, 0.7, 0, "women"},
    {0.8, 0.8, 0, "men"},
    {0.6, 0.6, 0, "pet"},
    {1.0, 1.0, 0, "women"},
    {1.0, 1.0, 0, "men"},
    {1.0, 1.0, 0, "pet"},
    {1.0, 1.0, 0, "women", kScatteredA},
    {1.0, 1.0, 0, "men", kScatteredB},
    {1.0, 1.0, 0, "pet", kScatteredA},
    {1.0, 1.0, 0, "women"},
    {1.0, 1.0, 0, "men"},
    {1.0, 1.0, 0, "pet"},
    {0.5, 0.5, 0, "women"},
    {0.5, 0.5, 0, "men"},
    {0.5, 0.5, 0, "pet"},
    {0.5, 0.5, 0, "women"},
    {0.5, 0.5, 0, "men"},
    {0.5, 0.5, 0, "pet"},
    {0.5, 0.5, 0, "women", kScatteredB},
    {0.5, 0.5, 0, "men"},
    {0.5, 0.5, 0, "pet", kScatteredA},
}};

// The order of the groups carries meaning beyond the tabs: "tree" to "pig" are 4 to 9, the range
// for which AlbumInfoPanel takes texts by group, and "dwarf", "elf" and "pig" have to stay at 7, 8
// and 9 to meet their six-cell pages.
const AlbumLook kGlobeAlbum{
    .globe = true,
    .module = "int_dialog_albumballs",
    .season = "christmas",
    .catalogue = "ghosts_christmas",
    .friend_path = "room.collections.ghosts_christmas",
    .catch_message = "ChristmasGlobeCatched",
    .part = "balls",
    .groups = {"bronze",
               "gold",
               "silver",
               "tree",
               "socks",
               "snowman",
               "dwarf",
               "elf",
               "pig",
               "christmaspenguins",
               "santasreindeerfawns",
               "christmasgingerbreads",
               "snowbirds",
               "merrymice",
               "christmastoys",
               "barglasses",
               "christmasfood",
               "candelabras",
               "icefigurine",
               "christmaself1",
               "snowflake1",
               "weddingitem",
               "luckycoin",
               "christmasfigurine",
               "iceweapon",
               "gloveandmitten",
               "carolitem"},
    .show = &CollectionOperations::DialogAlbumBallsShow,
    .hide = &CollectionOperations::DialogAlbumBallsHide,
    .is_opened = &CollectionOperations::DialogAlbumballsIsOpened,
};

// Here too the position matters: "bunnies", "chics" and "mouses" are 4 to 6, which AlbumInfoPanel
// titles by group, and from "birds", the seventh, the items have descriptions.
const AlbumLook kEggAlbum{
    .globe = false,
    .module = "int_dialog_albumeggs",
    .season = "spring",
    .catalogue = "ghosts_spring",
    .friend_path = "room.collections.ghosts_spring",
    .catch_message = "SpringEggCatched",
    .part = "eggs",
    .groups = {"ladies",   "cavaliers",   "creatures", "bunnies", "chics",          "mouses",      "birds",
               "sheeps",   "butterflies", "fish",      "dolls",   "birdbox",        "horse",       "balloon",
               "toycandy", "fairy",       "rune",      "tool",    "magicbutterfly", "magicanimal", "healingherb",
               "teaitem",  "pastryitem",  "reptile",   "toyboat", "origami",        "flowercrown"},
    .show = &CollectionOperations::DialogAlbumEggsShow,
    .hide = &CollectionOperations::DialogAlbumEggsHide,
    .is_opened = &CollectionOperations::DialogAlbumEggsIsOpened,
};

}  // namespace

// The index runs from 1 to 27. Anything else, 0 included, makes at() throw std::out_of_range.
const GlobePage& AlbumLook::Globe(int index) const { return kGlobePages.at(index - 1); }

const EggPage& AlbumLook::Egg(int index) const { return kEggPages.at(index - 1); }

// The albums differ in more than the prefix: index 5 gives
// "pfx_int_dialog_albumballs_item_mid_tab_light_5" for the globes, but
// "anm_int_dialog_albumeggs_item_mid_tabs_light_5", with "tabs", for the eggs.
std::string AlbumLook::Light(int index) const {
  return globe ? Concat("pfx_", module, "_item_mid_tab_light_", index)
               : Concat("anm_", module, "_item_mid_tabs_light_", index);
}

std::string AlbumLook::HeaderOf(std::string_view group) const {
  return globe ? Concat("str_int_albumballs_header_", group) : Concat("str_int_albumeggs_tab_", group);
}

// The record has static storage, so components may keep a pointer to it, as AlbumCatalogue does in
// look_.
const AlbumLook& GlobeAlbum() { return kGlobeAlbum; }

const AlbumLook& EggAlbum() { return kEggAlbum; }

}  // namespace curio::collections
