/*
 * Checks the tournament's information dialog with a long text and then a short one, and the way a
 * game notice takes from the event bus to the notification dialog. SetUp starts the game with a
 * tournament running, and the tests then open the dialogs by a call or an event, without going
 * through the hall.
 */
#include "game/events/tourney_fixture.h"
#include "game/runtime/event_bus.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_tourney_info";
constexpr char kText[] = "txt_int_dialog_tourney_info_mid_description";

class TourneyInfoTest : public WithTournament<GameTest> {
 protected:
  void SetUp() override { StartTournament(0, 0); }
  EventOperations& events() const { return Int<EventOperations>(); }
  bool ArrowsShown() const { return Find("obj_int_dialog_tourney_info_mid_description_arrows").visible(); }
};

TEST_F(TourneyInfoTest, ALongNoticeScrollsByLinesAndAShortOneSitsInItsSectionAgain) {
  std::string story;
  // Twelve sentences of 63 characters make 756 without a line break, too much for the section, so
  // the arrows must appear.
  for (int line = 0; line < 12; ++line) story += "The heralds cry the rules of the tournament across the square. ";
  events().DialogTourneyInfoShow({"Rules", story});
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_EQ(TextOf("txt_int_dialog_tourney_info_top_header"), "Rules");
  EXPECT_TRUE(ArrowsShown());
  // A long text is moved under another parent to scroll. The short one below must find it back in
  // its section, at its own height.
  EXPECT_NE(Find(kText).Parent().name(), "obj_int_dialog_tourney_info_mid_description");
  EXPECT_EQ(TextOf("txt_int_dialog_tourney_info_bot_buttons_1"), "Close");
  EXPECT_FALSE(Find("btn_int_dialog_tourney_info_bot_buttons_2").visible());
  player.Tap("btn_int_dialog_tourney_info_bot_buttons_1");
  player.Wait(0.4);
  EXPECT_EQ(TopWindow(), "");

  events().DialogTourneyInfoShow({"Rules", "Short."});
  ASSERT_TRUE(WaitForWindow(kDialog));
  EXPECT_FALSE(ArrowsShown());
  EXPECT_EQ(Find(kText).Parent().name(), "obj_int_dialog_tourney_info_mid_description");
  EXPECT_EQ(Find(kText).y(), 25);
  player.Tap("btn_int_dialog_tourney_info_bot_close");
  player.Wait(0.4);
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(TourneyInfoTest, TheGamesNoticesReachTheNotificationDialogThroughIt) {
  // Only the event is raised; the header and the description travel in its record.
  bus().CallInstantEventHandler("notificationgame:event_show_message",
                                Record{{"header", "News"}, {"description", "The hall is open."}});
  EXPECT_TRUE(WaitForWindow("int_dialog_notification"));
  EXPECT_EQ(TextOf("txt_int_dialog_notification_top_header"), "News");
}

}  // namespace
}  // namespace curio::test
