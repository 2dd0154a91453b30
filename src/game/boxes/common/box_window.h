#pragma once

#include <string>
#include <string_view>

#include "game/boxes/common/box_content.h"
#include "game/ports/boxes.h"
#include "game/ui/dialog_window.h"

namespace curio::boxes {

// "confirmation", "impossible", "information" or "choose".
std::string_view NameOf(BoxKind kind);

// The window of one kind of message box. Fill sets everything that any box may change, so nothing of one box is left
// for the next.
class BoxWindow : public UiComponent {
 public:
  BoxWindow(Context& context, BoxKind kind);

  const std::string& dialog() const { return frame_.name(); }
  const std::string& window() const { return frame_.root().name(); }

  void Fill(const BoxContent& content);
  // Fills the box that shows anew, without the sound of its opening.
  void Refill(const BoxContent& content);
  bool IsShown() const { return frame_.IsOpen(); }

  // Leaves the bottom button alone in the middle, as wide as it was.
  void RemoveSecondButton();
  void ShowCloseButton(bool shown) const;
  void SetCloseText(std::string_view text) const;
  void SetCaptionSize(double size) const;
  // Whether the box that the content fills shows the exit button at its top.
  bool ShowsExit(const BoxContent& content) const {
    return !content.closed_top && frame_.Part("btn", "top_exit").Exists();
  }

 private:
  void FillTexts(const BoxContent& content) const;
  void FillTop(const BoxContent& content) const;
  void FillChoosePair(const BoxContent& content) const;
  void FillCloseButton(const BoxContent& content) const;
  void AddSecondButton(const BoxContent& content);
  void Form(const BoxContent& content) const;
  double FitWithNarrowTouch(const Object& button) const;
  Object close_button() const { return frame_.Part("btn", "bot_close"); }

  BoxKind kind_;
  DialogWindow frame_;
  Object second_button_;
};

}  // namespace curio::boxes
