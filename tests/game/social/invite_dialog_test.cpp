/*
 * Plays the invite dialog by taps and reads back what is shown, what takes a tap and what the save
 * holds. The tests put friends or reward stages into the content before StartFreePlay and open the
 * dialog afterwards. Invitations go out either by ticking boxes and pressing the button, or
 * straight through Invite, which gives a test its progress before the dialog is first opened. The
 * last test empties the answers to the dialog's requests and watches the waiting sign.
 */
#include <gmock/gmock.h>

#include "engine/device.h"
#include "game/ports/hud.h"
#include "game/runtime/modules.h"
#include "game/social/invite/invite_dialog.h"
#include "game/social/invite_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kBar[] = "grd_int_dialog_invite_friend_facebook_award_bar";
// Hidden with no invitations and when their number stands exactly at a stage: with stages at 2, 5
// and 9 it is hidden at 5 and shown at 3.
constexpr char kAmount[] = "txt_int_dialog_invite_friend_facebook_award_bar_amount";

// StagePart("spr", "reward_done_stage_2").
std::string StagePart(std::string_view prefix, std::string_view part) {
  return Concat(prefix, "_int_dialog_invite_friend_facebook_award_", part);
}

class InviteDialogTest : public InviteTest {
 protected:
  // The counts are totals, not steps from one stage to the next: 5 invitations reach the first two
  // stages, 9 reach the last.
  void Stages() {
    content.Replace(
        "invite_friends_reward",
        List{Record{{"name", "a"}, {"count", 2}, {"reward_item", Record{{"name", "coin"}, {"count", 30}}}},
             Record{{"name", "b"}, {"count", 5}, {"reward_item", Record{{"name", "wand"}, {"count", 1}}}},
             Record{{"name", "c"}, {"count", 9}, {"reward_item", Record{{"name", "diamond"}, {"count", 4}}}}});
  }
  // Goes round the dialog, so no box has to be ticked and the invitations already count when the
  // dialog opens.
  void Invite(const List& ids) { Send("Request_Social_SendInvites", Record{{"friends", ids}}); }
  // The bar is cut to its length by its crop, so the crop's width is what grows. The bar must have
  // a crop when this is called.
  double BarLength() const { return Find(kBar).crop()->w; }
  std::string Background(int stage) const {
    return Find(StagePart("spr", Concat("reward_back_stage_", stage))).resource();
  }
  // The size tells a stage's state: 1.1 for the next one to reach, 0.9 for one already reached.
  double Scale(int stage) const { return Find(StagePart("obj", Concat("reward_stage_", stage))).scale().x; }
};

