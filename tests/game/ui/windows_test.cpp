/*
 * Checks how windows open, cover each other and close, and how the queue lets them out one by one.
 * Windows here are mostly plain objects created on the spot, whose show action writes a note, so
 * the log gives the order in which they came up. Open and Close wait for the zoom to end, while
 * tests that look into the middle of one call the window service directly. Closing a queued window
 * normally brings the next, which is why many tests queue several and then only close.
 */
#include "game/ports/overlays.h"
#include "game/runtime/event_bus.h"
#include "game/ui/dialog_window.h"
#include "game/ui/ui_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kConfirmation = "wnd_int_dialog_common_confirmation";
constexpr const char* kInformation = "wnd_int_dialog_common_information";
constexpr const char* kBack = "spr_int_window_blackback";

class WindowsTest : public UiTest {
 protected:
  // Every test starts with the bare level running and no window shown.
  void SetUp() override { Launch(); }

  // Creates the window's object and returns its show and hide actions, in that order. Without a
  // note of its own, a window logs its name. Some tests call this repeatedly with one name, so
  // creating an existing object must do no harm.
  WindowTriggers Triggers(const std::string& window, const std::string& note = {}) {
    scene().Create(Kind::kPlain, window);
    return {Note(note.empty() ? window : note), [this, window] { windows().WindowHide(window); }};
  }
  void Open(const std::string& window) {
    windows().WindowShow(window, Triggers(window));
    player.Wait(kSettle);
  }
  void Close(const std::string& window) {
    windows().WindowHide(window);
    player.Wait(kSettle);
  }
  void Queue(const std::string& window, const std::string& note = {}) {
    queue().AddWindowToQueue(window, Triggers(window, note));
  }
  // Boxes are queued under one shared name, with the window they really use as the last argument.
  // The queue therefore reports "int_dialog_common" as current, whichever box is up.
  void QueueBox(const std::string& window, const std::string& note) {
    queue().AddWindowToQueue("int_dialog_common", Triggers(window, note), window);
  }
};

TEST_F(WindowsTest, AWindowZoomsInAndBackAndTellsOfEachStepInOrder) {
  for (const char* event : {"interface:window_showed", "interface:window_closed", "interface:window_queue_released"}) {
    bus().AddSubscriber(event, Note(event));
  }
  // This is a reference to a growing list, so it can be taken before the events come.
  const auto& released = Watch("interface:windows_released");
  windows().WindowShow("a", Triggers("a"), Vec2{100, 50});
  // The zoom starts at the given point with input off, and ends at the middle of the screen with
  // input on.
  EXPECT_EQ(Find("a").position(), (Vec2{100, 50}));
  EXPECT_FALSE(Find("a").input());
  player.Wait(kSettle);
  EXPECT_EQ(Find("a").position(), (Vec2{512, 384}));
  EXPECT_TRUE(Find("a").input());
  EXPECT_EQ(Find(kBack).alpha(), 0.75);

  windows().WindowHide("a", Note("end"));
  player.Wait(0.28);
  // After 0.28 s the window is nearly back at the x of 100 from which it came.
  EXPECT_LT(Find("a").x(), 150);
  player.Wait(kSettle);
  // The window's own end action runs first, then the queue is released, and only then is the
  // closing told.
  EXPECT_THAT(log, ElementsAre("a", "interface:window_showed", "end", "interface:window_queue_released",
                               "interface:window_closed"));
  EXPECT_FALSE(Find("a").IsOnScreen());
  EXPECT_FALSE(Find(kBack).IsOnScreen());
  EXPECT_EQ(released.size(), 1);
}

