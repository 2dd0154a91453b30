/*
 * Pictures the item dialog in five modes, the maintenance notice in three states and the speech
 * box with a line that names things. Every test starts free play, asks BoxOperations for the
 * dialog and waits for its window before the snap.
 */
#include "engine/strings.h"
#include "game/ports/boxes.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

TEST_F(Gallery, ItemDialog) {
  using enum ItemDialogMode;
  const std::tuple<ItemDialogMode, const char*, const char*> pages[] = {{kInfo, "keyring", "item_info"},
                                                                        {kGhostInfo, "ghost_page", "item_ghost_info"},
                                                                        {kBuy, "crystalball", "item_buy"},
                                                                        {kBuySend, "feather", "item_buysend"},
                                                                        {kBuyAll, "magicenergy", "item_buyall"}};
  StartFreePlay();
  // The buy-all page further down needs to know how many are wanted. The modes before it leave
  // this request untouched.
  Int<BoxOperations>().DialogItemBuyAllParams({"magicenergy", 10});
  for (const auto& [mode, item, page] : pages) {
    Int<BoxOperations>().DialogItemShow(mode, item);
    ASSERT_TRUE(WaitForWindow("int_dialog_item"));
    Snap(page);
    CloseAllWindows();
  }
}

TEST_F(Gallery, MaintenanceNotice) {
  // Closes the notice by its own button and waits a second, so the next one does not meet it while
  // it is still closing.
  const auto snap = [this](bool banned, std::string_view page) {
    Int<BoxOperations>().DialogAppMaintenanceShow(banned);
    ASSERT_TRUE(WaitForWindow("int_dialog_app_maintenance"));
    Snap(page);
    player.Tap("btn_int_dialog_app_maintenance_bot_close");
    player.Wait(1);
  };
  StartFreePlay();
  snap(false, "maintenance");
  snap(true, "maintenance_banned");

  const std::string id = "str_int_dialog_app_maintenance_description";
  // Five copies of the text joined by spaces make it long. This changes the string for the rest of
  // the game, so it follows the pictures with the usual text.
  engine().strings().Set(id, Join(std::vector(5, engine().strings().Get(id)), " "));
  snap(false, "maintenance_long");
}

TEST_F(Gallery, SpeechBox) {
  StartFreePlay();
  // The names between # signs are replaced by the names of the item and the place.
  Int<BoxOperations>().DialogCharacterShow(
      "vampire", "Forgive me for not shaking hands. Would you look for the #item_phoenixkey# in #ho_hidingplace#?");
  ASSERT_TRUE(WaitForWindow("int_dialog_character"));
  Snap("speech_box");
}

}  // namespace
}  // namespace curio::test