TEST_F(InviteDialogTest, ContactsFillPagesOfNineThatTheArrowsTurn) {
  UseFriends(10);
  StartFreePlay();
  Open();
  EXPECT_THAT(ShownFriends(10), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_EQ(TextOf(kPages), "Page 1 of 2");
  EXPECT_FALSE(player.CanTap(kPreviousPage));
  EXPECT_DOUBLE_EQ(Find(kPreviousPage).alpha(), 0.5);
  EXPECT_FALSE(player.CanTap(kInviteButton)) << "nobody chosen yet";

  player.Tap(kNextPage);
  player.Wait(0.5);
  EXPECT_THAT(ShownFriends(10), ElementsAre(10));
  // Ten friends on pages of nine leave one for the second page, where it stands alone.
  EXPECT_EQ(Find(Cell("f10")).position(), (Vec2{-200, -60}));
  EXPECT_EQ(TextOf(kPages), "Page 2 of 2");
  EXPECT_TRUE(player.CanTap(kPreviousPage));
  EXPECT_FALSE(player.CanTap(kNextPage));
}

TEST_F(InviteDialogTest, SelectAllTakesTheFirstFiftyAndAHandPickedFiftyFirstIsRefusedOnce) {
  UseFriends(120);
  StartFreePlay();
  Open();
  player.Tap(kMarkAll);
  EXPECT_EQ(Counter(), "Chosen: 50 of 50");
  EXPECT_EQ(TextOf("txt_int_dialog_invite_friend_facebook_mid_markall"), "Clear all");
  player.Tap(kNextPage);
  player.Wait(0.5);
  // f10 was on a page out of view when the button was tapped, so the marking is not limited to the
  // nine boxes in sight.
  EXPECT_TRUE(IsMarked("f10"));

  // Goes on from page two to page six, which holds friends 46 to 54 and with them f51, the first
  // one past the fifty marked.
  for (int page = 3; page <= 6; ++page) {
    player.Tap(kNextPage);
    player.Wait(0.5);
  }
  ASSERT_TRUE(player.CanTap(Box("f51")));
  player.Tap(Box("f51"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_FALSE(IsMarked("f51"));
  player.Tap("btn_int_dialog_common_information_bot_close");
  player.Wait(0.5);

  // The same button marks and clears. With its text at "Clear all" this tap empties the choice, on
  // the other pages too.
  player.Tap(kMarkAll);
  EXPECT_EQ(Counter(), "Chosen: 0 of 50");
  EXPECT_EQ(TextOf("txt_int_dialog_invite_friend_facebook_mid_markall"), "Select all");
  EXPECT_FALSE(player.CanTap(kInviteButton));
}

TEST_F(InviteDialogTest, SelectAllAddsToAHandPickedFew) {
  UseFriends(10);
  StartFreePlay();
  Open();
  for (const char* id : {"f1", "f4", "f9"}) player.Tap(Box(id));
  // The second tap on a box takes the mark off again, which leaves f1 and f9.
  player.Tap(Box("f4"));
  EXPECT_EQ(Counter(), "Chosen: 2 of 50");
  EXPECT_TRUE(player.CanTap(kInviteButton));
  player.Tap(kMarkAll);
  // The two picked by hand are not counted twice: ten friends give 10, not 12.
  EXPECT_EQ(Counter(), "Chosen: 10 of 50");
}

TEST_F(InviteDialogTest, SentInvitationsLeaveTheListAndMoveTheBarOn) {
  UseFriends(12);
  Stages();
  StartFreePlay();
  Open();
  // A bar without progress is 0.1 long, not 0, and the later lengths start from there.
  EXPECT_DOUBLE_EQ(BarLength(), 0.1);
  EXPECT_FALSE(IsShown(kAmount));
  EXPECT_DOUBLE_EQ(Scale(1), 1.1) << "the next stage";
  EXPECT_THAT(Background(2), testing::EndsWith("sub_item_cannot_give"));
  EXPECT_FALSE(player.CanTap(kClaim));

  for (const char* id : {"f2", "f3", "f5"}) player.Tap(Box(id));
  player.Tap(kInviteButton);
  EXPECT_TRUE(IsShown("obj_common_waiting"));
  player.Wait(1);
  EXPECT_FALSE(IsShown("obj_common_waiting"));
  EXPECT_EQ(Progress()["count"], 3);
  // Three of twelve are gone, so the nine left fill one page exactly and can be checked without
  // turning it.
  EXPECT_THAT(ShownFriends(12), ElementsAre(1, 4, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_EQ(Counter(), "Chosen: 0 of 50");
  // Each invitation adds a tenth of 630: 0.1 + 63 * 3 = 189.1. The amount stands 20 before the
  // bar's end, here at 169.1.
  EXPECT_DOUBLE_EQ(BarLength(), 0.1 + 630.0 / 10 * 3);
  EXPECT_EQ(TextOf(kAmount), "3");
  EXPECT_DOUBLE_EQ(Find(kAmount).x(), BarLength() - 20);
  EXPECT_DOUBLE_EQ(Scale(1), 0.9) << "done";
  EXPECT_DOUBLE_EQ(Scale(2), 1.1) << "next";
  EXPECT_TRUE(player.CanTap(kClaim));
}

TEST_F(InviteDialogTest, AClaimPaysEveryStageReachedOnceAndClosesTheDialog) {
  UseFriends(12);
  Stages();
  StartFreePlay();
  // Five invitations reach the stages at 2 and 5 but not the one at 9, so a single claim has two
  // stages to pay.
  Invite(List{"f1", "f2", "f3", "f4", "f5"});
  Open();
  EXPECT_FALSE(IsShown(kAmount)) << "exactly at a stage";
  EXPECT_TRUE(IsShown(StagePart("spr", "reward_done_stage_2")));
  const int coins = CountOf("coin");
  player.Tap(kClaim);
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(Progress()["stage"], 2);
  player.Wait(26);
  EXPECT_EQ(CountOf("coin"), coins + 30) << "dropped on the map, and picked up";

  Open();
  EXPECT_FALSE(player.CanTap(kClaim)) << "taken already";
  EXPECT_EQ(Sent("Request_Social_GetRewardsForInvites").size(), 1u);
}

TEST_F(InviteDialogTest, BeyondTheLastStageTheBarIsFull) {
  UseFriends(12);
  Stages();
  StartFreePlay();
  // Eleven is two past the last stage at 9. The bar stops at its full 630 and the amount at 630 -
  // 20 = 610.
  Invite(List{"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11"});
  Open();
  EXPECT_DOUBLE_EQ(BarLength(), 630);
  EXPECT_DOUBLE_EQ(Find(kAmount).x(), 610);
  EXPECT_FALSE(player.CanTap(StagePart("obj", "reward_stage_3"))) << "a stage reached takes no taps";
}

TEST_F(InviteDialogTest, TheRewardOfTheNextStageIsShownInTheItemDialog) {
  Stages();
  StartFreePlay();
  Open();
  // Without invitations the first stage is the next one, and its reward takes a tap; a stage
  // already reached does not.
  player.Tap(StagePart("obj", "reward_stage_1"));
  EXPECT_TRUE(WaitForWindow("int_dialog_item"));
}

TEST_F(InviteDialogTest, WithNobodyLeftTheListSaysSoAndNothingCanBeSent) {
  UseFriends(2);
  StartFreePlay();
  Invite(List{"f1", "f2"});
  Open();
  EXPECT_TRUE(IsShown("txt_int_dialog_invite_friend_facebook_contact_empty"));
  EXPECT_FALSE(player.CanTap(kMarkAll));
  EXPECT_FALSE(player.CanTap(kInviteButton));
  EXPECT_FALSE(IsShown(kNextPage));
  player.Tap("btn_int_dialog_invite_friend_facebook_top_exit");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  Open();
  // Looked at on a second opening, since the text must still have its place under the contacts
  // after the dialog has been closed once.
  EXPECT_EQ(Find("txt_int_dialog_invite_friend_facebook_contact_empty").Parent().name(),
            "obj_int_dialog_invite_friend_facebook_mid_contacts");
}

TEST_F(InviteDialogTest, WithoutTheNetworkTheDialogAnswersItselfWithMadeUpFriendsOnlyWhenSwitchedOn) {
  UseFriends(0);
  StartFreePlay();
  // The empty value is given for one request only, so each request that is to go without a real
  // answer needs its own call.
  AnswerOnce("Request_Social_FriendsForInvites", Value());
  Open();
  player.Wait(1.5);
  EXPECT_TRUE(IsShown("obj_common_waiting")) << "off, the dialog waits for the network";
  // The dialog has to be closed before the switch is turned on, so that the next opening asks for
  // the friends anew.
  CloseAllWindows();
  player.Wait(0.5);

  context().modules().Find<social::InviteDialog>(kInvite)->TryWithoutNetwork(true);
  AnswerOnce("Request_Social_FriendsForInvites", Value());
  Open();
  EXPECT_TRUE(IsShown("obj_common_waiting"));
  player.Wait(1);
  EXPECT_FALSE(IsShown("obj_common_waiting"));
  // The content holds no friends here, so four pages can only come from the made-up list.
  EXPECT_EQ(TextOf(kPages), "Page 1 of 4");
  EXPECT_TRUE(Find(Cell("f31")).Exists());
  EXPECT_EQ(Find(Concat("spr_int_dialog_invite_friend_facebook_contact_list_f31_avatar_icon")).resource(),
            "assets/content/interface/int_social/no_avatar_facebook");

  player.Tap(Box("f32"));
  // Both answers are set before the tap: one for the sending, one for the list that is asked for
  // after it. The wait below is long enough for the two together.
  AnswerOnce("Request_Social_SendInvites", Value());
  AnswerOnce("Request_Social_FriendsForInvites", Value());
  player.Tap(kInviteButton);
  EXPECT_TRUE(IsShown("obj_common_waiting"));
  player.Wait(2.5);
  EXPECT_FALSE(IsShown("obj_common_waiting"));
  EXPECT_EQ(Sent("Request_Social_FriendsForInvites").size(), 3u) << "asked again after a sending that went out";
  EXPECT_EQ(Counter(), "Chosen: 0 of 50");
}

}  // namespace
}  // namespace curio::test
