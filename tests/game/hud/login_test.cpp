/*
 * Checks logging in and out through the widgets and through the invite button, and the waiting
 * guard that is up meanwhile. ShowWidget hangs a widget under a parent of its own and counts its
 * callbacks in two counters that a test's widgets share. A test either lets the login be answered
 * by itself or swallows the next request with LeaveNextLoginUnanswered and later sends the
 * synchronized event by hand, as a late answer.
 */
#include "engine/documents/db_query.h"
#include "engine/scene/scene.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

constexpr const char* kInfoBox = "wnd_int_dialog_common_information";
constexpr const char* kBoxButton = "btn_int_dialog_common_information_mid_fb_door";
constexpr const char* kStopped = "Event_Social_FacebookLoggingStopped";

class LoginTest : public WithHud<GameTest> {
 protected:
  using Mode = FacebookWidgetParams::Mode;

  // The host's name runs through the names of the parts: "a" gives the parent "obj_a", the button
  // "btn_a_fb_door" and the text "txt_a_fb".
  void ShowWidget(const std::string& host, Mode mode, double y) {
    Scene& scene = engine().scene();
    FacebookWidgetParams params;
    params.mode = mode;
    params.parent = scene.Create(Kind::kPlain, "obj_" + host, scene.interface_layer()).SetPosition(512, y).name();
    params.connect = [this] { ++connects; };
    params.disconnect = [this] { ++disconnects; };
    hud().ButtonFacebookShow(params);
  }
  // The button stands beyond the screen's edge.
  void TapInvite() { Service<Taps>().GetTapTrigger("btn_int_button_invite_friend_facebook")(); }
  void LeaveNextLoginUnanswered() { AnswerOnce("Request_Social_LoginFacebook", Record{}); }
  bool IsWaiting() const { return Service<Cmn>().waiting().IsShown(); }

  int connects = 0;
  int disconnects = 0;
};

TEST_F(LoginTest, AllWidgetsFollowALoginAndALogout) {
  StartFreePlay();
  ShowWidget("a", Mode::kButton, 300);
  ShowWidget("b", Mode::kText, 400);
  TapAndWait("btn_b_fb_door");
  // One tap logs in, but both widgets hear of it, so the shared counter rises by two. The logout
  // below adds only one.
  EXPECT_EQ(connects, 2);
  EXPECT_EQ(TextOf("txt_a_fb"), "Log out");
  EXPECT_FALSE(IsShown("obj_b_fb"));
  EXPECT_EQ(TextOf("txt_b_fb_connected"), "Logged in as Seeker");

  TapAndWait("btn_a_fb_door");
  EXPECT_EQ(disconnects, 1);
  EXPECT_TRUE(player.CanTap("btn_b_fb_door"));
  EXPECT_TRUE(Sent(kStopped).empty());

  // The widget of b goes with its parent, without a hide. The hide of a's widget removes the parts
  // but leaves the parent, which the caller made.
  Find("obj_b").Delete();
  hud().ButtonFacebookHide("obj_a");
  EXPECT_TRUE(Find("obj_a").Children().empty());
}

TEST_F(LoginTest, TheGuardGivesUpAfterTenSecondsButALateAnswerStillCounts) {
  StartFreePlay();
  ShowWidget("a", Mode::kButton, 300);
  LeaveNextLoginUnanswered();
  player.Tap("btn_a_fb_door");
  // After 9 seconds the guard still holds; after 11 it has let go, reported the stop once and
  // freed the button.
  player.Wait(9);
  EXPECT_TRUE(IsWaiting());
  player.Wait(2);
  EXPECT_EQ(Sent(kStopped).size(), 1u);
  EXPECT_TRUE(player.CanTap("btn_a_fb_door"));
  Send("Event_Social_FacebookSynchronized", Record{{"result", true}});
  EXPECT_EQ(connects, 1);
}

TEST_F(LoginTest, ALoginFromTheInviteBoxLeavesNothingOnTheScreen) {
  StartFreePlay();
  int invites = 0;
  Int<SocialOperations>().DialogInviteFriendFacebookShow = [&] { ++invites; };
  TapInvite();
  TapAndWait(kBoxButton);
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(Find(kBoxButton).Exists());
  EXPECT_TRUE(Sent(kStopped).empty());
  TapInvite();
  EXPECT_EQ(invites, 1);
}

TEST_F(LoginTest, AFailedLoginReplacesTheInviteBoxEvenIfTheWidgetListenedFirst) {
  StartFreePlay();
  ShowWidget("a", Mode::kText, 300);
  LeaveNextLoginUnanswered();
  player.Tap("btn_a_fb_door");
  // Eleven seconds pass the guard's ten, so the first login has run out before the invite box asks
  // for its own.
  player.Wait(11);
  Find("obj_a").Delete();

  TapInvite();
  LeaveNextLoginUnanswered();
  TapAndWait(kBoxButton);
  Send("Event_Social_FacebookSynchronized", Record{{"result", false}});
  player.Wait(1);
  EXPECT_FALSE(IsWaiting());
  // The invite box and the failure notice use the same information window, so its name alone would
  // not tell them apart. The missing login button does.
  EXPECT_FALSE(Find(kBoxButton).Exists());
  ASSERT_EQ(TopWindow(), kInfoBox);
  TapAndWait("btn_int_dialog_common_information_bot_close");
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(Service<WindowQueue>().IsWindowQueueReleased());
}

TEST_F(LoginTest, TheInviteButtonIsOfferedUntilTheLastReward) {
  // With a single reward in the list, stage 1 is already the last.
  content.Replace("invite_friends_reward", List{Record{{"name", "first"}, {"count", 1}}});
  StartAtLevel(0, {"facebook"});
  const Object root = Find("int_button_invite_friend_facebook");
  EXPECT_TRUE(root.visible());
  Query(DbQuery::UpdateAll("player/facebook_invites", Record{{"stage", 1}}));
  hud().ButtonInviteFriendFacebookUpdate();
  // An explicit show must not bring the button back once the rewards are used up.
  hud().ButtonInviteFriendFacebookShow();
  player.Wait(kAfterSlide);
  EXPECT_FALSE(root.visible());
}

}  // namespace

}  // namespace curio::test
