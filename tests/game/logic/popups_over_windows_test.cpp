#include <string>
#include <vector>

#include "core/economy/rewards.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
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

  // The buttons and texts of the window, shown on the screen.
  std::vector<Object> ButtonsAndTexts(const Object& root) {
    std::vector<Object> found;
    for (const Object& child : root.Children()) {
      const bool wanted = child.name().starts_with("btn_") || child.name().starts_with("txt_");
      if (wanted && child.IsOnScreen() && child.ScreenBounds()) found.push_back(child);
      for (const Object& deeper : ButtonsAndTexts(child)) found.push_back(deeper);
    }
    return found;
  }

  // Watches for three seconds, the life of a count, that none crosses a button or a text of the window.
  void ExpectNoCountOver(const std::string& window) {
    const std::vector<Object> parts = ButtonsAndTexts(Find(window));
    ASSERT_FALSE(parts.empty());
    for (int step = 0; step < 30; ++step) {
      for (const Object& count : Counts()) {
        for (const Object& part : parts) {
          EXPECT_FALSE(count.ScreenBounds()->Intersects(*part.ScreenBounds()))
              << count.text() << " over " << part.name() << " after " << step * 0.1 << " s";
        }
      }
      player.Wait(0.1);
    }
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

}  // namespace
}  // namespace curio::test
