/*
 * Plays through the inventory screen as a player would: opening it, narrowing its cells, reading
 * item popups, disenchanting, choosing a pet and leaving again. Cells are found by item through
 * the screen's hooks, because an item's place depends on what else is carried. Other tests measure
 * the layout on several devices and seasons, starting the game afresh for each case. Items are
 * given after the start and, in most tests, before the screen is opened.
 */
#include <gmock/gmock.h>

#include "core/collections/sets.h"
#include "engine/documents/db_query.h"
#include "game/ports/screens.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

// Opening asserts inside a helper, which ends only the helper; a failed assertion there marks the
// test as failed but the test body goes on.
class InventoryTest : public GameTest {
 protected:
  void Open() {
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_inventory"));
    player.Wait(1.5);
    ASSERT_EQ(CurrentRoom(), "int_inventory");
  }
  // Not a pure lookup: asking for an item that a search hides drops the search, so count the cells
  // before calling this.
  std::optional<std::string> CellOf(const std::string& item) { return Int<ScreenHooks>().Inventory_FindItem(item); }
  // What the item's popup says of it; the popup is closed again.
  std::string DescriptionOf(const std::string& item) {
    // The missing cell is told as text, so a comparison in the caller fails with the item's name
    // instead of tapping nothing.
    if (!CellOf(item)) return "no cell of " + item;
    player.Tap(*CellOf(item));
    player.Wait(0.5);
    const std::string told = TextOf("txt_int_inventory_popup_item_description");
    player.Tap("btn_int_inventory_popup_item_exit");
    player.Wait(0.5);
    return told;
  }
  int ShownCells() {
    int shown = 0;
    // Each shown cell adds 1 and each hidden one 0, over the 21 cells numbered from 1.
    for (int cell = 1; cell <= 21; ++cell) shown += IsShown(Concat("obj_int_inventory_mid_cell_", cell));
    return shown;
  }
};

TEST_F(InventoryTest, TheTabsAndTheSearchNarrowWhatThePlayerCarries) {
  StartFreePlay();
  GiveItem("phoenixkey", 2);
  GiveItem("feather", 1);
  // The watch must be in place before the screen opens. It is held by reference, so events that
  // come later appear in it.
  const auto& opened = Watch("int_inventory:opened");
  EXPECT_FALSE(Int<ScreenHooks>().Is_Inv_Opened());
  Open();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(Int<ScreenHooks>().Is_Inv_Opened());
  EXPECT_EQ(ShownCells(), 5) << "three tools, the key and the feather; no coins";
  EXPECT_EQ(Find("btn_int_inventory_filter_1").alpha(), 1);
  EXPECT_LT(Find("btn_int_inventory_filter_2").alpha(), 1);

  player.Tap("btn_int_inventory_filter_2");
  EXPECT_EQ(ShownCells(), 3);
  // The dimmed look passes from one filter button to the other: exactly one of these two is at
  // full alpha at a time.
  EXPECT_EQ(Find("btn_int_inventory_filter_1").alpha(), 0.6);
  player.Tap("btn_int_inventory_filter_4");
  EXPECT_EQ(ShownCells(), 0);
  EXPECT_TRUE(IsShown("txt_int_inventory_mid_empty"));

  // Back to the first filter before searching, since the fourth one shows no cells at all.
  player.Tap("btn_int_inventory_filter_1");
  player.Tap("obj_int_inventory_mid_tab_filter_dummy");
  // Capitals find "Phoenix key" too, so the search ignores case.
  player.Type("PHOE");
  player.PressEnter();
  player.Wait(0.5);
  EXPECT_EQ(ShownCells(), 1);
  EXPECT_EQ(TextOf(CellOf("phoenixkey").value_or("") + "_count"), "");
  EXPECT_EQ(CellOf("feather"), "obj_int_inventory_mid_cell_5") << "the search is dropped to find it";
  // An item that is not carried has no cell, with or without a search.
  EXPECT_EQ(CellOf("keyring"), std::nullopt);

  player.Tap("btn_int_button_exit");
  player.Wait(1.5);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_FALSE(Int<ScreenHooks>().Is_Inv_Opened());
}

