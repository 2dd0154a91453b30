#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/economy/rewards.h"
#include "core/quests/daily_quests.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/overlays.h"
#include "game/ports/screens.h"
#include "game/quests/quests_fixture.h"

namespace curio::test {
namespace {

// A count of a gain or a loss told over the map must not float across the window that comes over the map after it.
class CountsOverWindowsTest : public QuestsTest {
 protected:
  // The texts of the floating counts on the screen now.
  std::vector<Object> Counts() {
    std::vector<Object> counts;
    for (const Object& message : Find("int_system_message").Children()) {
      for (const Object& part : message.Children()) {
        if (part.name().starts_with("txt_int_system_message_default_extended_") && part.IsOnScreen())
          counts.push_back(part);
      }
    }
    return counts;
  }

  // The buttons and texts of the window, shown on the screen, but for those under `source`.
  std::vector<Object> ButtonsAndTexts(const Object& root, std::string_view source = {}) {
    std::vector<Object> found;
    for (const Object& child : root.Children()) {
      if (!source.empty() && child.name() == source) continue;
      const bool wanted = child.name().starts_with("btn_") || child.name().starts_with("txt_");
      if (wanted && child.IsOnScreen() && child.ScreenBounds()) found.push_back(child);
      for (const Object& deeper : ButtonsAndTexts(child, source)) found.push_back(deeper);
    }
    return found;
  }

  // Watches for three seconds, the life of a count, that none crosses a button or a text of the window but what it
  // tells of, the `source` at which it is told.
  void ExpectNoCountOver(const std::string& window, std::string_view source = {}) {
    const std::vector<Object> parts = ButtonsAndTexts(Find(window), source);
    ASSERT_FALSE(parts.empty());
    for (int step = 0; step < 30; ++step) {
      for (const auto& [count, box] : CountBoxes()) {
        for (const Object& part : parts) {
          EXPECT_FALSE(box.Intersects(*part.ScreenBounds()))
              << count << " over " << part.name() << " after " << step * 0.1 << " s";
        }
      }
      player.Wait(0.1);
    }
  }

  // The whole of each count on the screen now, plate and all.
  std::vector<std::pair<std::string, Rect>> CountBoxes() {
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const Object& message : Find("int_system_message").Children()) {
      if (!message.name().starts_with("obj_int_system_message_default_extended_") || !message.IsOnScreen()) continue;
      std::optional<Rect> whole;
      for (const Object& part : message.Children()) {
        const std::optional<Rect> box = part.ScreenBounds();
        if (!box || box->IsEmpty()) continue;
        whole = whole ? Rect{std::min(whole->x, box->x), std::min(whole->y, box->y),
                             std::max(whole->Right(), box->Right()) - std::min(whole->x, box->x),
                             std::max(whole->Bottom(), box->Bottom()) - std::min(whole->y, box->y)}
                      : *box;
      }
      if (whole) boxes.emplace_back(message.name(), *whole);
    }
    return boxes;
  }

  // Watches for the life of the counts that no two of them meet.
  void ExpectNoCountOverAnother() {
    int seen = 0;
    for (int step = 0; step < 45; ++step) {
      const std::vector<std::pair<std::string, Rect>> boxes = CountBoxes();
      seen = std::max(seen, static_cast<int>(boxes.size()));
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          EXPECT_FALSE(boxes[i].second.Intersects(boxes[j].second))
              << boxes[i].first << " over " << boxes[j].first << " after " << step * 0.1 << " s";
        }
      }
      player.Wait(0.1);
    }
    EXPECT_GE(seen, 2);
  }

  // Tells the count at that point of the screen.
  void TellAt(Vec2 screen, const PopupItem& item) {
    Int<OverlayOperations>().ExtendedShow(Find("int_system_message").FromScreen(screen), item);
  }

  // Waits for a count whose text holds that.
  bool CountShows(std::string_view text) {
    for (int step = 0; step < 20; ++step) {
      for (const Object& count : Counts()) {
        if (Contains(count.text(), text)) return true;
      }
      player.Wait(0.1);
    }
    return false;
  }

  std::string Grant(const std::string& item, int count) {
    return RewardData{.id = Core<core::Rewards>().Grant(item, count, ""), .name = item}.SpriteName();
  }
};

