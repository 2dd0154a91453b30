/*
 * Takes gallery pictures of the notification dialog: a full message on the default device and on a
 * wide phone, and a plain one. Show starts the game itself, so a test that wants another device
 * must choose it first.
 */
#include "game/ports/social.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

// Fills each part of the dialog: a description of several sentences, five items of which the wand
// has no count, and two buttons.
const Value kNews = Record{
    {"header", "A Letter from the Guild"},
    {"description",
     "The searchers' guild thanks you for a week of keen eyes. Your finds are the talk of the valley, and the guild "
     "sends along a little something for the road ahead. May the lamps burn long and the shadows give up their "
     "secrets. More tasks await at the castle square, where the knight keeps watch over the old gate."},
    {"items",
     List{Record{{"name", "coin"}, {"count", 250}}, Record{{"name", "diamond"}, {"count", 5}}, Record{{"name", "wand"}},
          Record{{"name", "experience"}, {"count", 40}}, Record{{"name", "crystalball"}, {"count", 2}}}},
    {"buttons", List{Record{{"name", "To the square"}, {"type", "TB_OpenLocation"}, {"target", "rm_castlesquare"}},
                     Record{{"name", "Later"}, {"type", "TB_Close"}}}}};

class NotificationGallery : public Gallery {
 protected:
  void Show(const Value& message) {
    StartFreePlay();
    Int<SocialOperations>().DialogNotificationShow(message);
    ASSERT_TRUE(WaitForWindow("int_dialog_notification"));
    // Gives the window half a second to settle before the picture.
    player.Wait(0.5);
  }
};

TEST_F(NotificationGallery, Notification) {
  Show(kNews);
  Snap("notification");
}

TEST_F(NotificationGallery, NotificationOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  Show(kNews);
  Snap("notification_android");
}

TEST_F(NotificationGallery, NotificationPlain) {
  // With neither items nor buttons, this shows the dialog at its smallest content.
  Show(Record{{"header", "Welcome back"}, {"description", "Your searches wait."}});
  Snap("notification_plain");
}

}  // namespace
}  // namespace curio::test
