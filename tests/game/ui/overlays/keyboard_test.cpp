/*
 * Types into editable fields through the game's own on-screen keys and through the platform's
 * keyboard. `StartTyping` launches the game and opens the keyboard on a hidden field, and the
 * tests then tap keys by code and compare the field's text, the events raised and the two
 * callbacks. A finished entry counts as a return, one broken off by a window as a cancel.
 */
#include "engine/packets.h"
#include "game/ui/overlays/overlay_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

class KeyboardTest : public OverlayTest {
 protected:
  void StartTyping(const char* device, bool system_keyboard = false) {
    UseDevice(device, Size{1366, 768});
    BeforeStart([this, system_keyboard] { engine().packets().SetFeature("system_keyboard", system_keyboard); });
    StartFreePlay();
    field = scene().Create(Kind::kEditableText, "txt_name", Host("obj_form", {400, 200}));
    // "old" is what a cancel must bring back. The keyboard itself starts from "Zoë", and the limit
    // of 6 counts characters, not bytes.
    field.SetText("old").SetMaxChars(6).SetShown(false);
    overlays().KeyboardShow(
        "txt_name", "Zoë", [this] { ++returns; }, [this] { ++cancels; });
    player.Wait(0.35);
  }

  void TapKeys(std::initializer_list<const char*> codes) {
    for (const char* code : codes) player.Tap(Concat("btn_int_keyboard_key", code));
  }

  Object field;
  int returns = 0;
  int cancels = 0;
};

TEST_F(KeyboardTest, TypesInEveryLayerUpToTheLimit) {
  StartTyping("android");
  const auto& taps = Watch("interface:keyboard_tapkey");
  // Backspace takes "ë" off whole and leaves "Zo". Then come "q", a shifted "W" and "@" from the
  // number layer.
  TapKeys({"_backspace", "1", "_shift_lft", "2", "_num_rgt", "22"});
  EXPECT_EQ(TextOf("txt_int_keyboard_key_num_lft"), "ABC");
  // The space is the sixth character, so "M" is refused by the limit, yet its tap is still
  // reported. It is a capital because shift outlasts the number layer.
  TapKeys({"_num_lft", "_space", "26", "_return"});
  EXPECT_EQ(field.text(), "ZoqW@ ");
  EXPECT_THAT(taps, ElementsAre("backspace", "q", "shift", "W", "num", "@", "num", " ", "M", "enter"));
  EXPECT_EQ(returns, 1);

  overlays().KeyboardInputEnable(false);
  EXPECT_FALSE(player.CanTap("btn_int_keyboard_key1"));
  const auto& closed = Watch("interface:keyboard_closed");
  overlays().KeyboardHide(/*keep_visible=*/true);
  player.Wait(0.35);
  // The keyboard is already down, so even a forced hide must neither report a second closing nor
  // hide the field that was kept visible.
  overlays().KeyboardHide(false, /*forced=*/true);
  player.Wait(0.35);
  EXPECT_TRUE(IsShown("txt_name"));
  EXPECT_EQ(closed.size(), 1u);
  EXPECT_EQ(cancels, 0);
}

TEST_F(KeyboardTest, ASecondFieldTakesTheKeysOverInLowerCase) {
  StartTyping("android");
  // Shift is left on for the first field. The second one must start without it, so key 11 gives
  // "a".
  TapKeys({"_shift_rgt"});
  const Object other = scene().Create(Kind::kEditableText, "txt_other", "obj_form").SetMaxChars(3);
  overlays().KeyboardShow("txt_other");
  TapKeys({"_backspace", "11"});
  EXPECT_EQ(other.text(), "a");
  EXPECT_EQ(field.text(), "Zoë");
}

TEST_F(KeyboardTest, AWindowBreaksTheTypingOff) {
  StartTyping("android");
  TapKeys({"1"});
  Service<Windows>().WindowShow(scene().Create(Kind::kPlain, "int_dialog_blank").name(), {});
  player.Wait(0.35);
  EXPECT_EQ(field.text(), "old");
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(returns, 0);
  EXPECT_FALSE(IsShown("btn_int_keyboard_key1"));
}

TEST_F(KeyboardTest, ThePlatformTypesOnAComputerOrByTheFeature) {
  for (const char* device : {"pc", "android"}) {
    // The computer uses the platform's keyboard with the feature off, the phone only by the
    // feature. `std::string` makes this compare the letters and not two pointers.
    StartTyping(device, /*system_keyboard=*/device == std::string("android"));
    player.Type("y");
    player.PressEnter();
    EXPECT_FALSE(IsShown("btn_int_keyboard_key1"));
    overlays().KeyboardHide(false, /*forced=*/true);
    EXPECT_EQ(field.text(), "Zoëy");
    EXPECT_FALSE(field.visible());
    // Each round needs a fresh game, but the counters live in the test, so two rounds give two
    // returns.
    Quit();
  }
  EXPECT_EQ(returns, 2);
  EXPECT_EQ(cancels, 0);
}

}  // namespace
}  // namespace curio::test