TEST_F(WindowsTest, ACoveredWindowIsShadedUnlessItIsAConfirmation) {
  Open("a");
  Open(kConfirmation);
  Open("b");
  EXPECT_EQ(Find("a").color(), Color::Grey(0.5));
  EXPECT_FALSE(Find("a").input());
  EXPECT_EQ(Find(kConfirmation).color(), Color());
  EXPECT_TRUE(Find(kConfirmation).input());
  EXPECT_EQ(Find(kConfirmation).z(), 17);
  EXPECT_EQ(Find("b").z(), 3);

  // The confirmation closes from beneath "b" in the stack's order of opening, and "b" stays the
  // top window.
  Close(kConfirmation);
  EXPECT_EQ(TopWindow(), "b");
  windows().WindowHide("b");
  // Hiding "b" does not free "a" at once; it gets its input back when the zoom has ended.
  EXPECT_FALSE(Find("a").input());
  player.Wait(kSettle);
  EXPECT_TRUE(Find("a").input());
  EXPECT_EQ(Find("a").color(), Color());
}

TEST_F(WindowsTest, InterruptedZoomsDropTheirEnds) {
  const auto& showed = Watch("interface:window_showed");
  const auto& closed = Watch("interface:window_closed");
  const auto& released = Watch("interface:windows_released");
  windows().WindowShow("a", Triggers("a"));
  player.Wait(0.1);
  windows().WindowHide("a");
  player.Wait(0.1);
  Open("a");
  // The first show is cut off at 0.1 s and the hide at 0.2 s. Only the last show runs to its end,
  // so there is one event for showing and none for closing.
  EXPECT_EQ(showed.size(), 1);
  EXPECT_THAT(closed, IsEmpty());
  EXPECT_THAT(released, IsEmpty());
  EXPECT_TRUE(IsShown("a"));
}

TEST_F(WindowsTest, ASecondShowOnlyClosesTheKeyboardAndStrayHidesAreHarmless) {
  Open("a");
  // Set after the first opening, so only what the second one does to the keyboard is logged.
  Int<OverlayOperations>().KeyboardHide = [this](bool, bool forced) { log.emplace_back(forced ? "forced" : "soft"); };
  Open("a");
  // The second show does not run the show action again, or "a" would be there twice.
  EXPECT_THAT(log, ElementsAre("a", "forced"));
  Close("never_shown");
  EXPECT_EQ(TopWindow(), "a");
  Close("a");
  Close("a");
  EXPECT_FALSE(Find(kBack).IsOnScreen());
}

TEST_F(WindowsTest, OnlyAWindowWithAHideActionClosesOnThePlayersBehalf) {
  EXPECT_FALSE(windows().HideWindowShown());
  windows().WindowShow("int_dialog_kit", {});
  Open("a");
  EXPECT_TRUE(windows().HideWindowShown());
  // The window left over was shown without a hide action, so it stays and the answer is false.
  EXPECT_FALSE(windows().HideWindowShown());
  EXPECT_EQ(TopWindow(), "int_dialog_kit");
}

TEST_F(WindowsTest, ADialogThatClosesItselfWhileFillingIsNeverSeenAndFreesTheQueue) {
  scene().Create(Kind::kPlain, "a");
  // The show action hides its own window, so the close arrives while the opening is still under
  // way. The queue must still move on to "b".
  queue().AddWindowToQueue("a", {[this] { windows().WindowHide("a"); }});
  Queue("b");
  player.Wait(0.1);
  EXPECT_FALSE(IsShown("a"));
  EXPECT_TRUE(WaitForWindow("b"));
  EXPECT_FALSE(Find("a").IsOnScreen());
}

TEST_F(WindowsTest, TheQueueGoesByPriorityAndUnfreezingAloneLetsNothingOut) {
  // Freezing lets all four gather first; otherwise the first to arrive would come out at once,
  // whatever its priority.
  queue().FreezeWindowQueue(true);
  Queue("int_dialog_sales");
  Queue("int_dialog_levelup", "level 2");
  Queue("int_dialog_achievement");
  Queue("int_dialog_levelup", "level 3");
  queue().FreezeWindowQueue(false);
  player.Wait(kSettle);
  EXPECT_THAT(log, IsEmpty());
  queue().ShowWindowFromQueue();
  CloseAllWindows();
  // Level-ups go before the achievement and sales last, though sales came first. The two level-ups
  // keep their order of arrival.
  EXPECT_THAT(log, ElementsAre("level 2", "level 3", "int_dialog_achievement", "int_dialog_sales"));
  EXPECT_TRUE(queue().IsWindowQueueReleased());
}

