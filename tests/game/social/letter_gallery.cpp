/*
 * Takes pictures of the letter dialog on three screens: with a long text, for the id -2 with its
 * tip, and for a friend on a tablet. UseDevice comes before StartFreePlay in the tests that choose
 * a device.
 */
#include "game/ports/social.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, Letter) {
  StartFreePlay();
  Int<SocialOperations>().DialogLetterShow(Record{{"to_userId", 20417}, {"to_userName", "Annabel Finch"}});
  ASSERT_TRUE(WaitForWindow("int_dialog_letter"));
  // Long enough to show how the field breaks a text into lines.
  player.Type(
      "Dear Annabel, the square is lovely tonight. Shall we meet by the fountain and look for the lost keys "
      "together?");
  player.Wait(0.5);
  Snap("letter");
}

TEST_F(Gallery, LetterOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  // The negative id brings up the tip in place of the number.
  Int<SocialOperations>().DialogLetterShow(Record{{"to_userId", -2}, {"to_userName", "John"}});
  ASSERT_TRUE(WaitForWindow("int_dialog_letter"));
  player.Wait(0.5);
  Snap("letter_android");
}

// A friend's id, with the platform's letter, as the social screen shows it.
TEST_F(Gallery, LetterOnATablet) {
  UseDevice("ios", Size{2048, 1536});
  StartFreePlay();
  Int<SocialOperations>().DialogLetterShow(Record{{"to_userId", 20417}, {"to_userName", "Annabel Finch"}});
  ASSERT_TRUE(WaitForWindow("int_dialog_letter"));
  player.Wait(0.5);
  Snap("letter_ios");
}

}  // namespace
}  // namespace curio::test
