/*
 * Opens the help from the settings and reads its scrolling list while topics are opened, closed
 * and followed by their links. Start chooses the device before the game begins and ends with the
 * help on screen. The link test first puts its own records into the topic table, from which the
 * list is built.
 */
#include <cmath>

#include "game/ports/updatable.h"
#include "game/runtime/modules.h"
#include "game/settings/settings_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kList[] = "scc_int_dialog_help_mid_list";

class HelpTest : public WithSettings<GameTest> {
 protected:
  void Start(std::string_view device = "pc") {
    UseDevice(device);
    // The topic of the login comes and goes with the social network.
    BeforeStart([this] { engine().packets().SetFeature("facebook", false); });
    StartFreePlay();
    OpenSettings();
    OpenHelp();
  }
  void OpenHelp() { OpenBehind(engine().device().IsMobile() ? "help2" : "help", "int_dialog_help"); }
  void CloseHelp() { player.TapWhenReady("btn_int_dialog_help_top_exit"); }

  // The prefix picks the target: obj is the topic's row, btn a button that belongs to it. The wait
  // lets the list settle before the next look or tap.
  void Tap(std::string_view prefix, std::string_view name) {
    player.Tap(Concat(prefix, "_int_dialog_help_mid_category_", name));
    player.Wait(0.6);
  }
  Object Row(std::string_view name) const { return Find(Concat("obj_int_dialog_help_mid_category_", name)); }
  void Link(const char* name, const char* link) {
    content.Add("ingamehelp", List{Record{{"name", name}, {"link", link}}});
  }
};

TEST_F(HelpTest, EachTopicOpensAloneWithRoomForItsText) {
  Start();
  const Value topics = content.Records("ingamehelp");
  for (const Value& topic : topics.Items()) {
    const std::string name = topic["name"].Text();
    if (name == "facebook") continue;
    while (!player.CanTap(Row(name).name())) ASSERT_TRUE(player.Tap("obj_int_dialog_help_mid_arrows_rgt")) << name;
    Tap("obj", name);
    const double height = Find(Concat("txt_int_dialog_help_mid_category_", name, "_description")).DrawnHeight();
    // The open text takes whole cells, rounded up: a text 2.3 cells high adds 3 children. Space
    // left over from the topic opened before would break the sum. The facebook record is counted
    // too, though it has no row.
    const double rows = std::ceil(height / Find(kList).properties().cell_size);
    EXPECT_EQ(Find(kList).Children().size(), topics.Items().size() + rows) << name;
  }
  Tap("btn", "money_resize");
  EXPECT_FALSE(Row("money_description").Exists());

  CloseHelp();
  OpenHelp();
  EXPECT_EQ(Find(kList).scroll_position(), 0);
  EXPECT_FALSE(player.CanTap("obj_int_dialog_help_mid_arrows_lft"));
}

TEST_F(HelpTest, ClosingATopicScrollsBackToWhereItOpened) {
  Start();
  Tap("obj", "quests");
  EXPECT_EQ(Find(kList).scroll_position(), 2);
  ASSERT_TRUE(player.Tap("obj_int_dialog_help_mid_arrows_rgt"));
  player.Wait(0.5);
  ASSERT_EQ(Find(kList).scroll_position(), 3);
  // The arrow moved the list from 2 to 3, so the 2 after closing is the place where the topic
  // opened, neither the top nor the place last seen.
  Tap("btn", "quests_resize");
  EXPECT_EQ(Find(kList).scroll_position(), 2);
}

TEST_F(HelpTest, AChangeOfTopicsWaitsForTheNextOpening) {
  Start();
  engine().packets().SetFeature("facebook", true);
  player.Wait(6);
  // Even an update called by hand must leave the open list alone; the new row waits until the help
  // is opened again.
  context().modules().Find<Updatable>("int_dialog_help")->Update();
  Tap("obj", "travel");
  EXPECT_FALSE(Row("facebook").Exists());
  CloseHelp();
  OpenHelp();
  EXPECT_TRUE(Row("facebook").Exists());
}

TEST_F(HelpTest, OnlyWebAndMailLinksOpen) {
  content.Replace("ingamehelp", List{});
  Link("gamebasics", "mailto:help@example.org");
  Link("travel", "https://example.org/travel");
  Link("quests", "file:///bin/sh");
  for (const char* device : {"ios", "pc"}) {
    Start(device);
    for (const char* topic : {"travel", "quests"}) {
      Tap("obj", topic);
      Tap("btn", Concat(topic, "_link"));
    }
    Tap("btn", "quests_resize");
    Tap("btn", "gamebasics_link");
    // A phone reaches support its own way, whatever the link.
    EXPECT_EQ(TopWindow() == kInformation, engine().device().IsMobile());
    EXPECT_EQ(Find("btn_int_dialog_help_mid_category_privacypolicy").Exists(), engine().device().IsMobile());
  }
  // The browser collects over both rounds: the ios round opens only the travel page, the pc round
  // the same page and then the mail. The file link opens in neither.
  EXPECT_THAT(browser.opened,
              ElementsAre("https://example.org/travel", "https://example.org/travel", "mailto:help@example.org"));
}

TEST_F(HelpTest, SupportWithoutAnAddressAnswersInABox) {
  Start();
  Tap("btn", "gamebasics_link");
  AnswerBox("information", "bot_close");
  EXPECT_TRUE(WaitForWindow("int_dialog_help"));
}

}  // namespace
}  // namespace curio::test
