/*
 * Checks the window in which the five rewards of a play are settled: slots 1 and 2 are fixed, and
 * slots 3 to 5 are filled from a list in pages. The helpers read items off the screen, taking the
 * last part of an icon's path as the item's name. Choices, the filter and resting puzzles all
 * change the list, so cells are looked up by item just before a tap and the list is read again
 * after each change. What the play receives is read through PuzzleRewardSettingsPort.
 */
#include <gmock/gmock.h>

#include "engine/documents/db_query.h"
#include "engine/strings.h"
#include "game/ports/interface.h"
#include "game/ports/puzzles.h"
#include "game/puzzles/puzzle_fixture.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kSettings[] = "int_dialog_puzzle_settings_reward";

class RewardSettingsTest : public WithPuzzles<GameTest> {
 protected:
  void OpenSettings() {
    CompleteCurrent();
    OpenCollection();
    player.TapWhenReady("btn_int_puzzle_collection_play");
    ASSERT_TRUE(WaitForWindow(kSettings));
    player.Wait(0.5);
  }
  static std::string Slot(int slot, std::string_view part) {
    // The part starts with a three-letter prefix, and the slot's number goes between the prefix
    // and the rest: Slot(3, "txt_count") gives
    // "txt_int_dialog_puzzle_settings_reward_mid_reward_sector3_count".
    return Concat(part.substr(0, 3), "_int_dialog_puzzle_settings_reward_mid_reward_sector", slot, part.substr(3));
  }
  std::string SlotItem(int slot) const {
    const std::string icon = Find(Slot(slot, "spr_icon")).resource();
    // An empty slot has an empty resource, for which rfind gives npos. Adding 1 wraps to 0, so the
    // result is an empty string and no exception.
    return icon.substr(icon.rfind('/') + 1);
  }
  // The items of the list in order, read from the icons of the pages built so far.
  std::vector<std::string> Listed() const {
    std::vector<std::string> items;
    for (int page = 1; page <= 5; ++page) {
      for (int place = 1; place <= 12; ++place) {
        const Object icon = Find(Concat("spr_int_dialog_puzzle_settings_reward_mid_item_", page, '_', place));
        // The first missing place ends its page only, and the search goes on with the next page. A
        // page not built yet adds nothing, so items further on are missed until the player has
        // turned to them.
        if (!icon.Exists()) break;
        items.push_back(icon.resource().substr(icon.resource().rfind('/') + 1));
      }
    }
    return items;
  }
  std::string CellOf(std::string_view item) const {
    for (int page = 1; page <= 5; ++page) {
      for (int place = 1; place <= 12; ++place) {
        const std::string cell = Concat("obj_int_dialog_puzzle_settings_reward_mid_item_", page, '_', place);
        // The slash makes the whole name match: "tea" finds neither "herb_tea" nor "teapot".
        if (Find(Concat("spr_int_dialog_puzzle_settings_reward_mid_item_", page, '_', place))
                .resource()
                .ends_with(Concat('/', item))) {
          return cell;
        }
      }
    }
    // No object has this name, so a tap that fails on it tells which item was not listed.
    return "no cell of " + std::string(item);
  }
  std::string GlowOf(std::string_view item) const {
    const std::string cell = CellOf(item);
    // Takes what follows the last "_item" of the cell's name: a cell ending in "_item_1_4" gives
    // "_1_4", and so the glow "_item_glow_1_4".
    return Concat("spr_int_dialog_puzzle_settings_reward_mid_item_glow", cell.substr(cell.rfind("_item") + 5));
  }
  void Choose(std::initializer_list<const char*> items) {
    // The cell is looked up anew for each item, because the choice before it may have moved the
    // others.
    for (const char* item : items) player.Tap(CellOf(item));
  }
  bool Contains(const std::vector<std::string>& items, std::string_view item) const {
    return std::ranges::find(items, item) != items.end();
  }
};