// The knight takes the keys as his quest is handed in, and the next quest comes up at once.
TEST_F(CountsOverWindowsTest, TheKeysThatAQuestTakesAreToldWhenTheNextQuestIsClosed) {
  StartStoryAt("qst_ironknight_1", "rm_castlesquare");
  Send("Event_Logic_QuestStartConfirmed", Record{{"name", "qst_ironknight_1"}});
  Own("mtg_compass");
  GiveItem("keyring", 1);
  player.Wait(2);
  CloseAllWindows();
  ASSERT_TRUE(player.TapWhenReady("obj_castlesquare_chr_ironknight_gate"));
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.Wait(1);
  ASSERT_TRUE(player.Tap("btn_int_dialog_quest_bot_close"));
  player.Wait(0.6);
  ASSERT_EQ(quests().State("qst_ironknight_1"), QuestState::kCompleted);
  ASSERT_EQ(TopWindow(), "int_dialog_quest");
  ExpectNoCountOver("int_dialog_quest");

  ASSERT_TRUE(player.Tap("btn_int_dialog_quest_bot_close"));
  player.Wait(0.5);
  EXPECT_TRUE(CountShows("- 1 x Castle keys")) << "told once the map is seen";
}

// The experience raises the level; the level-up window then collects the other rewards on the map at once.
TEST_F(CountsOverWindowsTest, TheRewardsThatTheLevelUpCollectsAreToldWhenItCloses) {
  StartFreePlay();
  player.Wait(2);
  CloseAllWindows();
  const std::string experience = Grant("experience", 400);
  Grant("feather", 1);
  LogicOf(context()).rewards().ExecuteRewardQueue();
  player.Wait(1);
  ASSERT_TRUE(player.Tap(experience));
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  // It may raise more than one level, and each has its window.
  for (int window = 0; window < 3 && TopWindow() == "int_dialog_levelup"; ++window) {
    player.Wait(0.4);
    ExpectNoCountOver("int_dialog_levelup");
    ASSERT_TRUE(player.Tap("btn_int_dialog_levelup_bot_close"));
    player.Wait(0.8);
  }
  ASSERT_EQ(TopWindow(), "");
  EXPECT_TRUE(CountShows("+ 1 x Raven feather"));
}

// The lesson of the card table's throw pays experience, which lies on the map when the table is opened again.
TEST_F(CountsOverWindowsTest, TheRewardsThatABuildingCollectsAsItOpensAreToldWhenItCloses) {
  StartFreePlay("rm_keymasterworkshop");
  Own("bld_personaltable");
  player.Wait(2);
  CloseAllWindows();
  Grant("experience", 60);
  LogicOf(context()).rewards().ExecuteRewardQueue();
  player.Wait(1);
  ASSERT_TRUE(player.TapWhenReady("obj_keymasterworkshop_bld_personaltable_gate"));
  ASSERT_TRUE(WaitForWindow("int_build"));
  player.Wait(0.4);
  ExpectNoCountOver("int_build");

  ASSERT_TRUE(player.Tap("btn_bld_personaltable_top_exit"));
  player.Wait(0.5);
  EXPECT_TRUE(CountShows("+ 60"));
}

// Counts told at one place, or at places close together, rise side by side or one after the other, never one over the
// other: the coins of two rewards that lie together, and a book beside the coins of the zone that gave it.
TEST_F(CountsOverWindowsTest, CountsToldTogetherNeverRunIntoEachOther) {
  StartFreePlay();
  player.Wait(2);
  CloseAllWindows();
  TellAt({500, 400}, {"coin", 200, {}});
  TellAt({530, 404}, {"coin", 150, {}});
  TellAt({700, 400}, {"coin", 100, {}});
  TellAt({720, 400}, {"greatbook", 1, {}});
  for (const int essence : {15, 120, 50}) TellAt({300, 500}, {"essence", essence, {}});
  ExpectNoCountOverAnother();
}

