#include "engine/documents/documents.h"
#include "game/runtime/cmn.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class LevelsGallery : public Gallery {
 protected:
  // The menu stays for as long as the content is not ready, and says nothing of the missing sound device.
  void StayInTheMenu() {
    setup.catalog.Remove("model_content");
    setup.catalog.Remove("int_dialog_common");
  }
};

TEST_F(LevelsGallery, LogosAndMenu) {
  StayInTheMenu();
  Launch();
  player.Wait(2);
  Snap("intro_publisher");
  player.Wait(4);
  Snap("intro_developer");
  player.Wait(6);
  Snap("menu");
  Service<Cmn>().WaitingShow();
  player.Wait(0.5);
  Snap("waiting");
}

TEST_F(LevelsGallery, SeasonalMenus) {
  StayInTheMenu();
  constexpr const char* kEvents[] = {"christmas", "spring", "halloween", "birthday"};
  for (const char* event : kEvents) {
    Launch();
    // The menu shows the first running event, so each page runs its own alone.
    for (const char* other : kEvents) {
      engine().documents().Upsert("player/events:name", other, Record{{"isActive", other == std::string_view(event)}});
    }
    player.Wait(12);
    Snap(Concat("menu_", event));
  }
}

TEST_F(LevelsGallery, Loading) {
  Launch();
  // The menu goes on once its notice about the missing sound device is closed.
  EXPECT_TRUE(player.TapWhenReady("btn_int_dialog_common_information_bot_close", 30));
  ASSERT_TRUE(player.WaitUntil([this] { return IsShown("obj_loading"); }, 20));
  player.Wait(1.2);
  Snap("loading");
}

}  // namespace
}  // namespace curio::test