TEST_F(RewardSettingsTest, TwoFixedRewardsAndThreeChosenStartThePlay) {
  StartAtLevel(2);
  OpenSettings();
  EXPECT_EQ(SlotItem(1), "coin");
  EXPECT_EQ(TextOf(Slot(1, "txt_count")), "150");
  EXPECT_EQ(SlotItem(2), "star_dust");
  EXPECT_FALSE(IsShown(Slot(3, "txt_count")));
  EXPECT_EQ(TextOf(Slot(5, "txt_count")), "2") << "an empty slot shows its count at the opening";
  EXPECT_EQ(Find("btn_int_dialog_puzzle_settings_reward_bot_next").alpha(), 0.7);

  // The button is dimmed to 0.7 while a slot is empty, but it still takes the tap and answers with
  // an explanation.
  player.Tap("btn_int_dialog_puzzle_settings_reward_bot_next");
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_top_header"), "A Prize Is Missing");
  player.Tap("btn_int_dialog_common_information_top_exit");
  ASSERT_TRUE(WaitForWindow(kSettings));

  Choose({"homodifier", "feather", "teapot"});
  EXPECT_EQ(SlotItem(3), "homodifier");
  EXPECT_EQ(SlotItem(5), "teapot");
  EXPECT_EQ(Find("btn_int_dialog_puzzle_settings_reward_bot_next").alpha(), 1);
  // A fourth choice, with slots 3 to 5 taken, is refused and replaces nothing.
  player.Tap(CellOf("phoenixkey"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_top_header"), "All Slots Are Full");
  player.Tap("btn_int_dialog_common_information_top_exit");
  ASSERT_TRUE(WaitForWindow(kSettings));

  player.Tap("btn_int_dialog_puzzle_settings_reward_bot_next");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(CurrentRoom(), "int_puzzle");
  // The window has closed by now, but its module still holds the choice for the play.
  const auto* settings = context().modules().Find<PuzzleRewardSettingsPort>(kSettings);
  const std::vector<PuzzleReward> chosen = settings->GetSelectedItems().value();
  EXPECT_THAT(chosen,
              ElementsAre(PuzzleReward{"coin", 150}, PuzzleReward{"star_dust", 25}, PuzzleReward{"homodifier", 1},
                          PuzzleReward{"feather", 1}, PuzzleReward{"teapot", 2}));
  // The rest begins with the play and does not wait for the rewards to be collected.
  EXPECT_TRUE(engine().time_events().Exists("pz_castle_cooldown"));
}

TEST_F(RewardSettingsTest, ARemovedRewardLetsTheOthersCloseUpWithTheirCounts) {
  StartAtLevel(2);
  OpenSettings();
  Choose({"homodifier", "feather", "teapot"});
  // Slots 3 to 5 go from homodifier, feather, teapot to feather, teapot, empty. The teapot takes
  // its count of 2 along to slot 4, and the emptied slot 5 shows no count, unlike at the opening.
  player.Tap(Slot(3, "btn_delete"));
  EXPECT_EQ(SlotItem(3), "feather");
  EXPECT_FALSE(IsShown(Slot(3, "txt_count")));
  EXPECT_EQ(SlotItem(4), "teapot");
  EXPECT_EQ(TextOf(Slot(4, "txt_count")), "2");
  EXPECT_EQ(SlotItem(5), "");
  EXPECT_TRUE(IsShown(Slot(5, "spr_change")));
  EXPECT_FALSE(IsShown(Slot(5, "txt_count")));
  EXPECT_EQ(Find("btn_int_dialog_puzzle_settings_reward_bot_next").alpha(), 0.7);

  Choose({"crystalball"});
  EXPECT_EQ(SlotItem(5), "crystalball");
  // Now the middle one goes: feather, teapot, crystalball becomes feather, crystalball, empty.
  player.Tap(Slot(4, "btn_delete"));
  EXPECT_EQ(SlotItem(3), "feather");
  EXPECT_EQ(SlotItem(4), "crystalball");
  EXPECT_EQ(SlotItem(5), "");
}

TEST_F(RewardSettingsTest, AChangeOfMindStillStartsThePlay) {
  StartAtLevel(2);
  OpenSettings();
  Choose({"homodifier", "feather", "teapot"});
  player.Tap(Slot(3, "btn_delete"));
  Choose({"crystalball"});
  player.Tap("btn_int_dialog_puzzle_settings_reward_bot_next");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(CurrentRoom(), "int_puzzle");
  const auto* settings = context().modules().Find<PuzzleRewardSettingsPort>(kSettings);
  // With value_or a missing choice fails the comparison and does not throw. The teapot keeps the 2
  // it got in slot 5, and the crystalball that fills slot 5 after it gets 1.
  EXPECT_THAT(settings->GetSelectedItems().value_or(std::vector<PuzzleReward>{}),
              ElementsAre(PuzzleReward{"coin", 150}, PuzzleReward{"star_dust", 25}, PuzzleReward{"feather", 1},
                          PuzzleReward{"teapot", 2}, PuzzleReward{"crystalball", 1}));
}

TEST_F(RewardSettingsTest, TheListKeepsOneOfEachTypeAndTheToolsFirst) {
  StartAtLevel(2);
  OpenSettings();
  const std::vector<std::string> all = Listed();
  // Guards the range of the first two items below.
  ASSERT_GE(all.size(), 3u);
  EXPECT_THAT(std::vector(all.begin(), all.begin() + 2), ElementsAre("homodifier", "crystalball"));
  EXPECT_FALSE(Contains(all, "wand")) << "it has a recipe";
  EXPECT_FALSE(Contains(all, "coin")) << "a currency";
  EXPECT_FALSE(Contains(all, "man")) << "an avatar";

  // Homodifier and crystalball share a type, so choosing one hides the other, while the chosen one
  // stays in the list, smaller and glowing.
  Choose({"homodifier"});
  std::vector<std::string> listed = Listed();
  EXPECT_TRUE(Contains(listed, "homodifier")) << "a chosen item stays";
  EXPECT_FALSE(Contains(listed, "crystalball"));
  EXPECT_EQ(Find(CellOf("homodifier")).scale().x, 0.65);
  EXPECT_TRUE(IsShown(GlowOf("homodifier")));
  Choose({"teapot", "feather"});
  listed = Listed();
  EXPECT_FALSE(Contains(listed, "lantern")) << "a keepsake is chosen";
  EXPECT_TRUE(Contains(listed, "phoenixkey")) << "items of no type hide none";

  // Slot 3 holds the homodifier, the first one chosen. Taking it out frees its type, and the
  // crystalball comes back.
  player.Tap(Slot(3, "btn_delete"));
  EXPECT_TRUE(Contains(Listed(), "crystalball"));
}

TEST_F(RewardSettingsTest, RoomItemsStayOutAndEggsCountAsOneType) {
  // Each is known here by its picture.
  const auto item = [](std::string_view name, std::string_view type, std::string_view picture) {
    return Record{{"name", name}, {"type", type}, {"res", List{Concat("assets/content/hidden/", picture)}}};
  };
  // Added before the game starts. The two chairs differ only in their number, and pr1 stays out
  // while pr12 is listed. The eggs have different types on purpose, so only the rule for eggs can
  // make one hide the other.
  content.Add("items", List{item("pr1_chair", "IT_Null", "axe"), item("pr12_chair", "IT_Null", "anchor"),
                            item("egg_gold", "IT_Null", "apple"), item("egg_blue", "IT_Tonic", "bat")});
  StartAtLevel(2);
  for (const char* name : {"pr1_chair", "pr12_chair", "egg_gold", "egg_blue"}) {
    engine().strings().Set(Concat("str_item_", name), name);
  }
  OpenSettings();
  const auto all_pages = [&] {
    // Turns to the last page, so that every page is built before Listed reads them.
    while (player.CanTap("obj_int_dialog_puzzle_settings_reward_mid_items_list_scroll_pages_rgt_arrow")) {
      player.Tap("obj_int_dialog_puzzle_settings_reward_mid_items_list_scroll_pages_rgt_arrow");
      player.Wait(0.5);
    }
    return Listed();
  };
  std::vector<std::string> listed = all_pages();
  EXPECT_FALSE(Contains(listed, "axe"));
  EXPECT_TRUE(Contains(listed, "anchor"));
  EXPECT_TRUE(Contains(listed, "bat"));
  // The walk ended on the last page, so it goes back until the apple's cell can be tapped. The
  // check of the left arrow ends the loop on the first page if the apple is not found.
  while (!player.CanTap(CellOf("apple")) &&
         player.CanTap("obj_int_dialog_puzzle_settings_reward_mid_items_list_scroll_pages_lft_arrow")) {
    player.Tap("obj_int_dialog_puzzle_settings_reward_mid_items_list_scroll_pages_lft_arrow");
    player.Wait(0.5);
  }
  player.Tap(CellOf("apple"));
  listed = all_pages();
  EXPECT_TRUE(Contains(listed, "apple"));
  EXPECT_FALSE(Contains(listed, "bat")) << "an egg of another type";
  EXPECT_TRUE(Contains(listed, "honey_pot"));
}

TEST_F(RewardSettingsTest, TheRewardsOfAPuzzleThatRestsStayOut) {
  StartAtLevel(2);
  // Two earlier plays are remembered, but only pz_mill is given a rest, so only its items may be
  // missing from the list.
  Store("local/other:name", "last_rewards_puzzle",
        Record{{"value", Record{{"pz_mill", List{"homodifier", "teapot"}}, {"pz_harbour", List{"feather"}}}}});
  StartCooldown("pz_mill");
  OpenSettings();
  const std::vector<std::string> listed = Listed();
  EXPECT_FALSE(Contains(listed, "homodifier"));
  EXPECT_FALSE(Contains(listed, "teapot"));
  EXPECT_TRUE(Contains(listed, "feather"));
  // Opening the settings also drops the entry of the puzzle that no longer rests, here pz_harbour.
  EXPECT_EQ(Query(DbQuery::Find("local/other:name").Like("last_rewards_puzzle").Select("value")),
            (Record{{"pz_mill", List{"homodifier", "teapot"}}}));

  // The rest is ended while the settings are open. They are closed and opened again, because that
  // is when the remembered rewards are gone through.
  engine().time_events().Cancel("pz_mill_cooldown");
  player.Tap("btn_int_dialog_puzzle_settings_reward_close_button");
  ASSERT_TRUE(WaitForRoom("int_puzzle_collection"));
  player.TapWhenReady("btn_int_puzzle_collection_play");
  ASSERT_TRUE(WaitForWindow(kSettings));
  EXPECT_TRUE(Contains(Listed(), "homodifier"));
  // When no entry is left, the stored value is this one placeholder entry and not an empty record.
  EXPECT_EQ(Query(DbQuery::Find("local/other:name").Like("last_rewards_puzzle").Select("value")),
            (Record{{"qwerty", List{""}}}));
}

// The info button beside the cross tells about the prizes in a box; the box, by its cross or the back key, gives the
// settings back as they were, as often as it is opened, and the settings' own cross leaves a screen that answers.
TEST_F(RewardSettingsTest, TheInfoBoxGoesBackToTheSettingsAndTheirCrossLeavesThem) {
  constexpr char kBox[] = "wnd_int_dialog_common_information";
  constexpr char kCross[] = "btn_int_dialog_puzzle_settings_reward_close_button";
  UseDevice("android", Size{2340, 1080});
  StartAtLevel(2);
  OpenSettings();
  Choose({"homodifier"});
  // The cross comes again after the back key, to show that neither way of closing keeps the box
  // from opening once more.
  for (const bool by_back_key : {false, true, false}) {
    ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_puzzle_settings_reward_close_info"));
    ASSERT_TRUE(WaitForWindow(kBox));
    EXPECT_EQ(TextOf("txt_int_dialog_common_information_top_header"), "The Prizes");
    EXPECT_FALSE(player.CanTap(kCross)) << "the box stands over the settings";
    if (by_back_key) {
      player.PressBack();
    } else {
      ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_common_information_top_exit"));
    }
    ASSERT_TRUE(WaitForWindow(kSettings)) << "by the back key: " << by_back_key;
    // The settings can be the top window a moment before their cross takes taps, hence up to a
    // second of waiting.
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kCross); }, 1)) << "by the back key: " << by_back_key;
    // Only the settings are counted, so the box has not stayed behind them.
    EXPECT_EQ(Int<InterfaceOperations>().GetCountWindowShown(), 1);
    EXPECT_EQ(SlotItem(3), "homodifier") << "the choice stays";
  }
  player.PressBack();
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), kSettings) << "the back key leaves the settings alone";

  player.Tap(kCross);
  ASSERT_TRUE(WaitForRoom("int_puzzle_collection"));
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  // A window left over unseen would swallow these taps, so the way out and the settings of the
  // game are tried as well.
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_exit"));
  ASSERT_TRUE(WaitForRoom("rm_intersection"));
  ASSERT_TRUE(player.TapWhenReady("btn_int_panel_top_rgt_settings"));
  EXPECT_TRUE(WaitForWindow("int_dialog_settings"));
}

