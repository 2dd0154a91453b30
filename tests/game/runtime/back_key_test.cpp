/*
 * Presses the phone's back key in a running game and checks where the press ends up: a window, a
 * picker, the screen's exit, a quit request or nowhere. The fixture picks the Android device and
 * registers the box recorder in its constructor, so both are set before a test launches the game.
 * The tests then open windows or replace port functions, press, and read the top window and the
 * quit flag.
 */
#include "game/levels/application_test.h"
#include "game/levels/box_recorder.h"
#include "game/ports/quests.h"
#include "game/ports/screens.h"

namespace curio::test {
namespace {

class BackKeyTest : public ApplicationTest {
 protected:
  BackKeyTest() {
    UseDevice("android");
    setup.catalog.AddInterface<BoxRecorder>("int_dialog_common");
  }

  // The hide trigger closes this same window, so a press that reaches it shows in TopWindow(). It
  // holds its own copy of the name because it runs after this call has returned.
  void OpenWindow(const std::string& name) {
    engine().scene().Create(Kind::kPlain, name);
    Service<Windows>().WindowShow(name, {.trigger_hide = [this, name] { Service<Windows>().WindowHide(name); }});
  }
  void PressBack() {
    player.PressBack();
    player.Wait(0.5);
  }
};

TEST_F(BackKeyTest, DoesNothingInTheRoomsOfTheMenu) {
  LaunchIntoMenu();
  const std::vector<Value>& presses = Watch("interface:android_back_pressed");
  PressBack();
  EXPECT_EQ(presses.size(), 1u);
  EXPECT_FALSE(game().IsQuitRequested());
}

TEST_F(BackKeyTest, DoesNothingWhileTheGameLoads) {
  LaunchIntoMenu();
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom().empty(); }, 90));
  PressBack();
  PlayThroughLoading();
  EXPECT_EQ(CurrentRoom(), "rm_intro1");
  EXPECT_FALSE(game().IsQuitRequested());
}

// The second press comes straight after WaitingHide(), while the overlay still fades, and is lost
// like the first. The third closes wnd_note, and the fourth leaves the download on top.
TEST_F(BackKeyTest, ClosesTheTopWindowUnlessTheGameIsWaiting) {
  Launch();
  OpenWindow("int_dialog_content_download");
  OpenWindow("wnd_note");
  cmn().WaitingShow();
  PressBack();
  cmn().WaitingHide();
  PressBack();
  EXPECT_EQ(TopWindow(), "wnd_note");
  PressBack();
  PressBack();
  EXPECT_EQ(TopWindow(), "int_dialog_content_download");
  EXPECT_FALSE(game().IsQuitRequested());
}

TEST_F(BackKeyTest, QuitsOverAWindowThatCannotBeClosed) {
  Launch();
  engine().scene().Create(Kind::kPlain, "wnd_final");
  // Without a trigger_hide the key has nothing to close the window with, and the press becomes a
  // quit request.
  Service<Windows>().WindowShow("wnd_final", {});
  PressBack();
  EXPECT_TRUE(game().IsQuitRequested());
}

TEST_F(BackKeyTest, AStoryQuestOnOfferCannotBeDeclined) {
  Launch();
  std::string state = "QS_Available";
  // Captured by reference, so the later change of state reaches the port.
  Int<QuestOperations>().GetStateDialogQuest = [&] { return state; };
  OpenWindow("int_dialog_quest");
  PressBack();
  const BoxRecorder::Box box = context().modules().Find<BoxRecorder>("int_dialog_common")->Top();
  EXPECT_EQ(box.params.id_header, "str_int_dialog_common_information_top_header_questmandatory");
  box.params.trigger();
  EXPECT_EQ(TopWindow(), "int_dialog_quest");

  state = "GQS_Available";
  PressBack();
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(BackKeyTest, AScreenClosesItsPickerBeforeItIsLeft) {
  struct Screen : Module, ScreenModule {
    using Module::Module;
    void ExitTap() override { ++exits; }
    int exits = 0;
  };
  setup.catalog.Add<Screen>("screen", "int_player");
  Launch();
  context().modules().Load("screen", "int_player");
  engine().scene().Create(Kind::kPlain, "int_player", engine().scene().rooms_hub());
  cmn().rooms().GotoRoom("int_player");
  bool picker = true;
  Int<ScreenHooks>().PlayerAvatarShowed = [&] { return picker; };
  Int<ScreenHooks>().PlayerAvatarHide = [&] { picker = false; };
  player.Wait(0.5);

  PressBack();
  EXPECT_FALSE(picker);
  // A single exit after two presses shows that the picker used up the first one.
  PressBack();
  EXPECT_EQ(context().modules().Find<Screen>("int_player")->exits, 1);
}

}  // namespace
}  // namespace curio::test
