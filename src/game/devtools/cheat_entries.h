#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ui/access.h"

namespace curio::devtools {

// The item count that an item entry asks for: "coin 500", "coin500" and "gift -3" are such; "coin" and "coin 5 " are
// not. The name stops at the first digit.
struct ItemGrant {
  std::string item;
  int count = 0;
};
std::optional<ItemGrant> ParseItemGrant(std::string_view text);

// Minutes as the developer types them, with blanks around; nothing for anything else, "nan" and "inf" included.
std::optional<double> ParseMinutes(std::string_view text);

// One of the panel's two text entries: a press on its label opens or closes it, and its button applies it.
class CheatEntry : public UiComponent {
 public:
  struct Names {
    const char* label;  // "obj_cheater_timer"
    const char* field;
    const char* apply;
    const char* field_back;
    const char* apply_back;
  };

  CheatEntry(Context& context, Names names) : UiComponent(context), names_(names) {}

  // Closed, with its presses wired; `apply` runs at the button and at the Enter key.
  void Init(Action apply);
  void Flip();
  void Close();
  bool IsOpen() const { return open_; }
  std::string Text() const;

 private:
  void ShowClosed();

  Names names_;
  Action apply_;
  bool open_ = false;
};

// The time entry and the item entry of the cheat panel.
class CheatEntries : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void Init();
  void CloseBoth();
  bool IsItemEntryOpen() const { return items_.IsOpen(); }

  // The debug offset of the game's clock, in minutes rounded up, into the time field.
  void ShowOffset();
  void SetDebugTime();
  void GetItems();

 private:
  CheatEntry time_{context(),
                   {"obj_cheater_timer", "ted_cheater_timer", "btn_cheater_settime", "spr_cheater_timer_bg",
                    "spr_cheater_settime_bg"}};
  CheatEntry items_{context(),
                    {"obj_cheater_items_name", "ted_cheater_items_name", "btn_cheater_items",
                     "spr_cheater_items_name_bg", "spr_cheater_items_bg"}};
};

}  // namespace curio::devtools
