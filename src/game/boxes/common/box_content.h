#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/value.h"

namespace curio::boxes {

inline constexpr char kOkText[] = "str_int_dialog_common_confirmation_bot_close";
inline constexpr double kCaptionSize = 24;

// A button that stands beside the bottom one for as long as its box shows.
struct SecondButton {
  enum class Fit {
    kToSecond,  // both buttons are as wide as this one's caption asks
    kEachOwn,   // each follows its own caption, and takes taps near that only
  };

  std::string name;  // the button is "btn_<dialog>_bot_<name>"
  std::string text;
  Action action;
  // Its side and its distance from the middle, which the bottom button mirrors. The two never overlap.
  double x = 0;
  Fit fit = Fit::kToSecond;
};

// All that a box shows and does. Texts are display-string ids or finished texts.
struct BoxContent {
  std::string header;
  std::string description;
  Value param0;
  Value param1;
  bool raw_description = false;
  double description_lift = 0;
  std::string server_line;  // confirmations only
  bool price_row = false;   // confirmations only: the player's coins and diamonds

  Action accept;  // the bottom button, or "yes"
  Action reject;  // the top exit, or "no"
  std::string close_text = kOkText;
  double caption_size = kCaptionSize;
  std::optional<int> price;  // confirmations only: diamonds, on the bottom button
  bool price_icon_plays = true;
  bool has_close_button = true;
  bool closed_top = false;  // an ornament in place of the exit
  std::optional<SecondButton> second;
  bool destroys = false;  // choose boxes only: "yes" deletes something, so its button is red
};

}  // namespace curio::boxes