TEST_F(WindowsTest, ALevelUpQueuedWhileOneComesOutStillGoesFirst) {
  Queue("a");
  Queue("b");
  WindowTriggers triggers = Triggers("int_dialog_levelup");
  // This replaces the noting action, so the first level-up leaves no line. It queues the second
  // while it is itself being brought out, and that one still passes "b".
  triggers.trigger_show = [this] { Queue("int_dialog_levelup", "second level"); };
  queue().AddWindowToQueue("int_dialog_levelup", triggers);
  CloseAllWindows();
  EXPECT_THAT(log, ElementsAre("a", "second level", "b"));
}

TEST_F(WindowsTest, OnlyItsOwnCloseStepsPastAQueuedDialog) {
  Queue("a");
  Queue("b");
  Open("direct");
  Close("direct");
  // The window opened directly is not the queue's current one, so its closing does not count as
  // the end of "a".
  EXPECT_EQ(queue().GetCurrentWindowName(), "a");

  for (const char* room : {"ho_x", "int_x"}) {
    EnterRoom(room);
    Close("a");
    EXPECT_EQ(TopWindow(), "");
  }
  EnterRoom("rm_x");
  // "b" was kept in the queue through the other rooms, and an explicit request in this one brings
  // it out.
  queue().ShowWindowFromQueue();
  EXPECT_EQ(TopWindow(), "b");
}

TEST_F(WindowsTest, AQueuedBoxDoesNotHoldTheQueueButWaitsForItsOwnWindow) {
  Open(kInformation);
  const auto& released = Watch("interface:window_queue_released");
  QueueBox(kInformation, "second notice");
  QueueBox(kInformation, "third notice");
  Queue("a");
  // Both further notices need the window that is already open, so they wait for it.
  EXPECT_THAT(log, ElementsAre(kInformation));
  Close(kInformation);
  EXPECT_EQ(queue().GetCurrentWindowName(), "int_dialog_common");
  Close(kInformation);
  queue().ShowWindowFromQueue();
  EXPECT_THAT(log, ElementsAre(kInformation, "second notice", "third notice", "a"));
  // The two are the third notice and "a": an open box does not keep the next dialog from coming
  // out.
  EXPECT_EQ(windows().GetCountWindowShown(), 2);
  EXPECT_THAT(released, IsEmpty());
}

TEST_F(WindowsTest, AClosedBoxIsForgottenWhileTheNextWaitsForItsWindow) {
  QueueBox(kInformation, "notice");
  Open(kConfirmation);
  QueueBox(kConfirmation, "second question");
  Close(kInformation);
  // The closed notice is no longer current, and the next box cannot come out while its window is
  // in use, so there is no current name.
  EXPECT_EQ(queue().GetCurrentWindowName(), "");
  Close(kConfirmation);
  EXPECT_THAT(log, ElementsAre("notice", kConfirmation, "second question"));
}

TEST_F(WindowsTest, ADialogClosesByEitherButtonOrTheBackKeyAndScalesToAPhone) {
  UseDevice("android", Size{2048, 1152});
  // SetUp has already launched on the default device, so the game is launched again for this one.
  Launch();
  DialogWindow dialog(context(), "int_dialog_sample");
  dialog.Init();
  for (const Action& close :
       {Action([&] { player.Tap("btn_int_dialog_sample_bot_close"); }),
        Action([&] { player.Tap("btn_int_dialog_sample_top_exit"); }), Action([&] { player.PressBack(); })}) {
    dialog.QueueOrShow({});
    ASSERT_TRUE(WaitForWindow("int_dialog_sample"));
    EXPECT_EQ(dialog.root().position(), (Vec2{1024, 576}));
    // The layout is 768 high, as its middle at 384 shows, and 1152 / 768 gives 1.5.
    EXPECT_EQ(dialog.root().scale().x, 1.5);
    close();
    // The dialog counts as closed right away, while its zoom still runs; the wait below lets that
    // end before the next round.
    EXPECT_FALSE(dialog.IsOpen());
    player.Wait(kSettle);
  }
}

}  // namespace
}  // namespace curio::test
