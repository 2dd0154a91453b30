#pragma once

namespace curio::boxes {

// The backgrounds that a dialog's bottom button changes between.
inline constexpr char kPlainButton[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_1";
inline constexpr char kBuyButton[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_2";
inline constexpr char kOtherButton[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_3";
inline constexpr char kDestroyButton[] = "assets/content/interface/common/button_red";

}  // namespace curio::boxes
