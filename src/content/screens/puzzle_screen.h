#pragma once

#include <optional>
#include <string>

#include "game/ports/puzzles.h"
#include "game/ports/screens.h"
#include "game/puzzles/puzzle_records.h"
#include "game/ui/access.h"

namespace curio::content {

// The play of a whole puzzle: its pieces lie shuffled beside the board, and the player drags each onto its place,
// where it stays. When every piece is in, the end dialog pays out the play's rewards.
class PuzzleScreen : public UiModule, public ScreenModule, public PuzzleScreenPort {
 public:
  using UiModule::UiModule;

  void Init() override;
  void ExitTap() override;
  void Show(const std::string& puzzle) override;

 private:
  void LayOut();
  void OnDrop(int piece);
  void ShowCount() const;
  void Finish();
  void OpenEndDialog();

  std::optional<puzzles::PuzzleRecord> puzzle_;
  int placed_ = 0;
  bool playing_ = false;
  bool opened_ = false;
};

}  // namespace curio::content
