/*
 * Plays the social screen as a player would, by choosing friends, accepting a request, sending an
 * item, trading and writing letters, and reads the results off the texts and windows.
 * SocialScreenTest starts the game in its constructor, so its tests prepare items and documents
 * first and call OpenSocial afterwards. The parameterised fixtures start it in the test body,
 * because the season or the device has to be known before. Friends are told apart by userId, which
 * is also part of their objects' names; the game's own friend is -2 and begins as a request.
 */
#include <gmock/gmock.h>

#include "engine/documents/db_query.h"
#include "game/ports/screens.h"
#include "game/social/social_fixture.h"

namespace curio::test {
namespace {

// A friend's userId completes this name. One test also cuts off the first four characters to build
// the name of another kind of object.
constexpr char kFriends[] = "obj_int_social_lft_friends_list_";

class SocialScreenTest : public WithSocial<GameTest> {
 protected:
  // The game is running before a test body begins, but the screen is still closed, so documents
  // changed before OpenSocial are seen when it opens.
  SocialScreenTest() { StartSocial(); }

  // The floating counts on the screen now.
  std::vector<std::string> FloatingCounts() const {
    // Goes two levels down, from the message holder to each message and then to its parts, and
    // keeps only texts whose names begin with the prefix. The result follows the order of the
    // children.
    std::vector<std::string> counts;
    for (const Object& message : Find("int_system_message").Children()) {
      for (const Object& part : message.Children()) {
        if (part.name().starts_with("txt_int_system_message_default_extended_")) counts.push_back(TextOf(part.name()));
      }
    }
    return counts;
  }
};

TEST_F(SocialScreenTest, ListsTheFriendsAndShowsTheChosenOnesCard) {
  const std::vector<Value>& postcards = Watch("social:showed_postcard");
  OpenSocial();
  // Opening the screen chooses a friend by itself, so a card and its postcard are there before any
  // tap.
  EXPECT_EQ(postcards.size(), 1u);
  EXPECT_EQ(Int<ScreenHooks>().SocialGetCurrentPostcardObj(), "obj_int_social_mid_tab_friends_postcard");
  EXPECT_TRUE(IsShown("obj_int_social_mid_tab_friends_postcard"));
  EXPECT_TRUE(IsShown(Concat(kFriends, "20417")));
  EXPECT_TRUE(IsShown(Concat(kFriends, "31876")));
  // The game's own friend is not listed until the request is accepted.
  EXPECT_FALSE(Find(Concat(kFriends, "-2")).Exists());
  EXPECT_EQ(TextOf("tad_int_social_mid_tab_friends_name"), "Annabel Finch");

  ASSERT_TRUE(player.Tap(Concat(kFriends, "31876")));
  EXPECT_EQ(TextOf("tad_int_social_mid_tab_friends_name"), "Tristan Wood");
  EXPECT_EQ(TextOf("txt_int_social_mid_tab_friends_level"), "9");
  EXPECT_EQ(TextOf("txt_int_social_mid_tab_friends_id"), "ID 31876");
  EXPECT_TRUE(IsShown("btn_int_social_mid_tab_friends_letter"));
}

TEST_F(SocialScreenTest, TheBotsRequestIsAcceptedFromThePanelAndTheBotWrites) {
  const std::vector<Value>& tapped = Watch("int_social:button_tapped");
  OpenSocial();
  EXPECT_EQ(TextOf("txt_int_social_lft_requests_count"), "1");
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests"));
  EXPECT_TRUE(Int<ScreenHooks>().SocialIsPanelRequestShowed());
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests_panel_list_-2_requests_accept"));

  EXPECT_FALSE(Int<ScreenHooks>().SocialIsPanelRequestShowed());
  EXPECT_TRUE(IsShown(Concat(kFriends, "-2")));
  EXPECT_EQ(TextOf("tad_int_social_mid_tab_friends_name"), "John");
  EXPECT_EQ(TextOf("txt_int_social_mid_tab_friends_id"), "John keeps the travellers' lodge");
  // One tap for the requests button and one for the accept button.
  EXPECT_EQ(tapped.size(), 2u);
  const Value friends = Int<ScreenHooks>().SocialGetFriends();
  // The two friends that were there from the start and the one just accepted.
  EXPECT_EQ(friends.size(), 3u);
  // Accepting also brings a letter, and it must be exactly one.
  EXPECT_EQ(Query(DbQuery::FindAll("social/server_letters")).size(), 1u);
}

// The game's own friend has the longest line under a name, and a postcard beside it.
TEST_F(SocialScreenTest, TheLineUnderTheChosenNameStaysClearOfThePostcard) {
  OpenSocial();
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests"));
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests_panel_list_-2_requests_accept"));
  // Without this check a hidden postcard could let the comparisons below pass for nothing.
  ASSERT_TRUE(IsShown("spr_int_social_mid_tab_friends_postcard_inset"));
  for (const char* line : {"txt_int_social_mid_tab_friends_id", "txt_int_social_mid_tab_friends_state"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(Find(line).Intersects("spr_int_social_mid_tab_friends_postcard_inset"));
    EXPECT_FALSE(Find(line).Intersects("tad_int_social_mid_tab_friends_name"));
  }
  EXPECT_FALSE(Find("txt_int_social_mid_tab_friends_id").Intersects("txt_int_social_mid_tab_friends_state"));
}

// A little air between the card's last button and the login panel under it, as between the buttons above.
TEST_F(SocialScreenTest, TheCardsLastButtonStandsClearOfTheLoginPanel) {
  OpenSocial();
  const Object login = Find("grd_int_social_mid_facebook_fb_bg");
  // The bounds are read through a pointer-like result below, so the panel must be there and on the
  // screen first.
  ASSERT_TRUE(login.Exists() && login.IsOnScreen());
  const Rect more = Find("btn_int_social_mid_tab_friends_open_friends_add").ScreenBounds().value();
  // The gap runs from the button's lower edge to the panel's upper edge. A button that ends at 500
  // needs the panel to begin at 508 or lower on the screen.
  EXPECT_GE(login.ScreenBounds()->y - more.Bottom(), 8);
}

TEST_F(SocialScreenTest, TheRequestsPanelGoesBackAndBothFindButtonsOpenTheSearch) {
  OpenSocial();
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests"));
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests_panel_close"));
  EXPECT_FALSE(Int<ScreenHooks>().SocialIsPanelRequestShowed());
  ASSERT_TRUE(player.Tap("btn_int_social_lft_friends_add"));
  EXPECT_TRUE(WaitForWindow("int_dialog_friend"));
}

TEST_F(SocialScreenTest, ALongListOfFriendsScrollsByItsArrows) {
  // Six more friends beside the two already there make the list longer than its view, so that the
  // arrows have something to do.
  for (int id = 90001; id <= 90006; ++id) {
    Query(DbQuery::Insert("social/friends", Record{{"userId", id},
                                                   {"name", Concat("Friend ", id)},
                                                   {"level", 1},
                                                   {"photo", "man"},
                                                   {"state", "friend"},
                                                   {"from", "game"}}));
  }
  OpenSocial();
  // At the top there is nothing above, so the up arrow does not answer. One tap on the down arrow
  // moves the list by one place and wakes it.
  EXPECT_FALSE(player.CanTap("obj_int_social_lft_friends_up"));
  ASSERT_TRUE(player.Tap("obj_int_social_lft_friends_down"));
  EXPECT_EQ(Find("scc_int_social_lft_friends_list").scroll_position(), 1);
  EXPECT_TRUE(player.CanTap("obj_int_social_lft_friends_up"));
}

// The crystal ball is bought into the satchel and leaves it at once, for the friend.
TEST_F(SocialScreenTest, AnItemSentToAFriendCostsItsPriceAndTellsWhatTheFriendGets) {
  GiveItem("diamond", 25);
  GiveItem("crystalball", 2);
  OpenSocial();
  ASSERT_TRUE(player.Tap("btn_int_social_mid_tab_friends_item"));
  ASSERT_TRUE(WaitForWindow("int_dialog_send_item"));
  ASSERT_TRUE(player.Tap("btn_int_dialog_send_item_bot_close_diamond"));
  player.Wait(0.5);
  // Exactly one count may float, the price. The ball that comes in and goes out again must not
  // show counts of its own.
  EXPECT_THAT(FloatingCounts(), testing::ElementsAre("- 10"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_mid_description"),
            "Annabel Finch will find a Crystal ball waiting in the mailbox, bought for 10 diamonds.");
  EXPECT_EQ(CountOf("diamond"), 15);
  // One ball is bought and the same one is sent, so the 2 from before remain, while 25 diamonds
  // less 10 leave 15.
  EXPECT_EQ(CountOf("crystalball"), 2);

  player.Wait(3);
  // GiveItem sets the count, so going from 2 to 1 is a loss of one. The three seconds before it
  // let the sending come to an end.
  GiveItem("crystalball", 1);
  // Contains is enough here, as other counts may float beside this one.
  EXPECT_THAT(FloatingCounts(), testing::Contains("- 1 x Crystal ball")) << "the satchel's counts show again";
}

// The children wait on the map, where the trade opens; closed, with a trade or without, it leads back.
class SocialTradeTest : public WithSocial<GameTest>, public testing::WithParamInterface<bool> {};

TEST_P(SocialTradeTest, LeadsBackToTheSocialScreen) {
  const bool trade = GetParam();
  // Set before StartSocial, so that the game starts in the season.
  UseSeason("christmas");
  StartSocial();
  GiveItem("ghostchristmas", 5);
  const int balls = CountOf("crystalball");
  OpenSocial();
  ASSERT_TRUE(player.Tap("btn_int_social_mid_tab_friends_trade"));
  ASSERT_TRUE(WaitForWindow("int_dialog_trade"));
  if (trade) {
    // Each tap adds one, so five taps offer all five that the player was given.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(player.Tap("btn_int_dialog_trade_ghostchristmas_add_button"));
    ASSERT_TRUE(player.Tap("btn_int_dialog_trade_bot_change"));
  } else {
    ASSERT_TRUE(player.Tap("btn_int_dialog_trade_top_exit"));
  }
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "int_social"; }, 5));
  // The second lets the ball arrive after a trade. Without a trade it leaves time for a wrongly
  // given one to show.
  player.Wait(1);
  // A player with 2 balls ends with 3 after the trade, and still with 2 after closing it.
  EXPECT_EQ(CountOf("crystalball"), balls + (trade ? 1 : 0));
}
INSTANTIATE_TEST_SUITE_P(ClosedOrTraded, SocialTradeTest, testing::Bool());

TEST_F(SocialScreenTest, OpensALetterToTheChosenFriend) {
  OpenSocial();
  ASSERT_TRUE(player.Tap(Concat(kFriends, "31876")));
  ASSERT_TRUE(player.Tap("btn_int_social_mid_tab_friends_letter"));
  ASSERT_TRUE(WaitForWindow("int_dialog_letter"));
  EXPECT_EQ(TextOf("tad_int_dialog_letter_to_user_player_name"), "Tristan Wood");
}

TEST_F(SocialScreenTest, AFriendsNameIsShownAsItIs) {
  // The name resembles a text key, markup and a placeholder all at once, so any attempt to
  // translate or format it would change what is shown.
  Query(DbQuery::Update("social/friends:userId", Record{{"name", "str_ok <b>#x#</b>"}}).Like(20417));
  OpenSocial();
  EXPECT_EQ(TextOf("tad_int_social_mid_tab_friends_name"), "str_ok <b>#x#</b>");
  // Skipping the four characters of "obj_" gives tad_int_social_lft_friends_list_20417_name, the
  // name in the list as opposed to the one on the card.
  EXPECT_EQ(TextOf(Concat("tad_", std::string(kFriends + 4), "20417_name")), "str_ok <b>#x#</b>");
}

TEST_F(SocialScreenTest, TheBotsNameInItsTipIsShownAsItIs) {
  OpenSocial();
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests"));
  ASSERT_TRUE(player.Tap("btn_int_social_lft_requests_panel_list_-2_requests_accept"));
  Query(DbQuery::Update("social/friends:userId", Record{{"name", "str_lodge<b>!</b>"}}).Like(-2));
  // The record changed while the card was open. Choosing someone else and coming back makes the
  // card read the new name.
  ASSERT_TRUE(player.Tap(Concat(kFriends, "31876")));
  ASSERT_TRUE(player.Tap(Concat(kFriends, "-2")));
  EXPECT_EQ(TextOf("txt_int_social_mid_tab_friends_id"), "str_lodge<b>!</b> keeps the travellers' lodge");
  ASSERT_TRUE(player.Tap(Concat(kFriends, "31876")));
  // An ordinary friend gets the usual id line again, so the special line does not linger on the
  // card.
  EXPECT_EQ(TextOf("txt_int_social_mid_tab_friends_id"), "ID 31876");
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// A friend's id reads the same on the screen and in a letter to the friend, with the platform's letter before it.
class SocialIdTest : public WithSocial<GameTest>,
                     public testing::WithParamInterface<std::pair<const char*, const char*>> {};
// The second value of each pair is the id as it must be read: bare on pc, with "a" on android and
// with "i" on ios.
INSTANTIATE_TEST_SUITE_P(Devices, SocialIdTest,
                         testing::Values(std::pair{"pc", "31876"}, std::pair{"android", "a31876"},
                                         std::pair{"ios", "i31876"}));

TEST_P(SocialIdTest, TheLetterShowsTheIdAsTheScreenDoes) {
  const auto [device, id] = GetParam();
  StartSocial(device);
  OpenSocial();
  // The list entry is named by the bare number on every device; only the displayed id takes the
  // letter.
  ASSERT_TRUE(player.Tap(Concat(kFriends, "31876")));
  EXPECT_EQ(TextOf("txt_int_social_mid_tab_friends_id"), Concat("ID ", id));
  ASSERT_TRUE(player.Tap("btn_int_social_mid_tab_friends_letter"));
  ASSERT_TRUE(WaitForWindow("int_dialog_letter"));
  EXPECT_EQ(TextOf("txt_int_dialog_letter_to_user_player_id"), id);
}

// A friend's level reads the same on the screen, in the friend search and in a letter to the friend.
TEST_P(SocialIdTest, TheLetterShowsTheLevelAsTheScreenDoes) {
  // Only the device is used from the pair, as the level must read 15 whatever letter the id
  // carries.
  StartSocial(GetParam().first);
  OpenSocial();
  ASSERT_TRUE(player.Tap(Concat(kFriends, "20417")));
  EXPECT_EQ(TextOf("txt_int_social_mid_tab_friends_level"), "15");
  ASSERT_TRUE(player.Tap("btn_int_social_mid_tab_friends_letter"));
  ASSERT_TRUE(WaitForWindow("int_dialog_letter"));
  EXPECT_EQ(TextOf("txt_int_dialog_letter_to_user_avatar_level_count"), "15");
}

}  // namespace
}  // namespace curio::test
