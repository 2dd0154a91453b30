/*
 * Takes gallery pictures of the mail dialog: the list with a friend's letter and a welcome letter
 * with four gifts, then an opened letter, on the default device and on a wide phone. The fixture
 * stops at the list, so each test taps the sender itself.
 */
#include "core/server/post_office.h"
#include "game/runtime/cmn.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class MailGallery : public Gallery {
 protected:
  void OpenLetterWithGifts(std::string_view device) {
    // Any name but "android" keeps the default device. The choice comes before StartFreePlay, so
    // the game starts on that screen.
    if (device == "android") UseDevice("android", Size{2340, 1080});
    StartFreePlay();
    const Record anna{{"name", "Annabel Finch"}, {"level", 13}, {"photo", "woman"}, {"userId", 20417}};
    Core<core::PostOffice>().Deliver(Record{{"from", anna},
                                            {"subject", "Letter from friend"},
                                            {"text", "The lamps are lit in the square tonight. Come and see!"}});
    Core<core::PostOffice>().Deliver(
        Record{{"subject", "#mail_bot_welcome_header#"},
               {"text", "#mail_bot_welcome_text#"},
               {"attach", List{Record{{"item", "coin"}, {"count", 150}}, Record{{"item", "crystalball"}, {"count", 1}},
                               Record{{"item", "wand"}, {"count", 2}}, Record{{"item", "diamond"}, {"count", 5}}}}});
    ASSERT_TRUE(player.TapWhenReady("btn_int_button_mail", 8));
    // The wait is for the very entry that both tests tap next.
    ASSERT_TRUE(player.WaitUntil([this] { return IsShown("obj_int_dialog_mail_mid_post_sender_server2"); }));
    player.Wait(1);
  }
};

TEST_F(MailGallery, Mail) {
  OpenLetterWithGifts("pc");
  Snap("mail");
  ASSERT_TRUE(player.Tap("obj_int_dialog_mail_mid_post_sender_server2"));
  player.Wait(1.5);
  Snap("mail_letter");
}

TEST_F(MailGallery, MailOnAWidePhone) {
  OpenLetterWithGifts("android");
  ASSERT_TRUE(player.Tap("obj_int_dialog_mail_mid_post_sender_server2"));
  player.Wait(1.5);
  Snap("mail_letter_android");
}

}  // namespace
}  // namespace curio::test
