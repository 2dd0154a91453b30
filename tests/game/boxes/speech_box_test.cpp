/*
 * Checks the speech box: a new line fades in over the old one, names between # signs are replaced,
 * and the box stays open until its caller hides it. Button actions are noted in ran.
 */
#include "game/boxes/boxes_test.h"

namespace curio::test {
namespace {

constexpr char kBox[] = "int_dialog_character";
constexpr char kName[] = "txt_int_dialog_character_lft_character_name";
constexpr char kSpeech[] = "txt_int_dialog_character_mid_description";
constexpr char kGoOn[] = "btn_int_dialog_character_bot_close";
constexpr char kSkip[] = "btn_int_dialog_character_top_exit";

using SpeechBoxTest = BoxesTest;
RUN_ON_PC_AND_ANDROID(SpeechBoxTest);

TEST_P(SpeechBoxTest, FadesFromLineToLineAndLeavesClosingToItsCaller) {
  StartFreePlay();
  boxes().DialogCharacterShow("vampire", "Seek #item_wand#.", Note("go on"), Note("skip"));
  ASSERT_TRUE(WaitForWindow(kBox));
  EXPECT_EQ(TextOf(kName), "Count Vesper");
  EXPECT_EQ(TextOf(kSpeech), "Seek Magic wand.");
  player.Tap(kGoOn);
  // Both buttons run their action, yet neither closes the box, so the second tap still finds it
  // open.
  player.Tap(kSkip);

  boxes().DialogCharacterShow("trina", "Hello!");
  // The old speaker stays until the fade has run, so 0.1 seconds is too early and 0.4 in all is
  // enough.
  player.Wait(0.1);
  EXPECT_EQ(TextOf(kName), "Count Vesper");
  player.Wait(0.3);
  EXPECT_EQ(Find(kName).text(), "str_chr_");
  EXPECT_EQ(Find("obj_int_dialog_character").alpha(), 1);
  player.Tap(kGoOn);
  // The second line came without actions, and the first line's must not run again.
  EXPECT_EQ(ran, " go on skip");
  EXPECT_EQ(TopWindow(), kBox);

  boxes().DialogCharacterHide();
  EXPECT_EQ(TopWindow(), "");
}

TEST_P(SpeechBoxTest, AFadeThatACloseInterruptedDoesNotReplaceTheNextLine) {
  StartFreePlay();
  boxes().DialogCharacterShow("vampire", "First");
  boxes().DialogCharacterShow("vampire", "Second");
  // Closes in the middle of the fade to the second line, which must not overwrite the third one
  // later.
  boxes().DialogCharacterHide();
  boxes().DialogCharacterShow("ironknight", "Third");
  ASSERT_TRUE(WaitForWindow(kBox));
  EXPECT_EQ(TextOf(kSpeech), "Third");
  CloseAllWindows();
}

}  // namespace
}  // namespace curio::test
