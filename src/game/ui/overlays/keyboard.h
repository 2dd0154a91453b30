#pragma once

#include <optional>
#include <string>

#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

struct KeyboardKey;

// The control "int_keyboard": lets the player type into an editable text. On a phone without the feature
// "system_keyboard" it slides its own keys in; elsewhere the platform types, and it only readies the field.
class Keyboard : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  // All that a show starts afresh. While idle, `field` names nothing.
  struct Entry {
    Object field = {};
    ObjectProperties saved = {};
    Action on_return = {};
    Action on_cancel = {};
    bool shift = false;
    bool numbers = false;
  };

  void KeyboardShow(const std::string& edit_object, const std::optional<std::string>& default_text, Action on_return,
                    Action on_cancel);
  void KeyboardHide(bool keep_visible, bool forced);
  void KeyboardInputEnable(bool enabled);

  void SlideIn();
  void SlideOut();
  double HiddenY() const;
  void BuildKeys();
  void LabelKeys() const;
  std::string LabelOf(const KeyboardKey& key) const;

  void TapKey(const KeyboardKey& key);
  // Answers the key's value.
  std::string Apply(const KeyboardKey& key);
  void Type(const std::string& character);

  bool on_screen_ = false;
  bool shown_ = false;
  Entry entry_;
};

}  // namespace curio
