/*
 * Tests the friend dialog from typed text to the rows it lists. A text is searched either as an id
 * or as a name; names bring pages of results, ids a single player. The tests type into the input,
 * let the exchange settle, and then compare the rows, the counter and the commands that were sent.
 * Several of them break the usual order on purpose, with late answers, a lost connection or a
 * search dropped halfway. The last fixtures repeat layout checks on three devices and cover the
 * way ids are typed on a phone.
 */
#include <gmock/gmock.h>

#include "engine/documents/db_query.h"
#include "engine/network.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/social/social_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kDialog[] = "int_dialog_friend";
constexpr char kRow[] = "int_dialog_friend_mid_list_found_players_list_";
constexpr char kNext[] = "obj_int_dialog_friend_bot_list_found_players_scroll_pages_rgt_arrow";

class FriendDialogTest : public WithSocial<GameTest> {
 protected:
  // Each test body begins with the dialog already open, so the bodies can type or search at once.
  FriendDialogTest() {
    StartSocial();
    OpenSearch();
  }

  // Clears the input first and waits, because results of an earlier search go when the input
  // changes and their rows could otherwise be taken for new ones.
  void Search(std::string_view text) {
    Find("tdt_int_dialog_friend_mid_find").SetText("");
    player.Wait(0.5);
    player.Type(text);
    // The change of the input has to be noticed before Enter. If both fall into one frame, the
    // change drops the search that Enter has just started.
    player.Wait(0.1);
    player.PressEnter();
    Settle();
  }
  bool HasRow(std::string_view id) { return IsShown(Concat("obj_", kRow, id)); }
  // Lists the page numbers requested by name searches since the test began, counted from zero.
  // Searches by id leave no trace here.
  std::vector<int> PagesAsked() {
    std::vector<int> pages;
    for (const Value& command : Sent("Command_Social_FindUserByName")) pages.push_back(command["currentPage"].Int());
    return pages;
  }
  std::string OwnId() { return std::to_string(engine().network().user_id()); }
};

TEST_F(FriendDialogTest, ShowsTheOwnIdAndFindsAPlayerById) {
  EXPECT_EQ(TextOf("txt_int_dialog_friend_ourid"), Concat("Your ID: ", OwnId()));
  Search("31876");
  EXPECT_TRUE(HasRow("31876"));
  EXPECT_EQ(TextOf("txt_int_dialog_friend_found"), "Travellers found: 1");
  EXPECT_EQ(TextOf(Concat("tad_", kRow, "31876_player_name")), "Tristan Wood");
  EXPECT_EQ(TextOf(Concat("txt_", kRow, "31876_player_id")), "ID 31876");
  EXPECT_EQ(TextOf(Concat("txt_", kRow, "31876_level_count")), "9");
  EXPECT_EQ(TextOf(Concat("txt_", kRow, "31876_player_status")), "Friend");
  // A player who is a friend already gets no button for adding.
  EXPECT_FALSE(IsShown(Concat("btn_", kRow, "31876_add")));
}

// The results of a name go as soon as the input changes, and an id typed over them is asked for before they are gone.
TEST_F(FriendDialogTest, FindsAnIdTypedOverTheResultsOfAName) {
  Search("anna");
  EXPECT_TRUE(HasRow("58821"));
  // Unlike Search, this leaves no half second for the old rows to go, so the id is sent while they
  // may still be there.
  Find("tdt_int_dialog_friend_mid_find").SetText("");
  player.Type("58821");
  player.Wait(0.1);
  player.PressEnter();
  Settle();
  EXPECT_TRUE(HasRow("58821"));
  EXPECT_EQ(TextOf("txt_int_dialog_friend_found"), "Travellers found: 1");
  // The first search went out as a name, so one command by id is all there may be.
  EXPECT_EQ(Sent("Command_Social_FindUserById").size(), 1u);
}

TEST_F(FriendDialogTest, FindsByNameInEitherCaseAndShowsAnEmptyResult) {
  Search("JONATHAN");
  EXPECT_TRUE(HasRow("54479"));
  EXPECT_TRUE(Contains(Find(Concat("spr_", kRow, "54479_avatar_icon")).resource(), "nobody"));
  Search("Nobody Here");
  EXPECT_TRUE(IsShown("txt_int_dialog_friend_mid_list_found_players_empty"));
  EXPECT_EQ(TextOf("txt_int_dialog_friend_found"), "Travellers found: 0");
  // The first name asks for page 0 and, one ahead, page 1. The empty result asks for page 0 alone.
  EXPECT_THAT(PagesAsked(), ElementsAre(0, 1, 0));
}

