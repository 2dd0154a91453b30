#pragma once

#include <string>

#include "game/ui/access.h"
#include "game/ui/dialog_window.h"

namespace curio::boxes {

// A character's portrait and a line of speech. A line that is asked for while the box is open fades in over the last.
// Neither button closes it: that is for the caller's actions, through DialogCharacterHide.
class SpeechBox : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  struct Line {
    std::string character;  // without "chr_"
    std::string text_id;
    Action go_on;
    Action skip;
  };

  void DialogCharacterShow(const Line& line);
  void CrossFade(const Line& line);
  void Fill(const Line& line);
  void FormPortrait();

  DialogWindow window_{context(), "int_dialog_character"};
};

}  // namespace curio::boxes