// The top panel's seasonal trim hangs beside the essence that the open satchel counts there, never over it.
TEST_F(InventoryTest, TheSeasonsTrimLeavesTheEssenceCountInSight) {
  // A case without a size leaves the screen to the device's own default.
  const struct {
    std::string device;
    std::optional<Size> screen;
    std::string season;
  } cases[] = {{"pc", {}, "christmas"}, {"android", Size{2340, 1080}, "halloween"}, {"iphonex", {}, "spring"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.device + " " + test.season);
    // Season and device are set before the start of each pass, so that the screen is built for
    // them.
    UseSeason(test.season);
    UseDevice(test.device, test.screen);
    StartFreePlay();
    GiveItem("essence", 37);
    Open();
    const Object trim = Find("anm_int_panel_top_rgt_decor_events");
    // Trim and count must both be seen first; otherwise the missing overlap below would prove
    // nothing.
    ASSERT_TRUE(IsShown("anm_int_panel_top_rgt_decor_events"));
    ASSERT_TRUE(IsShown("txt_int_panel_top_rgt_panel_essence_count"));
    EXPECT_EQ(TextOf("txt_int_panel_top_rgt_panel_essence_count"), "37");
    for (const char* neighbour :
         {"txt_int_panel_top_rgt_panel_essence_count", "spr_int_panel_top_rgt_panel_essence_icon",
          "btn_int_panel_top_rgt_settings", "btn_int_panel_top_rgt_exit", "txt_int_panel_top_rgt_gold",
          "txt_int_panel_top_rgt_diamonds"}) {
      EXPECT_FALSE(trim.Intersects(neighbour)) << neighbour;
    }
  }
}

// The exit cross at the screen's right edge stands beside the satchel's frame on every shape of screen.
TEST_F(InventoryTest, TheExitCrossStandsClearOfTheFrame) {
  const struct {
    std::string device;
    std::optional<Size> screen;
  } cases[] = {{"pc", {}}, {"ios", Size{2048, 1536}}, {"android", Size{2340, 1080}}, {"iphonex", {}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.device);
    UseDevice(test.device, test.screen);
    StartFreePlay();
    Open();
    // The cross may not be ready when the screen opens. The bounds are taken only once it can be
    // tapped and a further short wait has passed.
    ASSERT_TRUE(player.WaitUntil([this] { return player.CanTap("btn_int_button_exit"); }));
    player.Wait(0.5);
    const Object frame = Find("spr_int_inventory_page_frame");
    ASSERT_TRUE(frame.IsOnScreen());
    EXPECT_FALSE(frame.Intersects("spr_int_button_exit_bg"))
        << frame.ScreenBounds()->Right() << " " << Find("spr_int_button_exit_bg").ScreenBounds()->x;
  }
}

// On a phone the back key steps back one at a time: from the pet's card to the satchel, and from the satchel out.
TEST_F(InventoryTest, TheBackKeyClosesThePetsCardBeforeTheSatchel) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  GiveItem("snowgriffin", 1);
  Open();
  ASSERT_TRUE(player.Tap(CellOf("snowgriffin").value()));
  player.Wait(0.5);
  ASSERT_TRUE(IsShown("obj_int_inventory_popup_item"));
  // The first press must be used up by the card: were it passed on to the satchel too, the room
  // would already have changed here.
  player.PressBack();
  player.Wait(1.5);
  EXPECT_FALSE(IsShown("obj_int_inventory_popup_item"));
  EXPECT_EQ(CurrentRoom(), "int_inventory");
  player.PressBack();
  player.Wait(1.5);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
}

