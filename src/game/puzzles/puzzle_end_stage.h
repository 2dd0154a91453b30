#pragma once

#include <string>

#include "base/callback.h"
#include "game/logic/access.h"
#include "game/runtime/event_bus.h"
#include "game/ui/widgets/corner_close_button.h"

namespace curio::puzzles {

// The stage of the puzzle end dialog: the boy who hides each staked reward in one hand, the sparkles of its two
// buttons, its four questions and the information and exit buttons in the corner. Each state of the boy starts his
// clip of its name and goes on when the clip ends; the locked ones keep the dialog from taking taps meanwhile.
class PuzzleEndStage : public GameComponent {
 public:
  // What it asks of the dialog.
  struct Dialog {
    Action close;
    Action show_info;
    Action exit;
  };

  PuzzleEndStage(Context& context, Dialog dialog);

  void Init();
  void InitBtn();
  void BtnHide();
  // Stops the boy, his sound and whatever his clip would have done next, and any wait for the bank.
  void Stop();

  void BoyLockDuringAnimation(bool input_on);
  void BoyStartOpen();
  void BoyStartStatic();
  void BoyStartGiveItem(const std::string& item);
  void BoyStartSelectLft(const std::string& item, Action then) { OpenHand("lft", item, std::move(then)); }
  void BoyStartSelectRgt(const std::string& item, Action then) { OpenHand("rgt", item, std::move(then)); }
  void BoyStartLosing(Action then) { Finish("losing", std::move(then)); }
  void BoyStartWin(Action then) { Finish("win", std::move(then)); }

  void MotivationPfxStart(std::string_view button);
  void MotivationPfxEnd(std::string_view button);

  void DialogWinAll();
  void DialogBuyTry(int price);
  void DialogTryToUse();
  void ExitBox();

 private:
  void BoyStartMix();
  void BoyStartSelect();
  void OpenHand(std::string_view hand, const std::string& item, Action then);
  void Finish(std::string_view clip, Action then);
  // Plays a clip with the input locked, and unlocks it before going on.
  void PlayLocked(std::string_view clip, Action then);
  void ShowHands(std::string_view left, std::string_view right);
  void Ask(std::string_view box, std::optional<int> price, bool cancel, Action accept, Action refuse);
  void BuyTry(int price);

  Dialog dialog_;
  CornerCloseButton corner_{context(), "obj_int_dialog_puzzle_end_top_btn", "int_dialog_puzzle_end"};
  EventToken nomoney_wait_;
};

}  // namespace curio::puzzles