// A count told while a window or a screen is in front of the map passes beside the window, or else beside its buttons,
// texts and icons: the level-up's coins and diamonds, what the satchel gives, and the curio that a box of the tower
// packs.
TEST_F(CountsOverWindowsTest, ACountToldOverAWindowOrAScreenLeavesItsButtonsAndTextsInSight) {
  UseDevice("ios");
  StartFreePlay();
  player.Wait(2);
  CloseAllWindows();
  const std::string experience = Grant("experience", 400);
  LogicOf(context()).rewards().ExecuteRewardQueue();
  player.Wait(1);
  ASSERT_TRUE(player.Tap(experience));
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  player.Wait(0.4);
  const Vec2 middle = Find("txt_int_dialog_levelup_top_header").ScreenPosition();
  TellAt(middle, {"coin", 200, {}});
  TellAt(middle, {"diamond", 3, {}});
  ExpectNoCountOver("int_dialog_levelup");
  CloseAllWindows();

  ASSERT_TRUE(player.TapWhenReady("btn_int_button_inventory"));
  player.Wait(1.5);
  ASSERT_EQ(CurrentRoom(), "int_inventory");
  const Vec2 cell = Find("obj_int_inventory_mid_cell_2").ScreenPosition();
  for (const int essence : {15, 120, 50}) TellAt(cell, {"essence", essence, {}});
  ExpectNoCountOver("int_inventory", "obj_int_inventory_mid_cell_2");
}

// A count ends with what it was told over: the level-up's rewards told over its window go as the window closes, and a
// gain told over the map goes as the satchel's screen comes up in front of it, rather than float over the map or the
// screen that follows.
TEST_F(CountsOverWindowsTest, ACountEndsWithTheWindowOrTheRoomThatItWasToldOver) {
  UseDevice("ios", Size{2048, 1536});
  StartFreePlay();
  player.Wait(2);
  CloseAllWindows();
  const std::string experience = Grant("experience", 400);
  LogicOf(context()).rewards().ExecuteRewardQueue();
  player.Wait(1);
  ASSERT_TRUE(player.Tap(experience));
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  player.Wait(0.4);
  const Vec2 middle = Find("txt_int_dialog_levelup_top_header").ScreenPosition();
  TellAt(middle, {"coin", 150, {}});
  TellAt(middle, {"diamond", 3, {}});
  player.Wait(0.5);
  ASSERT_EQ(CountBoxes().size(), 2U);
  ASSERT_TRUE(player.Tap("btn_int_dialog_levelup_bot_close"));
  player.Wait(0.4);
  EXPECT_THAT(CountBoxes(), testing::IsEmpty()) << "after the window";
  // The experience may have brought more than one level.
  CloseAllWindows();

  player.Wait(4);
  TellAt(Find("btn_int_button_inventory").ScreenPosition() + Vec2{0, -300}, {"experience", 200, {}});
  ASSERT_TRUE(CountShows("+ 200"));
  ASSERT_TRUE(player.Tap("btn_int_button_inventory"));
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "int_inventory"; }));
  player.Wait(0.4);
  EXPECT_THAT(CountBoxes(), testing::IsEmpty()) << "over the satchel";
  // Told over the screen, a count stays with it.
  TellAt(Find("obj_int_inventory_mid_cell_2").ScreenPosition(), {"essence", 15, {}});
  EXPECT_TRUE(CountShows("+ 15"));
}

TEST_F(CountsOverWindowsTest, TheCurioThatATowersBoxTakesIsToldBesideTheTowersTexts) {
  StartFreePlay();
  Own("bld_wyverntower");
  for (const char* item : {"crystalball", "wand", "homodifier", "feather", "old_letter", "moonstone"})
    GiveItem(item, 9);
  player.Wait(2);
  CloseAllWindows();
  ASSERT_TRUE(player.TapWhenReady("obj_intersection_bld_wyverntower_gate"));
  player.Wait(2);
  const std::string front = TopWindow().empty() ? CurrentRoom() : TopWindow();
  ASSERT_TRUE(player.Tap("btn_bld_wyverntower_ship_mid_boxes_box_1_pack"));
  player.Wait(0.2);
  EXPECT_TRUE(CountShows("- "));
  ExpectNoCountOver(front, "btn_bld_wyverntower_ship_mid_boxes_box_1_pack");
}