TEST_F(InventoryTest, AnItemIsDisenchantedFromItsPopupAndThePetTakenAlong) {
  StartFreePlay();
  GiveItem("phoenixkey", 2);
  GiveItem("snowgriffin", 1);
  // Both watches start before any popup opens, so the counts below cover the whole visit.
  const auto& created = Watch("int_inventory:disenchant_button_created");
  const auto& pet_shown = Watch("int_inventory:show_pet_info");
  Open();

  player.Tap(CellOf("phoenixkey").value());
  player.Wait(0.5);
  EXPECT_EQ(TextOf("txt_int_inventory_popup_item_name"), "Phoenix key");
  EXPECT_FALSE(IsShown("btn_int_inventory_popup_item_pet_set"));
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0], "btn_int_inventory_popup_item_btn_disenchant");
  // Two keys are held and the popup stays open after the first is spent, so the same button can be
  // tapped twice: 2 to 1 with 5 essence gained, then 1 to 0, which closes the popup.
  player.Tap("btn_int_inventory_popup_item_btn_disenchant");
  EXPECT_EQ(CountOf("phoenixkey"), 1);
  EXPECT_EQ(CountOf("essence"), 5);
  EXPECT_EQ(TextOf("txt_int_panel_top_rgt_panel_essence_count"), "5") << "the top panel counts it at once";
  player.Tap("btn_int_inventory_popup_item_btn_disenchant");
  player.Wait(0.5);
  EXPECT_EQ(CountOf("phoenixkey"), 0);
  EXPECT_FALSE(IsShown("obj_int_inventory_popup_item")) << "nothing is left to tell of";
  EXPECT_EQ(CellOf("phoenixkey"), std::nullopt);

  player.Tap(CellOf("snowgriffin").value());
  player.Wait(0.5);
  // The key's popup was opened earlier, so a count of one shows that only the pet's popup sent the
  // event.
  EXPECT_EQ(pet_shown.size(), 1u);
  EXPECT_FALSE(IsShown("btn_int_inventory_popup_item_btn_disenchant"));
  EXPECT_TRUE(player.Tap("btn_int_inventory_popup_item_pet_set"));
  // One tap sends one request, and the button then refuses another for the same pet.
  EXPECT_EQ(Sent("Request_Logic_SetPet").size(), 1u);
  EXPECT_FALSE(player.CanTap("btn_int_inventory_popup_item_pet_set")) << "it is at the player's side";
  // Closed through the hook this time, the way other game code would do it, instead of by the exit
  // button.
  Int<ScreenHooks>().Inventory_PopupHide(true);
  player.Wait(0.5);
  EXPECT_FALSE(IsShown("obj_int_inventory_popup_item"));
}

// An amulet's description tells the minutes of its effect, the greater amulet's more than the lesser's.
TEST_F(InventoryTest, ThePopupTellsTheNumberOfItsDescription) {
  const struct {
    const char* item;
    const char* told;
  } cases[] = {{"amulet_ho_cooldown_dec", "half the time, for 30 minutes."},
               {"amulet_ho_cooldown_greater", "a quarter of the time, for 90 minutes."}};
  StartFreePlay();
  for (const auto& c : cases) GiveItem(c.item, 1);
  Open();
  // Only the end of the text is compared, which is where the number of minutes stands.
  for (const auto& c : cases) EXPECT_THAT(DescriptionOf(c.item), testing::EndsWith(c.told)) << c.item;
}

// Once the story is behind the player, each item's description tells what is true of it then: the compass has its
// needle, and the Great Book came from the Key Safe.
TEST_F(InventoryTest, ThePopupTellsWhatIsTrueOfTheItemOnceTheStoryIsBehind) {
  // Each description must hold one phrase and lack another, so text that tells both the old and
  // the new state fails as well.
  const struct {
    const char* item;
    const char* says;
    const char* never_says;
  } cases[] = {{"compass", "hums in your hand", "needle is gone"}, {"greatbook", "Key Safe", "standing stones"}};
  StartFreePlay();
  for (const auto& c : cases) GiveItem(c.item, 1);
  // The needle is fitted.
  Core<core::Sets>().Begin("mtg_compass");
  // The set has been begun and the part is in hand before it is placed; the placing must succeed
  // for the compass to count as mended.
  GiveItem("compass_arrow", 1);
  ASSERT_TRUE(Core<core::Sets>().PlacePart("mtg_compass", "compass_arrow"));
  // Confirms the stored state before the popup is read, so a wrong description cannot be blamed on
  // an unfinished set.
  ASSERT_EQ(Query(DbQuery::FindAll("player/mtgs:name").Like("mtg_compass")).At(0)["state"].Text(), "MTGS_Collected");
  Open();
  for (const auto& c : cases) {
    // Read once and checked twice, because each call opens and closes the popup.
    const std::string told = DescriptionOf(c.item);
    EXPECT_THAT(told, testing::HasSubstr(c.says)) << c.item;
    EXPECT_THAT(told, testing::Not(testing::HasSubstr(c.never_says))) << c.item;
  }
}

}  // namespace
}  // namespace curio::test
