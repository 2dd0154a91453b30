/*
 * Shows a character's portrait, name and line of speech. A first line opens the window, while a
 * line that comes when it is already open fades the content out, swaps it unseen and fades it back
 * in. Both paths go through Fill, which also replaces the button actions. The buttons run only
 * what the caller gave, so closing the box is left to DialogCharacterHide or the window's own
 * close action.
 */
#include "game/boxes/speech_box.h"

#include <cmath>

#include "game/database/map_queries.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"

namespace curio::boxes {
namespace {

constexpr char kContent[] = "obj_int_dialog_character";
constexpr char kPortrait[] = "spr_int_dialog_character_lft_character_image";

constexpr Seconds kFadeTime = 0.15;
constexpr double kLeastTextHeight = 100;
constexpr double kTopOffset = 20;
constexpr double kPortraitScale = 0.7;
constexpr double kBackingY = 125;
constexpr double kNamePlateY = 278;
constexpr double kColumnMargins = 80;

// A character keeps one name in all its guises, such as "vampire_masked".
std::string NameIdOf(std::string_view character) {
  // Matches the name anywhere in the character's id, and the first match wins: "vampire_masked"
  // gives "str_chr_vampire".
  for (const std::string_view name : {"vampire", "ironknight", "innkeeper"}) {
    if (Contains(character, name)) return Concat("str_chr_", name);
  }
  return "str_chr_";
}

}  // namespace

void SpeechBox::Init() {
  BoxOperations& operations = Int<BoxOperations>();
  operations.DialogCharacterShow = [this](const std::string& character, const std::string& text_id, Action go_on,
                                          Action skip) {
    // Stands in for an action the caller left out, so both buttons have something to run.
    const Action nothing = [] {};
    DialogCharacterShow({character, text_id, go_on ? go_on : nothing, skip ? skip : nothing});
  };
  operations.DialogCharacterHide = [this] { window_.Hide(); };
}

void SpeechBox::DialogCharacterShow(const Line& line) {
  // The window stays as it is, so a conversation does not zoom in again with each line.
  if (window_.IsOpen()) return CrossFade(line);

  const Action open = [this, line] {
    // A fade that the last close interrupted would bring its own line back.
    Find(kContent).Stop(Channel::kAlpha).SetAlpha(1);
    Fill(line);
    window_.FitCloseButton();
  };
  const Vec2 center = cmn().CorrectCoords(kGameField.Center());
  windows().WindowShow(name(), {open, [this] { window_.Hide(); }}, center, center);
}

void SpeechBox::CrossFade(const Line& line) {
  const Object content = Find(kContent);
  // The time shrinks with what is left to fade: from an alpha of 0.4 it takes 0.06 seconds instead
  // of 0.15, which keeps the speed even when a line arrives during a fade-in.
  content.AnimateTo(Channel::kAlpha, 0.0, content.alpha() * kFadeTime, Ease::kIn, [this, content, line] {
    // Filled at an alpha of 0, so the change of portrait and text is not seen.
    Fill(line);
    content.AnimateTo(Channel::kAlpha, 1.0, kFadeTime, Ease::kOut);
  });
}

void SpeechBox::Fill(const Line& line) {
  const std::string object = "chr_" + line.character;
  Find(kPortrait).SetResource(Concat(database().map().GetMapObjectIconRes(object).value_or(""), '/', object));
  Find("txt_int_dialog_character_lft_character_name").SetText(NameIdOf(line.character));
  Find("txt_int_dialog_character_mid_description").SetText(markup().GetColoredString(line.text_id, "character"));
  // The triggers are set with every line, so a tap runs the actions of the line on screen and not
  // those of the one before.
  taps().SetTapTrigger("btn_int_dialog_character_bot_close", line.go_on);
  taps().SetTapTrigger("btn_int_dialog_character_top_exit", line.skip);
  window_.FormTop({window_.Description(kLeastTextHeight)}, {.top_height = 0, .offset_top = kTopOffset});
  // Comes after the portrait's resource is set, since the column is measured from the picture's
  // drawn height.
  FormPortrait();
}

void SpeechBox::FormPortrait() {
  const Object portrait = Find(kPortrait);
  // The height is made even, which keeps the column on whole pixels.
  const double half = std::floor(std::ceil(kPortraitScale * portrait.DrawnHeight()) / 2);
  // A drawn height of 301 scales to 210.7, is raised to 211 and halved to 105.5, and becomes 105.
  // The portrait then sits at 105, the backing at 230 and the name plate at 383.
  portrait.SetY(half);
  Find("spr_int_dialog_character_lft_character_bg").SetY(kBackingY + half);
  Find("spr_int_dialog_character_lft_character_name").SetY(kNamePlateY + half);
  const double height = kColumnMargins + 2 * half;
  // Moving up by half the height centres the column: with a half of 105 the height is 290 and y is
  // -145.
  Find("obj_int_dialog_character_lft").SetInputHeight(height).SetY(-height / 2);
}

}  // namespace curio::boxes
