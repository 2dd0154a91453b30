/*
 * Plays the mailbox from delivery to reading, collecting and saving. Letters come from the post
 * office (cells server1, server2 and on) or are written on the spot through the mail model (local1
 * and on), and both share one list. A letter without gifts counts as read when it opens; one with
 * gifts stays until they are taken. The waiting sign stands while the mailbox works, so the
 * helpers wait for it to go before they read anything. MailSaveTest covers the editor's button
 * that writes a letter to a file.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "core/server/post_office.h"
#include "engine/documents/db_query.h"
#include "engine/messages.h"
#include "engine/notes.h"
#include "game/models/find_model.h"
#include "game/models/mail_model.h"
#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kDialog[] = "int_dialog_mail";
constexpr char kCell[] = "obj_int_dialog_mail_mid_post_sender_";

Value Gift(std::string_view item, int count) { return Record{{"item", item}, {"count", count}}; }

class MailDialogTest : public GameTest {
 protected:
  MailDialogTest() { StartFreePlay(); }

  // A letter from the server, or from the player `from` when given.
  void Deliver(std::string_view subject, std::string_view text, Value attach = List{}, Value from = {}) {
    // With no sender the letter counts as the server's own: it is shown as from the Mailman and
    // its #...# tags are replaced. With a sender the words stay as written.
    Core<core::PostOffice>().Deliver(
        Record{{"from", from}, {"subject", subject}, {"text", text}, {"attach", std::move(attach)}});
    player.Wait(0.1);
  }
  void WriteLocal(std::string_view subject, std::string_view text, const std::vector<MailAttachment>& attach = {}) {
    // Goes to the model directly and not through the post office, so the letter gets a local
    // number.
    FindModel<MailModel>(context().modules())
        ->CreateLocalMessage({.name = "Raven", .level = 4, .photo = "man"}, subject, text, attach);
    player.Wait(1);
  }
  void OpenInbox() {
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
    ASSERT_TRUE(WaitForWindow(kDialog));
    // The window is up before its list is ready, so the waiting sign has to go first.
    ASSERT_TRUE(player.WaitUntil([this] { return !Waiting(); }));
    player.Wait(0.5);
  }
  bool Waiting() { return Service<Cmn>().waiting().IsShown(); }
  // The cells of letters, in list order, and the blank ones.
  std::vector<std::string> Cells() {
    std::vector<std::string> names;
    for (const Object& cell : Find("scc_int_dialog_mail_mid_post_sender").Children()) {
      // Cuts the common beginning off: obj_int_dialog_mail_mid_post_sender_server1 becomes
      // "server1". A child with a name shorter than that beginning would make substr throw.
      names.push_back(cell.name().substr(std::string_view(kCell).size()));
    }
    return names;
  }
  void OpenLetter(std::string_view cell) {
    ASSERT_TRUE(player.Tap(Concat(kCell, cell)));
    // Opening a letter without gifts also reads it, which changes the list, so the sign may come
    // up here again.
    ASSERT_TRUE(player.WaitUntil([this] { return !Waiting(); }));
    player.Wait(0.5);
  }
};

TEST_F(MailDialogTest, ListsTheNewestLettersOfBothKindsWithBlankRowsBelow) {
  Deliver("#mail_bot_welcome_header#", "one", List{Gift("coin", 5)});
  // A minute between the letters makes their order certain, as the newest comes first.
  SkipTime(60);
  WriteLocal("A note", "two");
  OpenInbox();
  // Six rows in all: two letters and four blanks.
  EXPECT_THAT(Cells(), testing::ElementsAre("local1", "server1", "emp_1", "emp_2", "emp_3", "emp_4"));
  EXPECT_EQ(TextOf("tad_int_dialog_mail_mid_post_sender_server1_subject"), "Welcome, friend!");
  EXPECT_EQ(TextOf("tad_int_dialog_mail_mid_post_sender_server1_name"), "Mailman");
  EXPECT_TRUE(Contains(Find("spr_int_dialog_mail_mid_post_sender_server1_icon").resource(), "mailman"));
  EXPECT_TRUE(IsShown("spr_int_dialog_mail_mid_post_sender_server1_attachmark"));
  EXPECT_FALSE(IsShown("spr_int_dialog_mail_mid_post_sender_local1_attachmark"));
  EXPECT_EQ(TextOf("tad_int_dialog_mail_mid_post_sender_local1_name"), "Raven");
}

TEST_F(MailDialogTest, SixLettersAreListedAndTheSeventhComesUpWhenOneIsRead) {
  for (int i = 1; i <= 7; ++i) {
    Deliver(Concat("Letter ", i), "text");
    SkipTime(60);
  }
  OpenInbox();
  EXPECT_THAT(Cells(), testing::ElementsAre("server7", "server6", "server5", "server4", "server3", "server2"));
  // The letter has no gifts, so opening it takes it off the list and makes room for server1, the
  // oldest, which had no row until now.
  OpenLetter("server7");
  ASSERT_TRUE(player.WaitUntil([this] { return Find(Concat(kCell, "server1")).Exists() && !Waiting(); }));
  EXPECT_EQ(Cells().front(), "server6");
  // The text stays in view although the letter's row is gone.
  EXPECT_EQ(TextOf("txt_int_dialog_mail_mid_description_subject"), "Letter 7");
}

TEST_F(MailDialogTest, BlankRowsOfLaterRefreshesTakeTheFollowingNumbers) {
  WriteLocal("One", "a");
  SkipTime(60);
  WriteLocal("Two", "b");
  OpenInbox();
  EXPECT_THAT(Cells(), testing::ElementsAre("local2", "local1", "emp_1", "emp_2", "emp_3", "emp_4"));
  OpenLetter("local2");
  // The list is filled up to six again, but the blanks go on from 5 instead of starting over at 1,
  // so a blank's name cannot be counted on after a refresh.
  EXPECT_THAT(Cells(), testing::ElementsAre("local1", "emp_5", "emp_6", "emp_7", "emp_8", "emp_9"));
}

TEST_F(MailDialogTest, CollectingTakesTheGiftsOnceAndTheLetterLeaves) {
  const int coins = CountOf("coin");
  // The first tag leaves nothing in the shown text and the second turns into the greeting, so
  // "Welcome, friend!" is all that remains.
  Deliver("Prize", "#tournament_place=55##mail_bot_welcome_header#", List{Gift("coin", 7), Gift("wand", 1)});
  OpenInbox();
  OpenLetter("server1");
  // A gift's name holds its item and its place in the letter: coin_1, wand_2. A single item gets
  // no number, so the wand's count is empty.
  EXPECT_EQ(TextOf("txt_int_dialog_mail_mid_description_attach_coin_1_count"), "x7");
  EXPECT_EQ(TextOf("txt_int_dialog_mail_mid_description_attach_wand_2_count"), "");
  EXPECT_EQ(Find("obj_int_dialog_mail_mid_description_attach_coin_1").x(), -50);
  EXPECT_EQ(TextOf("txt_int_dialog_mail_mid_description_text"), "Welcome, friend!");
  ASSERT_TRUE(player.Tap("btn_int_dialog_mail_mid_description_attach_get"));
  // Dead at once, before the server has answered, so a second press cannot take the gifts twice.
  EXPECT_FALSE(player.CanTap("btn_int_dialog_mail_mid_description_attach_get"));
  ASSERT_TRUE(player.WaitUntil([this] { return !Waiting() && !Find(Concat(kCell, "server1")).Exists(); }));
  EXPECT_EQ(CountOf("coin"), coins + 7);
  EXPECT_EQ(Sent("Command_Logic_IncreaseAchievement").size(), 1u);
  EXPECT_TRUE(IsShown("txt_int_dialog_mail_mid_post_no_mail"));
}

// What floats over the inbox takes no press from its exit button.
TEST_F(MailDialogTest, TheExitClosesAtTheFirstPressWhateverFloatsOverTheInbox) {
  // The map runs in the order of its keys, so the achievement's strip comes first. Its letter is
  // left untaken and is still in the mailbox on the second pass.
  const std::map<std::string, std::function<void()>> floats = {
      {"an achievement's strip",
       [this] {
         Send("Event_Logic_AchievementStage", Record{{"name", "contender"}});
         player.Wait(3.5);
         ASSERT_TRUE(IsShown("txt_int_achievement_tape_name"));
       }},
      {"the coins of a letter rising",
       [this] {
         // The newest letter, whatever its number, since an earlier pass has left one behind.
         OpenLetter(Cells().front());
         ASSERT_TRUE(player.Tap("btn_int_dialog_mail_mid_description_attach_get"));
         ASSERT_TRUE(player.WaitUntil([this] { return !Waiting(); }));
       }},
  };
  for (const auto& [what, floating] : floats) {
    SCOPED_TRACE(what);
    Deliver("Prize", "For you.", List{Gift("coin", 200)});
    OpenInbox();
    floating();
    // Where the player sees it, whatever lies above it.
    player.TapAt(Find("btn_int_dialog_mail_top_exit").ScreenPosition());
    player.Wait(1);
    EXPECT_EQ(TopWindow(), "");
    // Clears up even when the check above failed, so that one pass cannot spoil the next.
    CloseAllWindows();
    player.Wait(1);
  }
}

TEST_F(MailDialogTest, AnAttachedItemTellsWhatItIs) {
  Deliver("Prize", "text", List{Gift("wand", 1)});
  OpenInbox();
  OpenLetter("server1");
  ASSERT_TRUE(player.Tap("obj_int_dialog_mail_mid_description_attach_wand_1"));
  EXPECT_TRUE(WaitForWindow("int_dialog_item"));
}

// The letter read last stays in sight until it is put away, and only then does the empty mailbox say so.
TEST_F(MailDialogTest, ALetterWithoutGiftsIsReadWhenItOpens) {
  WriteLocal("Hello", "Just a note");
  OpenInbox();
  OpenLetter("local1");
  // No gifts, so the row leaves on opening, while the words remain and the notice of an empty
  // mailbox holds back until they are put away.
  EXPECT_FALSE(Find(Concat(kCell, "local1")).Exists());
  EXPECT_TRUE(IsShown("txt_int_dialog_mail_mid_description_text"));
  EXPECT_FALSE(IsShown("btn_int_dialog_mail_mid_description_attach_get"));
  EXPECT_FALSE(Waiting());
  EXPECT_FALSE(IsShown("txt_int_dialog_mail_mid_post_no_mail"));

  ASSERT_TRUE(player.Tap("btn_int_dialog_mail_mid_description_msg_close"));
  player.Wait(0.5);
  EXPECT_FALSE(IsShown("txt_int_dialog_mail_mid_description_text"));
  EXPECT_TRUE(IsShown("txt_int_dialog_mail_mid_post_no_mail"));
}

TEST_F(MailDialogTest, AnotherPlayersWordsAreShownAsTheyAre) {
  // Looks at once like a text key, markup and a tag. From the server the tag would be replaced;
  // from a player nothing is.
  const std::string words = "str_ok <b>#mail_bot_welcome_header#</b>";
  Deliver(words, words, List{Gift("coin", 1)},
          Record{{"name", "<b>Anna</b>"}, {"level", 3}, {"photo", "woman"}, {"userId", 20417}});
  OpenInbox();
  EXPECT_EQ(TextOf("tad_int_dialog_mail_mid_post_sender_server1_subject"), words);
  OpenLetter("server1");
  EXPECT_EQ(TextOf("txt_int_dialog_mail_mid_description_text"), words);
  EXPECT_EQ(TextOf("tad_int_dialog_mail_mid_description_msg_header"), "<b>Anna</b>");
  // The level is kept from 0 and shown from 1, so 3 is shown as 4.
  EXPECT_EQ(TextOf("txt_int_dialog_mail_mid_description_msg_level"), "4");
  EXPECT_EQ(TextOf("txt_int_dialog_mail_mid_description_msg_header_id"), "ID 20417");
}

TEST_F(MailDialogTest, WithoutWordFromTheMailboxTheWaitEndsAfterTenSeconds) {
  WriteLocal("Hello", "A note", {{.item = "coin", .count = 3}});
  // The model hears nothing more from the server.
  engine().messages().UnsubscribeOwner(FindModel<MailModel>(context().modules()));
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
  ASSERT_TRUE(WaitForWindow(kDialog));
  // 9 seconds are inside the ten and 10.5 are past them, which pins the end of the wait between
  // the two.
  player.Wait(9);
  EXPECT_TRUE(Waiting());
  player.Wait(1.5);
  EXPECT_FALSE(Waiting());
  EXPECT_THAT(Cells(), testing::Contains("local1"));
}

TEST_F(MailDialogTest, AfterAReadWithoutWordTheWaitEndsToo) {
  Deliver("Prize", "text", List{Gift("coin", 2)});
  OpenInbox();
  OpenLetter("server1");
  // Cut off only after the letter is open, so the silence falls on the collecting alone. The gift
  // matters: without one the opening would already have read the letter.
  engine().messages().UnsubscribeOwner(FindModel<MailModel>(context().modules()));
  ASSERT_TRUE(player.Tap("btn_int_dialog_mail_mid_description_attach_get"));
  player.Wait(9);
  EXPECT_TRUE(Waiting());
  player.Wait(1.5);
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(player.CanTap("btn_int_dialog_mail_top_exit"));
}

TEST_F(MailDialogTest, ALongLetterScrollsALineAtATime) {
  std::string text;
  // Forty sentences, about 1700 characters, are more than the view holds, which is what brings the
  // arrows up.
  for (int i = 0; i < 40; ++i) text += "A long line of a long letter that goes on. ";
  WriteLocal("Long", text, {{.item = "coin", .count = 1}});
  OpenInbox();
  OpenLetter("local1");
  EXPECT_TRUE(IsShown("obj_int_dialog_mail_mid_description_arrows"));
  EXPECT_FALSE(player.CanTap("obj_int_dialog_mail_mid_description_down_arrow"));
  // The up arrow moves on through the text: one press takes the scroll position to 1. At the start
  // the down arrow has nowhere to go and takes no tap.
  ASSERT_TRUE(player.Tap("obj_int_dialog_mail_mid_description_up_arrow"));
  EXPECT_EQ(Find("scc_int_dialog_mail_mid_description_msg").scroll_position(), 1);
  EXPECT_TRUE(player.CanTap("obj_int_dialog_mail_mid_description_down_arrow"));
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// Does not start the game in a constructor as MailDialogTest does: each test fills in setup first
// and then calls StartFreePlay.
class MailSaveTest : public GameTest {
 protected:
  // Keeps the files in memory. The engine gets its address, so a test can read here what the
  // dialog saved.
  MemoryNoteFolder notes;
};

TEST_F(MailSaveTest, TheEditorSavesALettersRawTextBesideTheSave) {
  setup.engine.notes = &notes;
  setup.engine.device.editor = true;
  StartFreePlay();
  Core<core::PostOffice>().Deliver(Record{{"from", Record{{"name", "../Anna"}, {"level", 1}, {"photo", "woman"}}},
                                          {"subject", "Hi"},
                                          {"text", "<b>raw</b> words"},
                                          {"attach", List{Gift("coin", 1)}}});
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
  ASSERT_TRUE(player.WaitUntil([this] { return IsShown("obj_int_dialog_mail_mid_post_sender_server1"); }));
  player.Wait(0.5);
  ASSERT_TRUE(player.Tap("obj_int_dialog_mail_mid_post_sender_server1"));
  player.Wait(1);
  ASSERT_TRUE(player.Tap("btn_int_dialog_mail_save"));
  ASSERT_EQ(notes.files().size(), 1u);
  // In the file's name the first dot and the slash of "../Anna" become underscores, so the
  // sender's name cannot lead to another folder.
  EXPECT_TRUE(notes.files().begin()->first.starts_with("_._Anna_"));
  // The file gets the text as sent, markup included.
  EXPECT_EQ(notes.files().begin()->second, "<b>raw</b> words");
}

TEST_F(MailSaveTest, LettersOfTwoLongNamedSendersAreKeptApart) {
  setup.engine.notes = &notes;
  setup.engine.device.editor = true;
  StartFreePlay();
  std::string common;
  // 24 bytes in UTF-8, twenty times over: the two names differ only after 480 bytes, far beyond
  // the 120 allowed for a file's name. Cutting alone would give both letters the same name.
  for (int i = 0; i < 20; ++i) common += "Ёлкин-Палкин ";
  for (const char* last : {"Первый", "Второй"}) {
    Core<core::PostOffice>().Deliver(Record{{"from", Record{{"name", common + last}, {"level", 1}, {"photo", "woman"}}},
                                            {"subject", "Hi"},
                                            {"text", last},
                                            {"attach", List{Gift("coin", 1)}}});
  }
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
  for (const char* cell :
       {"obj_int_dialog_mail_mid_post_sender_server2", "obj_int_dialog_mail_mid_post_sender_server1"}) {
    // The list may still be settling after the letter before, so the row must take a tap again.
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(cell); }));
    player.Wait(0.5);
    ASSERT_TRUE(player.Tap(cell));
    player.Wait(1);
    ASSERT_TRUE(player.Tap("btn_int_dialog_mail_save"));
  }
  ASSERT_EQ(notes.files().size(), 2u);
  for (const auto& [name, text] : notes.files()) {
    // The ending must survive the shortening.
    EXPECT_TRUE(name.ends_with(".txt")) << name;
    EXPECT_LE(name.size(), 120u) << name;
  }
}

TEST_F(MailSaveTest, OutsideTheEditorThereIsNoSaveButton) {
  // The folder is given but the editor is not switched on, so a place to save to does not bring
  // the button up by itself.
  setup.engine.notes = &notes;
  StartFreePlay();
  Core<core::PostOffice>().Deliver(Record{{"subject", "Hi"}, {"text", "words"}, {"attach", List{Gift("coin", 1)}}});
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
  ASSERT_TRUE(player.WaitUntil([this] { return IsShown("obj_int_dialog_mail_mid_post_sender_server1"); }));
  player.Wait(0.5);
  ASSERT_TRUE(player.Tap("obj_int_dialog_mail_mid_post_sender_server1"));
  player.Wait(1);
  EXPECT_FALSE(IsShown("btn_int_dialog_mail_save"));
}

}  // namespace
}  // namespace curio::test