TEST_F(FriendDialogTest, PagesALongResultFetchingOnePageAhead) {
  Search("an");
  EXPECT_EQ(TextOf("txt_int_dialog_friend_bot_list_found_players_scroll_pages"), "1 / 5");
  EXPECT_TRUE(HasRow("20417"));
  // Page numbers in the commands start at 0 while the label starts at 1, so showing "1 / 5" means
  // that pages 0 and 1 were asked for.
  EXPECT_THAT(PagesAsked(), ElementsAre(0, 1));
  ASSERT_TRUE(player.Tap(kNext));
  Settle();
  EXPECT_EQ(TextOf("txt_int_dialog_friend_bot_list_found_players_scroll_pages"), "2 / 5");
  EXPECT_THAT(PagesAsked(), ElementsAre(0, 1, 2));
  ASSERT_TRUE(player.Tap(kNext));
  Settle();
  ASSERT_TRUE(player.Tap("obj_int_dialog_friend_bot_list_found_players_scroll_pages_lft_arrow"));
  Settle();
  // Going forward to the third page fetched page 3. Going back asks for nothing, since page 1 has
  // been fetched before.
  EXPECT_THAT(PagesAsked(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(TextOf("txt_int_dialog_friend_bot_list_found_players_scroll_pages"), "2 / 5");
}

TEST_F(FriendDialogTest, AskedPlayerBecomesAFriendOnTheSocialScreen) {
  Search("Marianne");
  const std::string add = Concat("btn_", kRow, "40952_add");
  ASSERT_TRUE(player.Tap(add));
  // The button is spent after one tap, so the same player cannot be invited twice from this row.
  EXPECT_FALSE(player.CanTap(add));
  EXPECT_EQ(TextOf(Concat("txt_", kRow, "40952_player_status")), "Invited");
  const std::vector<Value> requests = Sent("Request_Social_TrySendFriendRequest");
  ASSERT_EQ(requests.size(), 1u);
  // The id is text in the row's name but has to travel as a number.
  EXPECT_TRUE(requests[0]["userId"].IsNumber());

  ASSERT_TRUE(player.Tap("btn_int_dialog_friend_bot_close"));
  // The row is checked first, so the state text is read only once the friend is listed.
  ASSERT_TRUE(player.WaitUntil([this] {
    return IsShown("obj_int_social_lft_friends_list_40952") &&
           TextOf("txt_int_social_lft_friends_list_40952_state") == "Friend";
  }));
}

TEST_F(FriendDialogTest, RefusesTheOwnIdAndTextsThatNameNobody) {
  // Covers a lone platform letter, zeros, and the own id plain, with a leading zero and with
  // either letter. Each is turned down by a message box before any command is sent, which the two
  // checks after the loop confirm.
  for (const std::string& text : {std::string("a"), std::string("i"), std::string("0"), std::string("00"), OwnId(),
                                  Concat("0", OwnId()), Concat("i", OwnId()), Concat("a", OwnId())}) {
    Search(text);
    ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information")) << text;
    // A name is refused as an id is: the box speaks of both.
    const std::string told = TextOf("txt_int_dialog_common_information_mid_description");
    EXPECT_THAT(told, testing::HasSubstr("name")) << text;
    EXPECT_THAT(told, testing::HasSubstr("ID")) << text;
    ASSERT_TRUE(player.Tap("btn_int_dialog_common_information_bot_close")) << text;
    ASSERT_TRUE(WaitForWindow(kDialog)) << text;
  }
  EXPECT_TRUE(PagesAsked().empty());
  EXPECT_TRUE(Sent("Command_Social_FindUserById").empty());
}

TEST_F(FriendDialogTest, ALateAnswerToAnAbandonedSearchIsDropped) {
  Search("an");
  ASSERT_TRUE(player.Tap(kNext));
  // The page fetched ahead is on its way when the player types on.
  std::vector<HeartbeatRequest> held = engine().network().TakePending();
  // With the old request held back, typing on abandons the search it belongs to. The pause lets
  // that take effect before the new name is typed.
  player.Type("n");
  player.Wait(0.6);
  Find("tdt_int_dialog_friend_mid_find").SetText("");
  player.Wait(0.1);
  player.Type("Hannah");
  player.PressEnter();
  std::vector<HeartbeatRequest> fresh = engine().network().TakePending();
  // The old request is put back ahead of the new one. If its answer were accepted, player 20417
  // would show up among the results for Hannah, or the waiting overlay would stay.
  for (auto* requests : {&held, &fresh}) {
    for (HeartbeatRequest& request : *requests) {
      engine().network().AddToHeartbeat(request.section, request.record, request.flag);
    }
  }
  Settle();
  player.Wait(2);
  EXPECT_EQ(TextOf("txt_int_dialog_friend_found"), "Travellers found: 1");
  EXPECT_TRUE(HasRow("52011"));
  EXPECT_FALSE(Find(Concat("obj_", kRow, "20417")).Exists());
  EXPECT_FALSE(Service<Cmn>().waiting().IsShown());
}

TEST_F(FriendDialogTest, MarksWhoWasOnTheRoadLately) {
  // Looks the mark up anew at each call, so it must be called after the search whose row it is to
  // read.
  const auto mark = [this](std::string_view id) { return Find(Concat("spr_", kRow, id, "_icon_online")); };
  Search("20417");
  EXPECT_EQ(mark("20417").color(), Color(0, 1, 0));  // a day ago
  Search("31876");
  EXPECT_EQ(mark("31876").color(), Color(1, 0, 0));  // six days ago
  Search("53318");
  EXPECT_TRUE(HasRow("53318"));
  EXPECT_FALSE(mark("53318").Exists());  // no save day
  Search("John");
  // This player has a negative id, and the minus sign is part of the object's name.
  EXPECT_EQ(mark("-2").color(), Color(0, 1, 0));
  EXPECT_TRUE(mark("-2").input());
}

TEST_F(FriendDialogTest, ASearchAbandonedUnderTheOverlayLiftsIt) {
  Search("an");
  // Typed and sent within one frame: the change of the input drops the search that it started.
  Find("tdt_int_dialog_friend_mid_find").SetText("anna");
  player.PressEnter();
  player.Wait(2);
  EXPECT_FALSE(Service<Cmn>().waiting().IsShown());
  EXPECT_TRUE(player.CanTap("btn_int_dialog_friend_search"));
}

TEST_F(FriendDialogTest, TheOwnRecordIsCountedButNotListed) {
  // The counter says 1 although no row stands for it, so the count and the number of rows may
  // differ.
  Search("Seeker");
  EXPECT_EQ(TextOf("txt_int_dialog_friend_found"), "Travellers found: 1");
  EXPECT_FALSE(Find(Concat("obj_", kRow, OwnId())).Exists());
}

TEST_F(FriendDialogTest, ALostConnectionEndsTheSearchAndDeliversNothing) {
  player.Type("an");
  player.PressEnter();
  // The failure is reported right after Enter, with the search still open. The long wait then
  // gives a late result time to appear, and no list may come of it. The search after that shows
  // that the dialog still works.
  Send("Event_Social_FoundUserByName", Record{{"message", "no_connection"}});
  player.Wait(3);
  EXPECT_FALSE(Service<Cmn>().waiting().IsShown());
  EXPECT_FALSE(Find("scc_int_dialog_friend_mid_list_found_players_list").Exists());
  Search("Hannah");
  EXPECT_TRUE(HasRow("52011"));
}

TEST_F(FriendDialogTest, IsFindUserWhileOpenOnly) {
  const auto* search = context().modules().Find<FriendSearchPort>("int_dialog_friend");
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(search->IsFindUser());
  ASSERT_TRUE(player.Tap("btn_int_dialog_friend_top_exit"));
  // Read right after the tap, before any wait: the port reports the end of the search as soon as
  // the exit is pressed, and it still answers after that.
  EXPECT_FALSE(search->IsFindUser());
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// The found players hang from the dialog's foot in a frame closed at its lower edge, and all of it stays on the screen.
class FoundListFrameTest : public WithSocial<GameTest>, public testing::WithParamInterface<const char*> {
 protected:
  Size screen() { return Service<Cmn>().GetScreenSize(); }
};
INSTANTIATE_TEST_SUITE_P(Devices, FoundListFrameTest, testing::Values("pc", "android", "ios"));

TEST_P(FoundListFrameTest, TheListsFrameIsClosedAboveTheScreensEdge) {
  StartSocial(GetParam());
  OpenSearch();
  player.Type("an");
  player.PressEnter();
  Settle();
  const Object grid = Find("grd_int_dialog_friend_mid_list_found_players_bg");
  const Object foot = Find("spr_int_dialog_friend_mid_list_found_players_foot");
  ASSERT_TRUE(grid.IsOnScreen());
  ASSERT_TRUE(foot.IsOnScreen());
  // The bounds are optional, so the checks above must stop the test before an empty one is
  // dereferenced.
  const Rect panel = *grid.ScreenBounds();
  const Rect rail = *foot.ScreenBounds();
  // The y axis runs downward. The rail has to start at or above the panel's lower edge and end at
  // or below it: with a panel ending at 900, a rail from 890 to 910 fits, while one starting at
  // 905 leaves a gap.
  EXPECT_LE(rail.y, panel.Bottom()) << "the rail closes the panel";
  EXPECT_GE(rail.Bottom(), panel.Bottom());
  EXPECT_GE(rail.w, panel.w);
  EXPECT_LT(rail.Bottom(), screen().h) << "beside the screen's edge, not on it";
  const std::optional<Rect> pages = Find("txt_int_dialog_friend_bot_list_found_players_scroll_pages").ScreenBounds();
  ASSERT_TRUE(pages);
  EXPECT_LT(pages->Bottom(), screen().h);
}

// The word that a search found nobody stands in the list, clear of the dialog's foot and its Done button.
class EmptySearchTest : public WithSocial<GameTest>, public testing::WithParamInterface<const char*> {};

TEST_P(EmptySearchTest, TheWordThatNobodyWasFoundIsClearOfTheDialogsFoot) {
  StartSocial(GetParam());
  OpenSearch();
  player.Type("Nobody Here");
  player.PressEnter();
  Settle();
  constexpr char kEmpty[] = "txt_int_dialog_friend_mid_list_found_players_empty";
  ASSERT_TRUE(IsShown(kEmpty));
  const Rect word = Find(kEmpty).ScreenBounds().value();
  for (const char* foot : {"spr_int_dialog_friend_bot_beam", "btn_int_dialog_friend_bot_close"}) {
    EXPECT_FALSE(word.Intersects(Find(foot).ScreenBounds().value())) << foot;
  }
  const Rect list = Find("grd_int_dialog_friend_mid_list_found_players_bg").ScreenBounds().value();
  // Edges may touch: the word counts as inside when its sides lie on those of the list.
  EXPECT_TRUE(list.x <= word.x && list.y <= word.y && word.Right() <= list.Right() && word.Bottom() <= list.Bottom())
      << "the word stands in the list";
}

INSTANTIATE_TEST_SUITE_P(Devices, EmptySearchTest, testing::Values("pc", "ios", "android"));

class PhoneFriendSearchTest : public WithSocial<GameTest> {
 protected:
  PhoneFriendSearchTest() {
    StartSocial("android");
    OpenSearch();
  }
};

TEST_F(PhoneFriendSearchTest, AnIdIsTypedWithThePlatformsLetterAndResultsLockTheInput) {
  player.Type("a31876");
  player.PressEnter();
  Settle();
  EXPECT_TRUE(IsShown(Concat("obj_", kRow, "31876")));
  // The letter belongs to the typed and the displayed id only. The row's name is built from the
  // bare digits.
  EXPECT_EQ(TextOf(Concat("txt_", kRow, "31876_player_id")), "ID a31876");
  EXPECT_EQ(Find("spr_int_dialog_friend_search").clip(), "int_button_exchange_small");
  EXPECT_FALSE(Find("tdt_int_dialog_friend_mid_find").input());

  // While results are shown the same button clears them instead of searching, so the count of
  // commands stays at 1 and its picture turns back.
  ASSERT_TRUE(player.Tap("btn_int_dialog_friend_search"));
  player.Wait(0.6);
  EXPECT_FALSE(Find(Concat("obj_", kRow, "31876")).Exists());
  EXPECT_EQ(Find("spr_int_dialog_friend_search").clip(), "int_button_search");
  EXPECT_EQ(Sent("Command_Social_FindUserById").size(), 1u);

  // Without the letter the digits are a name.
  Find("tdt_int_dialog_friend_mid_find").SetText("");
  player.Wait(0.1);
  player.Type("31876");
  player.Wait(0.1);
  player.PressEnter();
  Settle();
  // The count by id has not moved and a name command now exists, so the digits alone went out as a
  // name.
  EXPECT_EQ(Sent("Command_Social_FindUserById").size(), 1u);
  EXPECT_FALSE(Sent("Command_Social_FindUserByName").empty());
}

}  // namespace
}  // namespace curio::test
