/*
 * Checks the dialog for writing to another player: whom it shows, what it sends and which unsent
 * text it keeps. The constructor starts the game, Open and Close work the dialog as a player
 * would, and Posted reads the letters that reached the server. An unsent text belongs to the id it
 * was written for, so many tests open the dialog twice to see what carries over.
 */
#include "engine/documents/db_query.h"
#include "engine/packets.h"
#include "game/ports/social.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_letter";
constexpr char kText[] = "ted_dialog_letter_text";

class LetterDialogTest : public GameTest {
 protected:
  LetterDialogTest() { StartFreePlay(); }

  // The name given here matters for an id without a friend's record; for a friend the record's own
  // name is shown instead of "someone".
  void Open(const Value& id, std::string_view name = "someone") {
    Int<SocialOperations>().DialogLetterShow(Record{{"to_userId", id}, {"to_userName", name}});
    ASSERT_TRUE(WaitForWindow(kDialog));
  }
  void Close() {
    ASSERT_TRUE(player.Tap("btn_int_dialog_letter_exit"));
    player.Wait(0.5);
  }
  // What the server was given for other players.
  std::vector<Value> Posted() {
    // A letter takes a while to reach the server. The wait also gives weight to an empty result:
    // nothing came in all that time.
    player.Wait(6);
    return Query(DbQuery::FindAll("social/sent_letters")).Items();
  }
};

TEST_F(LetterDialogTest, KeepsAnUnsentTextForTheSameFriendOnly) {
  Open(20417);
  player.Type("Dear Annabel");
  Close();
  Open(20417);
  EXPECT_EQ(Find(kText).text(), "Dear Annabel");
  ASSERT_TRUE(player.Tap("btn_int_dialog_letter_clear"));
  EXPECT_EQ(Find(kText).text(), "");
  // Typed after the clearing and left unsent, so there is a text that could wrongly turn up for
  // the other friend.
  player.Type("Dear Tristan");
  Close();
  Open(31876);
  EXPECT_EQ(Find(kText).text(), "");
}

TEST_F(LetterDialogTest, SendsTheTextAsTypedAndStartsEmptyAfterwards) {
  Open(20417);
  // Two blanks are a text: they are sent as they are, not trimmed away, while a field with nothing
  // in it is refused.
  player.Type("  ");
  ASSERT_TRUE(player.Tap("btn_int_dialog_letter_send"));
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(Int<SocialOperations>().IsDialogLetterShowed());
  const std::vector<Value> posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0]["to"], 20417);
  EXPECT_EQ(posted[0]["subject"], "Letter from friend");
  EXPECT_EQ(posted[0]["text"], "  ");
  Open(20417);
  // Sending uses the text up, unlike closing, which keeps it for the same friend.
  EXPECT_EQ(Find(kText).text(), "");
}

TEST_F(LetterDialogTest, AnEmptyTextIsNotSentAndTheDialogStays) {
  Open(20417);
  ASSERT_TRUE(player.Tap("btn_int_dialog_letter_send"));
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), kDialog);
  EXPECT_TRUE(player.CanTap("btn_int_dialog_letter_send"));
  EXPECT_TRUE(Posted().empty());
}

TEST_F(LetterDialogTest, ShowsTheFriendsRecordAndTheBotsTip) {
  Open(31876);
  EXPECT_EQ(TextOf("tad_int_dialog_letter_to_user_player_name"), "Tristan Wood");
  EXPECT_EQ(TextOf("txt_int_dialog_letter_to_user_player_id"), "31876");
  EXPECT_EQ(TextOf("txt_int_dialog_letter_to_user_avatar_level_count"), "9") << "kept from 0, shown from 1";
  EXPECT_TRUE(IsShown("spr_int_dialog_letter_to_user_avatar_icon"));
  Close();
  // For the id -2 the line that otherwise shows the id shows a tip made with the name.
  Open(-2, "John");
  EXPECT_EQ(TextOf("txt_int_dialog_letter_to_user_player_id"), "John keeps the travellers' lodge");
  Close();
  // The new name looks like a text key and carries markup. Both must come out letter by letter
  // inside the tip.
  Query(DbQuery::Update("social/friends:userId", Record{{"name", "str_lodge<b>!</b>"}}).Like(-2));
  Open(-2, "John");
  EXPECT_EQ(TextOf("txt_int_dialog_letter_to_user_player_id"), "str_lodge<b>!</b> keeps the travellers' lodge")
      << "its name as it is";
}

TEST_F(LetterDialogTest, AStrangerIsShownByTheGivenNameAndIdWithNothingOfTheFriendBefore) {
  // Opened first for a friend with a picture and a level, so that anything left over from that
  // record would show for the stranger.
  Open(31876);
  Close();
  Open(99123, "str_ok <b>Stranger</b>");
  EXPECT_EQ(TextOf("tad_int_dialog_letter_to_user_player_name"), "str_ok <b>Stranger</b>");
  EXPECT_EQ(TextOf("txt_int_dialog_letter_to_user_player_id"), "99123");
  EXPECT_FALSE(IsShown("spr_int_dialog_letter_to_user_avatar_icon"));
  EXPECT_FALSE(IsShown("txt_int_dialog_letter_to_user_avatar_level_count"));
}

TEST_F(LetterDialogTest, WithoutANameItClosesAtOnce) {
  // The name is left out, not empty. The dialog must end up closed, and its own flag must say so
  // too.
  Int<SocialOperations>().DialogLetterShow(Record{{"to_userId", 20417}});
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(Int<SocialOperations>().IsDialogLetterShowed());
}

TEST_F(LetterDialogTest, ASecondShowChangesNothingAndTheFeaturesEndClosesItKeepingTheText) {
  Open(20417);
  player.Type("Hello");
  // Asked for while the dialog is open for someone else: neither the person shown nor the typed
  // text may change.
  Int<SocialOperations>().DialogLetterShow(Record{{"to_userId", 31876}, {"to_userName", "Tristan Wood"}});
  player.Wait(0.5);
  EXPECT_EQ(TextOf("tad_int_dialog_letter_to_user_player_name"), "Annabel Finch");
  EXPECT_EQ(Find(kText).text(), "Hello");

  // Turning the feature off closes the open dialog after a while. The text is kept as with the
  // exit button, and is there once the feature is back.
  engine().packets().SetFeature("send_letter", false);
  player.Wait(6);
  EXPECT_EQ(TopWindow(), "");
  engine().packets().SetFeature("send_letter", true);
  player.Wait(6);
  Open(20417);
  EXPECT_EQ(Find(kText).text(), "Hello");
}

}  // namespace
}  // namespace curio::test
