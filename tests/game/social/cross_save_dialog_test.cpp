/*
 * Drives the dialog that a social login opens when the account holds a save that can be taken
 * over. The tests inject the login event or let a login request run, read the dialog's text, press
 * a button, and then check the answer events and the top window, whose name is empty once the
 * dialog has gone. Answers pile up over a test, so they are compared as one list at its end.
 */
#include <gmock/gmock.h>

#include "core/core.h"
#include "engine/packets.h"
#include "game/ports/qm.h"
#include "game/ui/windows.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kDialog[] = "int_dialog_cross_save";
constexpr char kText[] = "txt_int_dialog_cross_save_mid_description";
constexpr char kGoOn[] = "btn_int_dialog_cross_save_bot_buttons_1";
constexpr char kStay[] = "btn_int_dialog_cross_save_bot_buttons_2";
constexpr char kClose[] = "btn_int_dialog_cross_save_bot_close";

class CrossSaveDialogTest : public GameTest {
 protected:
  void Report(const Value& login) {
    Send("Event_Social_FacebookLogin", login);
    player.Wait(0.5);
  }
  // Gathers the flag of each answer sent so far in the test, in the order of sending.
  std::vector<bool> Answers() const {
    std::vector<bool> answers;
    for (const Value& answer : Sent("Event_Social_FacebookUseSave"))
      answers.push_back(answer["needUseFacebookSave"].Flag());
    return answers;
  }
};

TEST_F(CrossSaveDialogTest, TellsTheAccountsNameAndLevelAndSendsTheChoice) {
  StartFreePlay();
  struct Case {
    Value login;
    const char* name_and_level;
    const char* button;
  };
  // The login counts levels from zero: 22 is shown as 23, and a missing level reads as level 1. A
  // missing name becomes Player, while markup and a name like str_ok appear letter for letter.
  const Case cases[] = {
      {Record{{"isPossibleUseSaveFromFacebook", true}, {"name", "<b>Mira</b>"}, {"level", 22}},
       "<b>Mira</b>, at level 23.", kGoOn},
      {Record{{"isPossibleUseSaveFromFacebook", true}, {"level", 0}}, "Player, at level 1.", kStay},
      {Record{{"isPossibleUseSaveFromFacebook", true}, {"name", "str_ok"}}, "str_ok, at level 1.", kClose},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name_and_level);
    Report(test.login);
    ASSERT_TRUE(WaitForWindow(kDialog));
    EXPECT_THAT(TextOf(kText), testing::HasSubstr(test.name_and_level));
    EXPECT_EQ(Find(kDialog).z(), Service<Windows>().GetCountWindowShown() + 11) << "over windows opened after it";
    player.Tap(test.button);
    player.Wait(0.5);
    EXPECT_EQ(TopWindow(), "");
  }
  EXPECT_THAT(Answers(), ElementsAre(true, false)) << "the close sends nothing";
}

TEST_F(CrossSaveDialogTest, ALoginWithNoSaveToTakeOverShowsNothing) {
  StartFreePlay();
  for (const Value& login : {Value(), Value(Record{}), Value(Record{{"isPossibleUseSaveFromFacebook", false}})}) {
    Report(login);
    EXPECT_EQ(TopWindow(), "");
  }
}

TEST_F(CrossSaveDialogTest, ItListensOnlyIfTheFeatureWasOnWhenTheLevelBegan) {
  // The feature is off during the start and on before the login, so a dialog here would mean that
  // it is read at login time.
  BeforeStart([this] { engine().packets().SetFeature("dialog_cross_save", false); });
  StartFreePlay();
  engine().packets().SetFeature("dialog_cross_save", true);
  Report(Record{{"isPossibleUseSaveFromFacebook", true}});
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(CrossSaveDialogTest, ALongDescriptionScrolls) {
  StartFreePlay();
  // The 400 letters make the text too tall for its area. It opens at its top, where the up arrow
  // takes no tap, and scrolling down moves it to a smaller y.
  Report(Record{{"isPossibleUseSaveFromFacebook", true}, {"name", std::string(400, 'W') + " the Patient"}});
  ASSERT_TRUE(WaitForWindow(kDialog));
  constexpr char kDown[] = "obj_int_dialog_cross_save_mid_description_down_arrow";
  EXPECT_FALSE(player.CanTap("obj_int_dialog_cross_save_mid_description_up_arrow"));
  const double top = Find(kText).ScreenPosition().y;
  player.Tap(kDown);
  player.Wait(0.5);
  EXPECT_LT(Find(kText).ScreenPosition().y, top);
}

// A profile deleted here leaves its journey with the account, which offers it at the next login.
TEST_F(CrossSaveDialogTest, TheAccountKeepsItsSaveAndGivesItBackAfterTheProfileWasDeleted) {
  StartFreePlay();
  GiveItem("coin", 4321);
  Send("Request_Social_LoginFacebook");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "") << "the account had no save of its own";

  game().core().qm().Get<QmUser>().DeleteAccount();
  Quit();
  StartGame();
  // Shows that the new profile lacks the coins, so the 4321 found later must come from the
  // account's save.
  EXPECT_NE(CountOf("coin"), 4321);
  Send("Request_Social_LoginFacebook");
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_THAT(TextOf(kText), testing::HasSubstr("Seeker, at level 1."));
  player.Tap(kGoOn);
  ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "rm_intro"; }));
  PlayThroughLoading();
  EXPECT_EQ(CountOf("coin"), 4321);

  Send("Request_Social_LoginFacebook");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "") << "the save in hand is the account's now";
}

class CrossSaveOnPhoneTest : public CrossSaveDialogTest {};

TEST_F(CrossSaveOnPhoneTest, TheBackKeyClosesItAsItsCloseButtonDoes) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  Report(Record{{"isPossibleUseSaveFromFacebook", true}});
  ASSERT_TRUE(WaitForWindow(kDialog));
  player.PressBack();
  player.Wait(1);
  // The dialog has to use up the key press: the window closes, the game is not asked to quit, and
  // no answer goes out.
  EXPECT_FALSE(game().IsQuitRequested());
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(Sent("Event_Social_FacebookUseSave").empty());
}

}  // namespace
}  // namespace curio::test
