/*
 * Drives the notification dialog through SocialOperations and checks what it shows, what its
 * buttons do and what it reports when it closes. The fixture starts free play and watches the
 * delete requests on the event bus, so a test sends a message, closes the window and then reads
 * which subjects were reported. Further tests cover the queue of waiting messages, the scrolling
 * of long texts, the wait for the guide, and the back key on a phone.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/strings.h"
#include "game/ports/quests.h"
#include "game/ports/social.h"
#include "game/runtime/event_bus.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kDialog[] = "int_dialog_notification";
constexpr char kClose[] = "btn_int_dialog_notification_bot_close";
constexpr char kFirst[] = "btn_int_dialog_notification_bot_buttons_1";
constexpr char kSecond[] = "btn_int_dialog_notification_bot_buttons_2";
constexpr char kCell[] = "int_dialog_notification_mid_reward_items_";

class NotificationDialogTest : public GameTest {
 protected:
  void SetUp() override {
    StartFreePlay();
    // Watch hands back a list that grows as events arrive. The pointer keeps to that live list, so
    // it can be read after any close without watching again.
    deleted = &Watch("notificationgame:request_del_message");
  }

  void Notify(const Value& message) {
    Int<SocialOperations>().DialogNotificationShow(message);
    ASSERT_TRUE(WaitForWindow(kDialog));
  }
  void Close(std::string_view button = kClose) {
    ASSERT_TRUE(player.Tap(button));
    player.Wait(0.5);
  }
  // Gives the subjects in the order in which the delete requests came, repeats included.
  std::vector<std::string> Deleted() {
    std::vector<std::string> subjects;
    for (const Value& message : *deleted) subjects.push_back(message["subject"].Text());
    return subjects;
  }

  const std::vector<Value>* deleted = nullptr;
};

TEST_F(NotificationDialogTest, ShowsTheTextsTheItemsAndTheButtonsThatRunTheSendersAction) {
  int triggered = 0;
  // The wand has no count and the coin has one, to tell the two item labels apart. The third
  // button is one more than the dialog has room for.
  Notify(Record{
      {"subject", "prize"},
      {"header", "Prize for the week"},
      {"description", "Well searched, <b>friend</b>!"},
      {"items", List{Record{{"name", "wand"}}, Record{{"name", "coin"}, {"count", 3}}}},
      {"buttons", List{Record{{"name", "Later"}, {"type", "TB_Close"}},
                       Record{{"name", "Take it"}, {"type", "TB_Run"}, {"trigger", Action([&] { ++triggered; })}},
                       Record{{"name", "Never shown"}}}}});
  EXPECT_EQ(TextOf("txt_int_dialog_notification_top_header"), "Prize for the week");
  EXPECT_TRUE(IsShown("obj_int_dialog_notification_mid_reward"));
  // A missing count leaves the label empty; it is not shown as 1.
  EXPECT_EQ(TextOf(Concat("txt_", kCell, "wand_count")), "");
  EXPECT_EQ(TextOf(Concat("txt_", kCell, "coin_count")), "3");
  EXPECT_EQ(TextOf("txt_int_dialog_notification_bot_buttons_2"), "Take it");
  EXPECT_LT(Find(kFirst).ScreenPosition().x, Find(kSecond).ScreenPosition().x);

  // Looking at an item opens its window and then returns to the notification. That must not count
  // as a press of a button, so the trigger has not run yet.
  player.Tap(Concat("obj_", kCell, "wand"));
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  player.Tap("btn_int_dialog_item_top_exit");
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(triggered, 0);
  // The second button runs the trigger once, closes the window and has the message deleted, all
  // from one tap.
  Close(kSecond);
  EXPECT_EQ(triggered, 1);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_THAT(Deleted(), ElementsAre("prize"));
}

TEST_F(NotificationDialogTest, WithoutItemsOrButtonsItHasOneButtonThatOnlyCloses) {
  // A missing list and an empty one must give the same dialog. Each round closes its own message,
  // which makes two reports of "plain" at the end.
  for (const Value& buttons : {Value(), Value(List{})}) {
    Notify(Record{{"subject", "plain"}, {"buttons", buttons}});
    EXPECT_FALSE(IsShown("obj_int_dialog_notification_mid_reward"));
    EXPECT_FALSE(IsShown(kSecond));
    EXPECT_EQ(TextOf("txt_int_dialog_notification_bot_buttons_1"), "OK");
    // A lone button stands in the middle of the dialog, not in the left place it has as one of
    // two.
    EXPECT_NEAR(Find(kFirst).ScreenPosition().x, Find(kDialog).ScreenPosition().x, 1);
    Close(kFirst);
    EXPECT_EQ(TopWindow(), "");
  }
  EXPECT_THAT(Deleted(), ElementsAre("plain", "plain"));
}

TEST_F(NotificationDialogTest, AButtonOpensAFullScreenOrAMapRoomAndElseOnlyCloses) {
  struct Case {
    const char* target;
    const char* room;
  };
  // The order matters: "close" is no room, so the player stays in rm_intersection, where free play
  // began. After the second case the player is in rm_castlegate, and the first expectation would
  // no longer hold.
  for (const Case& test : {Case{"close", "rm_intersection"}, Case{"rm_castlegate", "rm_castlegate"},
                           Case{"int_laboratory", "int_laboratory"}}) {
    SCOPED_TRACE(test.target);
    Notify(Record{{"buttons", List{Record{{"name", "Go"}, {"type", "TB_OpenLocation"}, {"target", test.target}}}}});
    Close(kFirst);
    EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == test.room; }));
    EXPECT_EQ(TopWindow(), "");
  }
  // These messages have no subject, yet each close is still reported.
  EXPECT_EQ(deleted->size(), 3u);
}

// Two that wait in the queue come out one after the other, and each close deletes the one it showed from the model.
TEST_F(NotificationDialogTest, EachCloseReportsTheNotificationThatItShowed) {
  const Value first = Record{{"subject", "first"}, {"header", "First"}};
  const Value second = Record{{"subject", "second"}, {"header", "Second"}};
  const auto& counts = Watch("notificationgame:change_count_messages");
  const auto& opened = Watch("notificationgame:event_show_message");
  // Both messages are added to the model and queued before the first window is awaited, so the
  // count goes from 2 to 1 to 0 as they are closed.
  for (const Value& message : {first, second}) {
    bus().CallInstantEventHandler("notificationgame:request_add_message", message);
    Int<SocialOperations>().DialogNotificationShow(message);
  }

  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_notification_top_header"), "First");
  Close();
  EXPECT_EQ(counts.back()["messages_count"], 1);
  bus().CallInstantEventHandler("notificationgame:request_open_message");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.back()["subject"], "second") << "the one still to be read is left";

  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_notification_top_header"), "Second");
  Close();
  EXPECT_EQ(counts.back()["messages_count"], 0);
}

TEST_F(NotificationDialogTest, ALongDescriptionScrollsLineByLine) {
  constexpr char kBack[] = "obj_int_dialog_notification_mid_description_down_arrow";
  constexpr char kForward[] = "obj_int_dialog_notification_mid_description_up_arrow";
  constexpr char kText[] = "txt_int_dialog_notification_mid_description";
  Notify(Record{{"description", "1\n2\n3\n4\n5\n6\n7\n8\n9"}});
  // At the top of the text there is nothing to go back to, so the back arrow is dimmed to half and
  // takes no taps.
  EXPECT_FALSE(player.CanTap(kBack));
  EXPECT_DOUBLE_EQ(Find(kBack).alpha(), 0.5);
  const double top = Find(kText).ScreenPosition().y;
  player.Tap(kForward);
  player.Wait(0.5);
  // Screen y grows downwards, so a smaller y means that the text moved up and later lines came
  // into view.
  EXPECT_LT(Find(kText).ScreenPosition().y, top);
  EXPECT_TRUE(player.CanTap(kBack));

  Close();
  // The short text comes after a long one on purpose: the arrows must go, and the text must hang
  // directly under the description object, with nothing left of the scrolling layout.
  Notify(Record{{"description", "short"}});
  EXPECT_FALSE(IsShown(kForward));
  EXPECT_EQ(Find(kText).Parent().name(), "obj_int_dialog_notification_mid_description");
}

// However far it is moved, the window of a long text holds whole lines only, down to the last one.
TEST_F(NotificationDialogTest, ALongDescriptionShowsWholeLinesAtEveryStep) {
  constexpr char kForward[] = "obj_int_dialog_notification_mid_description_up_arrow";
  constexpr char kText[] = "txt_int_dialog_notification_mid_description";
  Notify(Record{{"description", "1\n2\n3\n4\n5\n6\n7\n8\n9"}});
  const Object list = Find("scc_int_dialog_notification_mid_description");
  const Object text = Find(kText);
  const double step = text.LineStep();
  // The check below divides by the step, so a step of zero has to end the test here.
  ASSERT_GT(step, 0);
  const Rect window = *list.ScreenBounds();
  // The edges of the window are turned from screen into list coordinates, the space in which the
  // text's position is read, so that the differences can be compared with the line step.
  const double top = list.FromScreen({window.x, window.y}).y;
  const double bottom = list.FromScreen({window.x, window.Bottom()}).y;
  // True when a length is a whole number of lines, give or take a thousandth. With a step of 20, a
  // length of 60 gives 3 and passes, while 50 gives 2.5 and fails.
  const auto whole = [step](double length) { return std::abs(length / step - std::round(length / step)) < 1e-3; };
  EXPECT_TRUE(whole(bottom - top)) << "a window of " << bottom - top << " for lines " << step << " apart";
  int steps = 0;
  // The arrow going dead ends the loop; the limit of 20 ends it if that never happens. The check
  // that steps is above zero then proves that the text scrolled at all.
  for (; player.CanTap(kForward) && steps < 20; ++steps) {
    EXPECT_TRUE(whole(top - text.PositionIn(list).y)) << "after " << steps << " steps";
    player.Tap(kForward);
    player.Wait(0.5);
  }
  EXPECT_GT(steps, 0);
  EXPECT_TRUE(whole(top - text.PositionIn(list).y)) << "at the end";
  // After the last step the end of the text may not lie below the window, or its last line would
  // be cut.
  EXPECT_LE(text.PositionIn(list).y + text.DrawnHeight(), bottom + 1e-6);
}

TEST_F(NotificationDialogTest, WaitsForTheRavenToFinish) {
  QuestOperations& quests = Int<QuestOperations>();
  quests.GuideShow("str_rm_castlegate", {}, false, "", {});
  // The guide must be up before the notification is asked for, or there would be nothing for it to
  // wait for.
  ASSERT_TRUE(player.WaitUntil([&] { return quests.IsGuideShow(); }));
  Int<SocialOperations>().DialogNotificationShow(Record{{"header", "News"}});
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
  player.TapWhenReady("obj_int_guide_background");
  EXPECT_TRUE(WaitForWindow(kDialog));
}

class NotificationOnPhoneTest : public NotificationDialogTest {
 protected:
  void SetUp() override {
    // The device is set before the base SetUp, because that one starts the game.
    UseDevice("android", Size{2340, 1080});
    NotificationDialogTest::SetUp();
  }
};

TEST_F(NotificationOnPhoneTest, TheBackKeyClosesItAsItsCloseButtonDoes) {
  Notify(Record{{"header", "News"}});
  player.PressBack();
  player.Wait(1);
  // The key is used up by the dialog: it closes the window and reports one deletion, and does not
  // go on to ask for the game to quit.
  EXPECT_FALSE(game().IsQuitRequested());
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(deleted->size(), 1u);
}

}  // namespace
}  // namespace curio::test