// Every count stands on a dark plate of its own, so that its light letters read over parchment, snow and the seasons'
// trims alike.
TEST_F(CountsOverWindowsTest, EachCountReadsOnItsOwnPlate) {
  StartFreePlay();
  player.Wait(2);
  CloseAllWindows();
  TellAt({400, 400}, {"moonstone", -1, {}});
  TellAt({700, 400}, {"coin", 200, {}});
  player.Wait(1);
  int plates = 0;
  for (const Object& message : Find("int_system_message").Children()) {
    if (!message.name().starts_with("obj_int_system_message_default_extended_")) continue;
    const std::string kind = Contains(message.name(), "_anim_") ? "anim" : "spr";
    const std::string ending = message.name().substr(message.name().rfind('_'));
    const Object plate = Find(Concat("spr_int_system_message_default_extended_", kind, "_plate", ending));
    const Object label = Find(Concat("txt_int_system_message_default_extended_", kind, ending));
    ASSERT_TRUE(plate.IsOnScreen()) << message.name();
    const Rect text = *label.ScreenBounds();
    const Rect under = *plate.ScreenBounds();
    EXPECT_TRUE(under.x <= text.x && under.y <= text.y && text.Right() <= under.Right() + 1e-6 &&
                text.Bottom() <= under.Bottom() + 1e-6)
        << label.DisplayedText() << " off its plate";
    ++plates;
  }
  EXPECT_EQ(plates, 2);
}

// On the map a count rises beside the heads-up display's texts and buttons, where there is room: the daily quest's
// countdown, the player's name and experience, the coins and diamonds of the top panel.
TEST_F(CountsOverWindowsTest, ACountToldOnTheMapLeavesTheHeadsUpDisplayInSight) {
  BeforeStart([this] { SetLevel(5); });
  StartFreePlay("rm_castlegate");
  Core<core::DailyQuests>().Deal("dq_three");
  player.Wait(2);
  CloseAllWindows();
  ASSERT_EQ(TopWindow(), "");
  // The countdown's digits roll behind the slits of its face.
  const std::vector<std::string> hud = {"grd_int_daily_quests_timer",     "spr_int_daily_quests_quest_icon",
                                        "txt_int_panel_top_lft_name",     "txt_int_panel_top_lft_experience",
                                        "txt_int_panel_top_lft_level",    "txt_int_panel_top_rgt_gold",
                                        "txt_int_panel_top_rgt_diamonds", "btn_int_panel_top_rgt_settings",
                                        "btn_int_panel_top_rgt_exit",     "btn_int_panel_top_rgt_bank"};
  for (const std::string& part : hud) ASSERT_TRUE(Find(part).IsOnScreen()) << part;
  const Vec2 countdown = Find("grd_int_daily_quests_timer").ScreenPosition();
  TellAt(countdown + Vec2{0, 120}, {"coin", 130, {}});
  TellAt(Find("txt_int_panel_top_lft_name").ScreenPosition() + Vec2{0, 130}, {"essence", 2, {}});
  TellAt(Find("txt_int_panel_top_rgt_gold").ScreenPosition() + Vec2{20, 140}, {"diamond", 3, {}});
  TellAt(Find("btn_int_panel_top_rgt_settings").ScreenPosition() + Vec2{0, 120}, {"experience", 40, {}});
  EXPECT_TRUE(CountShows("+ 130"));
  EXPECT_EQ(CountBoxes().size(), 4u);
  for (int step = 0; step < 30; ++step) {
    for (const auto& [count, box] : CountBoxes()) {
      for (const std::string& part : hud) {
        EXPECT_FALSE(box.Intersects(*Find(part).ScreenBounds()))
            << count << " over " << part << " after " << step * 0.1 << " s";
      }
    }
    player.Wait(0.1);
  }
}

// The essence that a disenchanted curio leaves is told at the disenchant button and rises beside the satchel's tabs.
TEST_F(CountsOverWindowsTest, TheEssenceOfADisenchantLeavesTheSatchelsTabsInSight) {
  StartFreePlay();
  GiveItem("old_letter", 3);
  player.Wait(2);
  CloseAllWindows();
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_inventory"));
  player.Wait(1.5);
  ASSERT_EQ(CurrentRoom(), "int_inventory");
  const std::string cell = Int<ScreenHooks>().Inventory_FindItem("old_letter").value_or("");
  ASSERT_TRUE(player.TapWhenReady(cell));
  ASSERT_TRUE(player.TapWhenReady("btn_int_inventory_popup_item_btn_disenchant"));
  player.Wait(0.2);
  EXPECT_TRUE(CountShows("Essence"));
  ExpectNoCountOver("int_inventory", "btn_int_inventory_popup_item_btn_disenchant");
}

}  // namespace
}  // namespace curio::test
