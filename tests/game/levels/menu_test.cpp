/*
 * Follows the application from the logos through the main menu into the game or the self-test,
 * checking what the player sees and when. Device, configuration and catalog are set before each
 * launch that depends on them, and timed waits then place each look between two transitions.
 * Taking the content model out of the catalog holds the menu open, and CompleteLoading releases it
 * by hand.
 */
#include "engine/calendar.h"
#include "engine/documents/db_query.h"
#include "engine/network.h"
#include "game/levels/application_test.h"
#include "game/ports/level_modules.h"

namespace curio::test {
namespace {

class MenuTest : public ApplicationTest {
 protected:
  MainMenuPort& menu() const { return *context().modules().Find<MainMenuPort>("rm_menu"); }

  // Without the content model nothing tells the menu to go on.
  void HoldContentBack() { setup.catalog.Remove("model_content"); }

  // Two text objects take turns showing the message, so the more opaque one is read. When the
  // first is at half opacity or less, the second is taken.
  std::string LoadingMessage() const {
    return Find(Find("txt_menu_loading_1").alpha() > 0.5 ? "txt_menu_loading_1" : "txt_menu_loading_2").text();
  }
};

// The looks fall at 2, 6.2, 8.3 and 8.6 seconds after the launch: one in each logo, one just
// before the room changes and one just after.
TEST_F(MenuTest, TheLogosPlayInTurnAndLeadToTheMenu) {
  Launch();
  player.Wait(2);
  EXPECT_TRUE(IsShown("spr_intro_logo_corvanegames"));
  EXPECT_FALSE(IsShown("spr_intro_logo_tarnwickgames"));
  player.Wait(4.2);
  EXPECT_FALSE(IsShown("spr_intro_logo_corvanegames"));
  EXPECT_TRUE(IsShown("spr_intro_logo_tarnwickgames"));
  player.Wait(2.1);
  EXPECT_EQ(CurrentRoom(), "rm_intro");
  player.Wait(0.3);
  EXPECT_EQ(CurrentRoom(), "rm_menu");
}

TEST_F(MenuTest, ATapSkipsALogoOnceItHasFadedIn) {
  UseDevice("iphonex");
  Launch();
  player.Wait(0.3);
  // At 0.3 seconds the logo is still fading in and takes no tap. Once tapped it takes no second
  // one, so a double tap cannot reach past it.
  EXPECT_FALSE(player.CanTap("obj_intro_logo_corvanegames"));
  player.TapWhenReady("obj_intro_logo_corvanegames");
  EXPECT_FALSE(player.CanTap("obj_intro_logo_corvanegames"));
  player.TapWhenReady("obj_intro_logo_tarnwickgames", 1.5);
  player.Wait(0.7);
  EXPECT_EQ(CurrentRoom(), "rm_menu");
}

TEST_F(MenuTest, GoesOnToTheGameByItself) {
  LaunchIntoMenu();
  EXPECT_TRUE(menu().IsShown());
  // Three seconds, and the moment for which the update check pauses the level.
  player.Wait(3.2);
  // The menu has begun to leave, so it no longer counts as shown, but its room stays current until
  // the loading screen takes over.
  EXPECT_EQ(CurrentRoom(), "rm_menu");
  EXPECT_FALSE(menu().IsShown());
  player.Wait(0.4);
  EXPECT_TRUE(IsShown("obj_loading"));
  EXPECT_EQ(Sent("Event_Application_LoadingComplete").size(), 1u);
}

TEST_F(MenuTest, MessagesCycleUntilTheContentIsInPlace) {
  HoldContentBack();
  LaunchIntoMenu();
  EXPECT_FALSE(player.CanTap("obj_menu_tap"));
  // Puts the looks at 3.3, 5.3, 7.3 and 9.3 seconds, clear of the moments when messages change.
  // The fourth finds the first message again, so three take turns.
  player.Wait(1.3);
  for (const char* message : {"str_loading_1", "str_loading_2", "str_loading_3", "str_loading_1"}) {
    player.Wait(2);
    EXPECT_EQ(LoadingMessage(), message);
  }
  menu().HideTxtObjects();
  EXPECT_FALSE(IsShown("txt_menu_loading_1") || IsShown("txt_menu_loading_2"));

  // Stands for the content arriving. The menu stays for a second more and is gone by a second and
  // a half.
  menu().CompleteLoading();
  player.Wait(1);
  EXPECT_TRUE(menu().IsShown());
  player.Wait(0.5);
  EXPECT_FALSE(menu().IsShown());
}

TEST_F(MenuTest, AConnectionErrorAtOpeningDoesNotStopItForGood) {
  HoldContentBack();
  setup.catalog.Remove("int_dialog_common");  // its waiting screen would hold the menu up
  LaunchIntoMenu();
  Send("Event_Application_InternetError");
  player.Wait(3.5);
  // Ten looks 0.7 seconds apart span about seven seconds, longer than one round of the three
  // ordinary messages at two seconds each, so a return to the cycle would be noticed.
  for (int look = 0; look < 10; ++look) {
    EXPECT_EQ(LoadingMessage(), "str_loading_error");
    player.Wait(0.7);
  }
  menu().CompleteLoading();
  player.Wait(2.1);
  EXPECT_FALSE(menu().IsShown());
}

TEST_F(MenuTest, ShowsTheIdAndHidesTheServerAddressFromPlayers) {
  UseDevice("android");
  setup.engine.device.configuration["server.host"] = "https://play.example.com/curio/";
  LaunchIntoMenu();
  EXPECT_EQ(TextOf("txt_menu_user_id"), Concat("ID a", engine().network().user_id()));
  EXPECT_EQ(TextOf("txt_menu_version_server"), "server:   PROD   |   offline");
  // A second set-up in the same run empties the line, and the id is not written again.
  context().modules().Find<Module>("rm_menu")->Init();
  menu().GetUserId();
  EXPECT_EQ(TextOf("txt_menu_user_id"), "");

  // Only a developer's device shows the server address. The flag is set before another launch,
  // which writes the line anew.
  setup.engine.device.developer = true;
  LaunchIntoMenu();
  EXPECT_TRUE(TextOf("txt_menu_version_server").ends_with("|   https://play.example.com/curio/"));

  // Offline, on a server of no known type, the line has no empty field for the type nor for the hidden address.
  setup.engine.device.developer = false;
  setup.engine.device.configuration.erase("server.host");
  LaunchIntoMenu();
  EXPECT_EQ(TextOf("txt_menu_version_server"), "server:   offline");
}

TEST_F(MenuTest, DressesForTheActiveEvent) {
  const struct {
    const char* event;
    const char* background;
    bool logo;
    bool particles;
  } looks[] = {{"christmas", "/back1", true, true},
               {"spring", "/back2", false, false},
               {"halloween", "/back3", true, false},
               {"birthday", "/back5", true, false},
               {"harvest", "/back", true, true}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.event);
    Launch();
    Query(DbQuery::DeleteAll("player/events"));
    // An inactive event stands first in every case, so the menu has to look at the flag and not
    // just at the first record. In the spring case both records bear the same name and the active
    // one still counts.
    Query(DbQuery::Insert("player/events", Record{{"name", "spring"}, {"isActive", false}}));
    Query(DbQuery::Insert("player/events", Record{{"name", look.event}, {"isActive", true}}));
    // The room is entered after the records are written, because the menu picks its look on
    // opening. An event without a look of its own, such as harvest, gets the plain one.
    cmn().rooms().GotoRoom("rm_menu");
    player.Wait(0.3);
    EXPECT_TRUE(Find("rm_menu").resource().ends_with(look.background));
    EXPECT_EQ(IsShown("spr_menu_logo"), look.logo);
    EXPECT_EQ(IsShown("pfx_menu_logo"), look.particles);
  }
}

// The anniversary is an event of the calendar like the others: on its days the menu wears its look, and after them
// the plain one.
TEST_F(MenuTest, OnTheAnniversarysDaysTheMenuWearsItsLook) {
  // The 10th lies within the anniversary and the 22nd after it. Comparing the end of the path
  // tells the plain /back from /back5.
  for (const auto& [day, background] : {std::pair{10, "/back5"}, {22, "/back"}}) {
    setup.engine.start_time = ToTimestamp({.year = 2027, .month = 2, .day = day, .hour = 12});
    LaunchIntoMenu();
    EXPECT_TRUE(Find("rm_menu").resource().ends_with(background)) << day;
    EXPECT_EQ(Find("anm_menu_static").resource().ends_with("rm_menu_20years_tw"), day == 10) << day;
  }
}

TEST_F(MenuTest, TheSaleFlagFollowsTheLatestPricesIntoTheGame) {
  Launch();
  Send("Event_Purchase_PricesChanged", Record{{"sale", true}});
  const MenuLevelPort& level = *context().modules().Find<MenuLevelPort>("menu");
  EXPECT_TRUE(level.GetSalePrices());
  PlayThroughLoading();
  // Prices that arrive without a sale field count as no sale, so the flag has to fall and not keep
  // its last value. The menu level must still be listening once the game has loaded.
  Send("Event_Purchase_PricesChanged", Record{});
  EXPECT_FALSE(level.GetSalePrices());
}

TEST_F(MenuTest, TheEditorOffersTheSelfTest) {
  setup.engine.device.editor = true;
  LaunchIntoMenu();
  ASSERT_TRUE(player.TapWhenReady("obj_menu_test"));
  EXPECT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "rm_test"; }));
  EXPECT_FALSE(Find("rm_menu").Exists());
  EXPECT_TRUE(context().modules().IsLoaded("database"));
}

// Inside the editor the menu stays until tapped, so that its test button is there to be taken.
TEST_F(MenuTest, TheEditorsMenuWaitsForATap) {
  setup.engine.device.editor = true;
  LaunchIntoMenu();
  // Well past the three seconds or so after which the menu outside the editor goes on by itself.
  player.Wait(8);
  EXPECT_EQ(CurrentRoom(), "rm_menu");
  EXPECT_TRUE(IsShown("txt_menu_tap"));
  ASSERT_TRUE(player.Tap("obj_menu_tap"));
  // Either room counts as having entered the game; the test is about leaving the menu.
  EXPECT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "rm_castlegate" || CurrentRoom() == "rm_intro1"; }));
}

}  // namespace
}  // namespace curio::test
