/*
 * Readies a text field for typing and, where the platform doesn't type, slides in a keyboard of
 * its own. KeyboardShow stores the field and its callbacks in entry_, which the key taps then work
 * on; KeyboardHide empties it again. The keys are built at the first slide-in from the table in
 * KeyboardKeys and relabelled whenever shift or numbers change. shown_ follows the keyboard's
 * direction rather than its position: it flips as a slide starts.
 */
#include "game/ui/overlays/keyboard.h"

#include <utility>

#include "engine/device.h"
#include "game/ports/logic.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/overlays/keyboard_keys.h"
#include "game/ui/taps.h"

namespace curio {
namespace {

using Role = KeyboardKey::Role;

constexpr Seconds kSlideTime = 0.3;
constexpr double kSlideDistance = 400;
constexpr double kKeyHeight = 80;

}  // namespace

void Keyboard::Init() {
  entry_ = {};
  shown_ = false;
  auto* logic = modules().Find<LogicPort>("logic");
  // Without the logic module, a mobile device gets the keys drawn here.
  on_screen_ = device().IsMobile() && !(logic && logic->IsSystemKeyboardEnabled());

  const double width = cmn().GetScreenSize().w;
  const double scale = cmn().GetInterfaceScale();
  Find("int_keyboard").SetPosition(width / 2, HiddenY()).SetScale(scale);
  // On a screen as wide as the field, an interface scale of 1.25 stretches the background by 1.25,
  // and one of 0.8 by 2 - 0.8 = 1.2, so it never gets narrower than the screen's own ratio.
  Find("anm_int_keyboard_bg").SetScaleX(width / kGameField.w * (scale >= 1 ? scale : 2 - scale));

  OverlayOperations& operations = Int<OverlayOperations>();
  operations.KeyboardShow = [this](const std::string& field, const std::optional<std::string>& text, Action on_return,
                                   Action on_cancel) {
    KeyboardShow(field, text, std::move(on_return), std::move(on_cancel));
  };
  operations.KeyboardHide = [this](bool keep_visible, bool forced) { KeyboardHide(keep_visible, forced); };
  operations.KeyboardInputEnable = [this](bool enabled) { KeyboardInputEnable(enabled); };
}

void Keyboard::KeyboardShow(const std::string& edit_object, const std::optional<std::string>& default_text,
                            Action on_return, Action on_cancel) {
  const Object field = Find(edit_object);
  // The properties are saved before the field is touched below, so a forced hide can bring them
  // back. Shift and numbers start off again, which is why keys already on screen need new labels.
  entry_ = {field, field.properties(), std::move(on_return), std::move(on_cancel)};
  if (shown_) return LabelKeys();

  field.SetActive(true).SetVisible(true);
  if (default_text) field.SetText(*default_text);
  if (on_screen_) {
    SlideIn();
  } else {
    field.SetInput(true).SetHandler(Trigger::kSubmit, entry_.on_return);
  }
}

void Keyboard::KeyboardHide(bool keep_visible, bool forced) {
  // Undoes a KeyboardInputEnable(false) that may still be in force.
  Find("int_keyboard_keys_hub").SetInput(true);
  // Emptied before the callbacks at the end run, so that one of them can start a new show without
  // having its entry wiped here.
  const Entry entry = std::exchange(entry_, {});
  // Its dialog may have deleted the field meanwhile.
  const Object field = entry.field.IfPresent().SetShown(false).SetVisible(keep_visible);
  if (!on_screen_) field.SetHandler(Trigger::kSubmit, {});
  // Where the platform types, shown_ stays false, so a forced hide neither restores the field nor
  // calls back.
  if (!shown_) return;

  SlideOut();
  if (!forced) return;
  field.SetProperties(entry.saved);
  (entry.on_cancel ? entry.on_cancel : entry.on_return)();
}

void Keyboard::KeyboardInputEnable(bool enabled) {
  if (!entry_.field.Exists()) return;
  entry_.field.SetInput(enabled);
  Find("int_keyboard_keys_hub").SetInput(enabled);
}

void Keyboard::SlideIn() {
  shown_ = true;
  // Labels go onto texts that BuildKeys clones, so this order matters.
  BuildKeys();
  LabelKeys();
  Find("anm_int_keyboard").SetPlaying(true);
  const Object root = Find("int_keyboard").SetShown(true).SetInput(false);
  // The field takes input only once the keys have arrived. entry_ is read at that moment, so a
  // show that came during the slide gets its own field and callback.
  root.AnimateTo(Channel::kY, cmn().GetScreenSize().h, kSlideTime, Ease::kOut, [this, root] {
    entry_.field.IfPresent().SetInput(true).SetHandler(Trigger::kSubmit, entry_.on_return);
    root.SetInput(true);
    bus().CallInstantEventHandler("interface:keyboard_showed");
  });
}

void Keyboard::SlideOut() {
  shown_ = false;
  const Object root = Find("int_keyboard").SetInput(false);
  root.AnimateTo(Channel::kY, HiddenY(), kSlideTime, Ease::kLinear, [this, root] {
    root.SetVisible(false);
    bus().CallInstantEventHandler("interface:keyboard_closed");
  });
}

// With a screen height of 768 and a scale of 1.5, this is 768 + 600 = 1368.
double Keyboard::HiddenY() const { return cmn().GetScreenSize().h + kSlideDistance * cmn().GetInterfaceScale(); }

void Keyboard::BuildKeys() {
  for (const KeyboardKey& key : KeyboardKeys()) {
    const std::string name = Concat("int_keyboard_", key.code);
    // Looked up by name before the clone exists; the same handle serves once it does. Keys from an
    // earlier show are kept.
    const Object button = Find("btn_" + name);
    if (button.Exists()) continue;
    cmn().objects().ObjectClone("btn_int_keyboard_key_def", name, /*recursive=*/true, "int_keyboard_keys_tmp");
    const Size size{key.width, kKeyHeight};
    button.SetPosition(key.position).SetInputRect(Rect::Centered(size));
    Find(Concat("spr_", name, "_focus")).SetSize(size);
    const Object face = Find(Concat("spr_", name, "_bg")).SetSize(size);
    if (key.role != Role::kCharacter) {
      // The keys that type no letter of their own look like this second pattern.
      face.SetResource(Find("spr_int_keyboard_command_def").resource());
      Find("txt_" + name).SetStyle(Find("txt_int_keyboard_command_def").style());
    }
    // Holds a reference to the table entry, so the table must outlive the buttons.
    taps().SetTapTrigger(button, [this, &key] { TapKey(key); });
  }
}

void Keyboard::LabelKeys() const {
  for (const KeyboardKey& key : KeyboardKeys()) Find(Concat("txt_int_keyboard_", key.code)).SetText(LabelOf(key));
}

// Also gives the character to type, so a key types what it shows. Shift turns "q" into "Q" and the
// numbers key's "abc" into "ABC", but leaves words such as "Return" as they are.
std::string Keyboard::LabelOf(const KeyboardKey& key) const {
  const std::string_view label = entry_.numbers ? key.symbol : key.letter;
  const bool has_case = key.role == Role::kCharacter || key.role == Role::kNumbers;
  return entry_.shift && has_case ? ToUpper(label) : std::string(label);
}

void Keyboard::TapKey(const KeyboardKey& key) {
  const std::string value = Apply(key);
  bus().CallInstantEventHandler("interface:keyboard_tapkey", value);
}

std::string Keyboard::Apply(const KeyboardKey& key) {
  switch (key.role) {
    case Role::kReturn:
      entry_.on_return();
      return "enter";
    case Role::kNumbers:
      entry_.numbers = !entry_.numbers;
      LabelKeys();
      return "num";
    case Role::kShift:
      // Shift stays on until it is tapped again; typing a letter doesn't end it.
      entry_.shift = !entry_.shift;
      LabelKeys();
      return "shift";
    case Role::kBackspace:
      entry_.field.IfPresent().SetText(std::string(WithoutLastCharacter(entry_.field.text())));
      return "backspace";
    case Role::kSpace:
    case Role::kCharacter:
      break;
  }
  const std::string character = key.role == Role::kSpace ? " " : LabelOf(key);
  // The value is returned, and so announced, even when the field is full and takes nothing.
  Type(character);
  return character;
}

void Keyboard::Type(const std::string& character) {
  const std::string& text = entry_.field.text();
  // Counts characters, not bytes. With a limit of 10, the tenth still goes in at a count of 9, and
  // the next is refused. cmp_less compares correctly even if the two types differ in sign.
  if (std::cmp_less(CharacterCount(text), entry_.saved.style.max_chars))
    entry_.field.IfPresent().SetText(text + character);
}

}  // namespace curio
