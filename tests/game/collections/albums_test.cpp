/*
 * Plays through the two seasonal albums, each test once for the globes and once for the eggs. An
 * album opens as a menu of 27 tabs, a tab leads to a page of up to ten cells, and a cell opens a
 * panel about its item. Counts live in the player's record, while reported catches wait apart from
 * it, light their group's tab and are revealed on its page. StartWithCounts() prepares the record
 * and starts the game, so it comes before any other step. The last test checks the texts and the
 * size of the item's panel.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/collections/album_fixture.h"
#include "game/ports/collections.h"
#include "game/runtime/event_bus.h"
#include "storage/content_pack.h"

namespace curio::test {
namespace {

constexpr const char* kInfoBox = "wnd_int_dialog_common_information";

class AlbumsTest : public WithAlbum<GameTest> {
 protected:
  // Each album has its own operation for this, so the season picks the one to ask.
  bool IsOpened() {
    CollectionOperations& operations = Int<CollectionOperations>();
    return album().season == std::string_view("christmas") ? operations.DialogAlbumballsIsOpened()
                                                           : operations.DialogAlbumEggsIsOpened();
  }
  std::string Header() const { return TextOf(Name("txt", Concat("mid_", album().part, "_list_header"))); }
  std::string Count(int cell) const { return TextOf(Concat("txt_", album().window, "_item_count_", cell)); }
  // The globes light a tab with particles and the eggs with an animation, under names that differ
  // too. The light counts as on when the object is both active and visible.
  bool LightOn(int tab) const {
    const std::string light = album().season == std::string_view("christmas")
                                  ? Concat("pfx_", album().window, "_item_mid_tab_light_", tab)
                                  : Concat("anm_", album().window, "_item_mid_tabs_light_", tab);
    return Find(light).active() && Find(light).visible();
  }
  // The catch that the core counts and the catchable reports, without the walk through a room.
  void CountAndReport(std::string_view group, std::string_view item) {
    // The stored list is replaced as a whole, so the entries that do not change are copied along
    // with the raised one.
    const Value record = Query(DbQuery::Find("player/ghosts:name").Like(album().season));
    Value ghosts = List{};
    bool counted = false;
    for (Value entry : record["ghosts"].Items()) {
      if (entry["name"].TextView() == item) {
        entry.Set("count", entry["count"].Int() + 1);
        counted = true;
      }
      ghosts.Append(entry);
    }
    // An item caught for the first time has no entry yet and gets one with the count 1.
    if (!counted) ghosts.Append(Record{{"name", item}, {"count", 1}});
    engine().documents().Upsert("player/ghosts:name", album().season, Record{{"ghosts", ghosts}});
    // The report follows the stored count, so whatever reacts to it already reads the new number.
    ReportCatch(group, item);
  }
  // On a page the exit leads to the menu, and from the menu it closes the album. Tests that stand
  // on a page therefore call this twice.
  void CloseAlbum() {
    ASSERT_TRUE(player.Tap(Name("btn", "top_exit")));
    player.Wait(0.5);
  }
};

TEST_P(AlbumsTest, ItOpensFromTheHeadsUpDisplayAndPagesThroughTheGroups) {
  StartWithCounts({});
  // Both lists are watched before the album opens, or the messages of the opening would be missed.
  const std::vector<Value>& opened = Watch(Concat(album().window, ":opened"));
  const std::vector<Value>& shown = Watch("interface:int_dialog_album_show");
  OpenAlbum();
  EXPECT_TRUE(IsOpened());
  EXPECT_EQ(opened.size(), 1u);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text(), album().season);

  ASSERT_TRUE(player.Tap(Tab(1)));
  const std::string first = Header();
  // The pages form a ring: left of the first one lies the last, and one step to the right leads
  // back.
  ASSERT_TRUE(player.Tap(Name("btn", "mid_arrow_left")));
  const std::string last = Header();
  EXPECT_NE(last, first);
  ASSERT_TRUE(player.Tap(Name("btn", "mid_arrow_right")));
  EXPECT_EQ(Header(), first) << "27 and 1 are neighbours";
  ASSERT_TRUE(player.Tap(Name("btn", "mid_arrow_right")));
  EXPECT_NE(Header(), first);

  const std::vector<Value>& hidden = Watch("interface:int_dialog_album_hide");
  CloseAlbum();
  EXPECT_EQ(TopWindow(), album().window) << "the page's exit leads back to the menu";
  EXPECT_TRUE(player.CanTap(Tab(27)));
  // Returning from a page to the menu is no close, so nothing is announced until the second exit.
  EXPECT_TRUE(hidden.empty());
  CloseAlbum();
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(IsOpened());
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].Text(), album().season);
}

TEST_P(AlbumsTest, CellsShowCountsAndSilhouettesAndThosePastTheLastItemAreEmpty) {
  StartWithCounts({{album().first_item, 2}, {album().second_item, 1}});
  OpenAlbum();
  ASSERT_TRUE(player.Tap(Tab(1)));
  EXPECT_EQ(Count(1), "2");
  // A single copy shows a blank in place of a 1; numbers start at two.
  EXPECT_EQ(Count(2), " ");
  // Cell 3's silhouette waits 4.5 s, brightens for a second and dims for another.
  const Object silhouette = Find(Concat("spr_", album().window, "_item_icon_3"));
  // The first look, at one second, falls in the dim wait. Another 4.5 seconds lead to 5.5, where
  // the brightening that began at 4.5 has come to its end.
  player.Wait(1);
  const double low = silhouette.alpha();
  player.Wait(4.5);
  EXPECT_GT(silhouette.alpha(), low + 0.2);
  ASSERT_TRUE(player.Tap(Cell(3)));
  EXPECT_TRUE(WaitForWindow(kInfoBox)) << "a missing item tells how to find it";
  CloseAllWindows();
  OpenAlbum();
  // The album came back on its page, so the first exit leads to the menu, where the next tab can
  // be tapped.
  ASSERT_TRUE(player.Tap(Name("btn", "top_exit"))) << "it opens on the page it closed on";
  ASSERT_TRUE(player.Tap(Tab(10)));  // a group of three
  // The cells are shared by the groups. With three items, cells 4 to 10 must be hidden and also
  // take no taps.
  for (int cell = 1; cell <= 10; ++cell) {
    EXPECT_EQ(player.CanTap(Cell(cell)), cell <= 3) << cell;
    EXPECT_EQ(IsShown(Cell(cell)), cell <= 3) << cell;
  }
  ASSERT_TRUE(player.Tap(Name("btn", "top_exit")));
  ASSERT_TRUE(player.Tap(Tab(1)));
  EXPECT_TRUE(player.CanTap(Cell(5))) << "a fuller group fills them again";
}

TEST_P(AlbumsTest, ACatchInTheRoomFliesIntoItsCellOnceAtTheNextLook) {
  StartWithCounts({});
  // Catching takes a tool, a wand for the globes and a carrot for the eggs, and the player is
  // given one.
  GiveItem(album().season == std::string_view("christmas") ? "christmas_magicwand" : "spring_carrot", 1);
  std::string dummy;
  // Which catchable appears is not fixed, so it is looked up among the room's children by the
  // start of its name. Its tap area is the object with "_dummy" added.
  for (const Object& child : Find("rm_castlegate").Children()) {
    if (child.name().starts_with(album().season == std::string_view("christmas") ? "obj_christmas_globe_"
                                                                                 : "obj_spring_egg_"))
      dummy = child.name() + "_dummy";
  }
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(dummy); }, 30));
  ASSERT_TRUE(player.Tap(dummy));
  // Leaves time for the whole catch to play before the record is read.
  player.Wait(8);
  const Value record = Query(DbQuery::Find("player/ghosts:name").Like(album().season));
  // The game started without counts, so the single entry is the item just caught. Its group comes
  // from the season's item table and tells which tab to expect.
  ASSERT_EQ(record["ghosts"].Items().size(), 1u);
  const std::string item = record["ghosts"].Items()[0]["name"].Text();
  const Value info = Query(DbQuery::Find(Concat("ghosts_", album().season, ":name")).Like(item));
  const std::string group = info["group"].Text();
  OpenAlbum();
  int tab = 0;
  int lit = 0;
  // Goes through all the tabs instead of stopping at the first lit one, so a second light would be
  // noticed.
  for (int index = 1; index <= 27; ++index) {
    if (!LightOn(index)) continue;
    tab = index;
    ++lit;
  }
  ASSERT_EQ(lit, 1) << "the caught group's tab alone is lit";
  EXPECT_EQ(Find(Concat("txt_", album().window, "_mid_tab_", tab)).text(),
            Concat("str_int_album", album().part, "_tab_", group));
  ASSERT_TRUE(player.Tap(Tab(tab)));
  // Opening the group's page puts out its light, even before the reveal has been tapped.
  EXPECT_FALSE(LightOn(tab));
  int cell = 0;
  // The place of an item on the page is found by its icon, whose clip bears the item's name.
  for (int n = 1; n <= 10; ++n) {
    if (Find(Concat("spr_", album().window, "_item_icon_", n)).clip() == item) cell = n;
  }
  ASSERT_GT(cell, 0);
  // The stored count is 1 already, but the cell keeps its silhouette until the item has flown in.
  EXPECT_LT(Find(Concat("spr_", album().window, "_item_icon_", cell)).alpha(), 1) << "still a silhouette";
  ASSERT_TRUE(player.TapWhenReady(Name("obj", "mid_ball_anims")));
  player.Wait(1.5);
  EXPECT_EQ(Find(Concat("spr_", album().window, "_item_icon_", cell)).alpha(), 1);
  EXPECT_TRUE(player.CanTap(Name("btn", "top_exit")));
  // The copy that flew across the page must be removed when it lands, or it would cover the cell.
  EXPECT_FALSE(Find(Concat("obj_", album().window, "_anim_item_", item)).Exists());
  CloseAlbum();
  CloseAlbum();
  OpenAlbum();
  // Looking at the reveal uses up the catch. Opening the album again must neither light the tab
  // nor play it a second time.
  EXPECT_FALSE(LightOn(tab)) << "revealed once";
  ASSERT_TRUE(player.Tap(Tab(tab)));
  player.Wait(1);
  EXPECT_FALSE(IsShown(Name("obj", "mid_ball_anims")));
}

TEST_P(AlbumsTest, ClosingWhileARevealWaitsLeavesTheNextOpeningWhole) {
  UseDevice("android", Size{2340, 1080});
  StartWithCounts({{album().first_item, 1}}, "android");
  // Leaves a reveal waiting on the first page without walking through a room.
  CountAndReport(album().first_group, album().second_item);
  OpenAlbum();
  EXPECT_TRUE(LightOn(1));
  ASSERT_TRUE(player.Tap(Tab(1)));
  player.Wait(1);
  EXPECT_FALSE(player.CanTap(Name("btn", "top_exit"))) << "faded while the reveal waits";
  // The back key closes the album at once, from the page and in the middle of the reveal, while
  // the exit button is faded.
  player.PressBack();
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  OpenAlbum();
  EXPECT_FALSE(LightOn(1)) << "the catches not looked at are dropped";
  EXPECT_FALSE(IsShown(Name("obj", "mid_ball_anims")));
  // The faded button and the reveal's objects are used again by the next opening, so they have to
  // be restored by the close or by the new start.
  EXPECT_EQ(Find(Name("btn", "top_exit")).alpha(), 1);
  ASSERT_TRUE(player.Tap(Name("btn", "top_exit")));
  EXPECT_TRUE(player.CanTap(Tab(1))) << "back on the menu";
}

TEST_P(AlbumsTest, AReportOfAnItemFromAnotherGroupOrWithoutANameIsIgnored) {
  StartWithCounts({});
  ReportCatch(album().first_group, "");
  ReportCatch("", album().first_item);
  // The item exists but belongs to another group than the one reported: the gold crown is no
  // bronze globe, and the dove is no lady. None of the three reports may light a tab.
  ReportCatch(album().first_group, album().season == std::string_view("christmas") ? "gold_crown" : "birds_dove");
  OpenAlbum();
  for (int index = 1; index <= 27; ++index) EXPECT_FALSE(LightOn(index)) << index;
}

TEST_P(AlbumsTest, TheInfoPanelFliesTheItemInAndAnyTapSendsItBack) {
  StartWithCounts({{album().first_item, 1}});
  OpenAlbum();
  ASSERT_TRUE(player.Tap(Tab(1)));
  ASSERT_TRUE(player.Tap(Cell(1)));
  player.Wait(0.5);
  const std::string header = TextOf(Name("txt", "info_header"));
  EXPECT_FALSE(header.empty());
  EXPECT_EQ(Find(Name("txt", "info_header")).alpha(), 1);
  // The panel's own exit is one way back. The page below must take taps again after the panel has
  // faded to 0.
  ASSERT_TRUE(player.CanTap(Name("btn", "info_exit")));
  ASSERT_TRUE(player.Tap(Name("btn", "info_exit")));
  player.Wait(0.5);
  EXPECT_EQ(Find(Name("obj", "info")).alpha(), 0);
  EXPECT_TRUE(player.CanTap(Cell(1))) << "the page takes taps again";
}

TEST_P(AlbumsTest, AFriendsAlbumShowsTheirCountsAndRevealsNothing) {
  StartWithCounts({{album().first_item, 1}});
  const std::string path = album().season == std::string_view("christmas") ? "ghosts_christmas" : "ghosts_spring";
  // The friend owns four of the second item and none of the first, the reverse of the player's own
  // album, so a mix-up of the two shows in either cell.
  engine().documents().Upsert(
      "social/friend_current_room:friendId", "friend_7",
      Record{{"room",
              Record{{"collections", Record{{path, List{Record{{"name", album().second_item}, {"count", 4}}}}}}}}});
  // Gives the player a waiting catch of their own, which the friend's album must neither reveal
  // nor use up.
  CountAndReport(album().first_group, album().first_item);
  CollectionOperations& operations = Int<CollectionOperations>();
  if (album().season == std::string_view("christmas")) {
    operations.DialogAlbumBallsShow("friend_7");
  } else {
    operations.DialogAlbumEggsShow("friend_7");
  }
  ASSERT_TRUE(WaitForWindow(album().window));
  ASSERT_TRUE(player.Tap(Tab(1)));
  EXPECT_EQ(Count(2), "4");
  EXPECT_LT(Find(Concat("spr_", album().window, "_item_icon_1")).alpha(), 1) << "the friend has none of these";
  player.Wait(1);
  EXPECT_FALSE(IsShown(Name("obj", "mid_ball_anims")));
  // Once for the page and once for the menu, before the player's own album is opened.
  CloseAlbum();
  CloseAlbum();
  OpenAlbum();
  EXPECT_TRUE(LightOn(1)) << "the player's own catch still waits";
}

// Every tab of the menu shows its group's name clear of the next one's, and no two tabs show the same picture.
TEST_P(AlbumsTest, EachTabHasItsNameAndAPictureOfItsOwn) {
  StartWithCounts({});
  OpenAlbum();
  std::set<std::string> glyphs;
  for (int tab = 1; tab <= 27; ++tab) {
    const Object caption = Find(Concat("txt_", album().window, "_mid_tab_", tab));
    // The tabs stand in rows of nine, so 9, 18 and 27 have no neighbour to their right to run
    // into.
    if (tab % 9 != 0) {
      EXPECT_FALSE(caption.Intersects(Concat("txt_", album().window, "_mid_tab_", tab + 1))) << caption.DisplayedText();
    }
    const Object icon = Find(Concat("spr_", album().window, "_mid_tab_", tab, "_icon"));
    // Pictures are found in the pack by resource and clip, joined with a slash.
    const Picture* picture = SharedPack().pictures().FindPicture(Concat(icon.resource(), "/", icon.clip()));
    ASSERT_NE(picture, nullptr) << icon.resource() << " " << icon.clip();
    // Compares the source of the picture and not its name, so two names for one picture count as a
    // repeat. The insertion reports false for a source that is already in the set.
    EXPECT_TRUE(glyphs.insert(picture->source).second) << caption.DisplayedText() << " repeats " << picture->source;
  }
}

// The season becomes part of the test's name, so a failure tells which album it concerns.
INSTANTIATE_TEST_SUITE_P(Seasons, AlbumsTest, testing::Values(kGlobes, kEggs),
                         [](const auto& info) { return std::string(info.param.season); });

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// The item has to be the first of its tab, since the test taps cell 1. The header and the
// description are string ids, not the texts shown.
struct InfoCase {
  AlbumCase album;
  int tab;
  const char* item;
  const char* header;
  const char* description;  // empty when none shows
};

class AlbumInfoTest : public WithAlbum<GameTest> {};

// An item is described by texts of its own or by those of its group: the chick has the header of
// all chicks, while the goldfish has its own.
TEST_P(AlbumInfoTest, TheInfoPanelTellsOfTheItemOrOfItsGroup) {
  const InfoCase cases[] = {
      {kGlobes, 2, "gold_crown", "str_item_gold_crown", "str_item_gold_crown_description"},
      {kGlobes, 8, "elf_helper", "str_item_xmaself_header", "str_item_xmaself_description"},
      {kGlobes, 10, "christmaspenguins_emperor", "str_item_christmaspenguins_emperor",
       "str_item_christmaspenguins_emperor_description"},
      {kEggs, 1, "ladies_duchess", "str_item_ghost_spring_ladies_duchess", ""},
      {kEggs, 5, "chics_chick", "str_int_albumeggs_info_chics", ""},
      {kEggs, 10, "fish_goldfish", "str_item_ghost_spring_fish_goldfish",
       "str_item_ghost_spring_fish_goldfish_description"},
  };
  for (const InfoCase& test : cases) {
    // Both albums share one table, and each run takes the rows of its own season.
    if (std::string_view(test.album.season) != album().season) continue;
    SCOPED_TRACE(test.item);
    // Each row plays in a new game with just its item counted, which is why the loop ends with
    // Quit().
    StartWithCounts({{test.item, 1}});
    OpenAlbum();
    ASSERT_TRUE(player.Tap(Tab(test.tab)));
    ASSERT_TRUE(player.Tap(Cell(1)));
    player.Wait(0.5);
    EXPECT_EQ(Find(Name("txt", "info_header")).text(), test.header);
    const Object description = Find(Name("txt", "info_description"));
    // An item without a description must hide the text object, or the one shown before could
    // remain.
    EXPECT_EQ(IsShown(description.name()), *test.description != '\0');
    if (*test.description) {
      // The globes' texts name the wand in the colour of items; the eggs' are plain.
      const bool globe = album().season == std::string_view("christmas");
      // The eggs' object holds the plain string id. The globes' text is put together with a
      // coloured name, so it no longer equals the id.
      EXPECT_EQ(description.text() == test.description, !globe);
      EXPECT_TRUE(Contains(description.DisplayedText(), globe ? "Frost wand" : "golden carrot"));
    }
    // The panel closes up around its texts, also around a title that stands alone.
    const Rect panel = Find(Name("spr", "info_panel")).ScreenBounds().value_or(Rect{});
    const Rect header = Find(Name("txt", "info_header")).ScreenBounds().value_or(Rect{});
    // The description counts towards the height only when it shows. The margins and gaps must then
    // stay below 100, so a panel that keeps its full height around a lone title fails.
    const double texts = header.h + (*test.description ? description.ScreenBounds().value_or(Rect{}).h : 0);
    EXPECT_TRUE(panel.x <= header.x + 1e-6 && panel.y <= header.y + 1e-6 && header.Right() <= panel.Right() + 1e-6 &&
                header.Bottom() <= panel.Bottom() + 1e-6)
        << "the title stands in the panel";
    EXPECT_LT(panel.h - texts, 100) << "a panel of " << panel.h << " for texts " << texts << " high";
    if (album().season == std::string_view("christmas")) {
      const Object snow = Find(Name("anm", "info_item_snow"));
      // Of the globes' rows just the gold crown, on tab 2, lies in the first three groups, whose
      // items can be shaken.
      const bool globe_group = test.tab <= 3;
      if (globe_group) {
        ASSERT_TRUE(player.Tap(Name("obj", "info_item")));
        EXPECT_TRUE(snow.playing()) << "a tap shakes the snow";
        EXPECT_EQ(Find(Name("obj", "info")).alpha(), 1) << "and does not close the panel";
      }
    }
    // A tap on the panel around the item closes it, unlike the tap on the item itself.
    ASSERT_TRUE(player.Tap(Name("obj", "info")));
    player.Wait(0.5);
    EXPECT_EQ(Find(Name("obj", "info")).alpha(), 0);
    Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(Seasons, AlbumInfoTest, testing::Values(kGlobes, kEggs),
                         [](const auto& info) { return std::string(info.param.season); });

}  // namespace
}  // namespace curio::test