TEST_F(RewardSettingsTest, TheFilterKeepsTheItemsWhoseNamesHoldItsText) {
  StartAtLevel(2);
  OpenSettings();
  player.Tap("obj_int_dialog_puzzle_settings_reward_mid_items_list_filter_dummy");
  EXPECT_TRUE(context().modules().Find<PuzzleRewardSettingsPort>(kSettings)->IsFilterEditing());
  player.Type("tea");
  player.PressEnter();
  EXPECT_FALSE(context().modules().Find<PuzzleRewardSettingsPort>(kSettings)->IsFilterEditing());
  // The text may stand anywhere in a name: at the start of one, at the end of the other.
  EXPECT_THAT(Listed(), testing::UnorderedElementsAre("teapot", "herb_tea"));
  EXPECT_FALSE(IsShown("obj_int_dialog_puzzle_settings_reward_mid_items_list_scroll_pages")) << "a single page";

  player.Tap("obj_int_dialog_puzzle_settings_reward_mid_items_list_filter_dummy");
  // A lone bracket would be a malformed regular expression. The filter has to take it as plain
  // text, which no name holds, so the list is empty and the page count is hidden.
  player.Type("[");
  player.PressEnter();
  EXPECT_THAT(Listed(), testing::IsEmpty());
  EXPECT_FALSE(IsShown("txt_int_dialog_puzzle_settings_reward_pages"));
}

}  // namespace
}  // namespace curio::test
