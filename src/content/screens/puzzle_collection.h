#pragma once

#include <string>
#include <vector>

#include "game/ports/puzzles.h"
#include "game/ports/screens.h"
#include "game/puzzles/puzzle_records.h"
#include "game/ui/access.h"

namespace curio::content {

// The picture gallery: the pieces of the puzzle being collected on its board, and the ways to the list of pictures,
// the packs and a play of the picture once it is whole.
class PuzzleCollectionScreen : public UiModule, public ScreenModule, public PuzzleCollectionPort {
 public:
  using UiModule::UiModule;

  void Init() override;
  void ExitTap() override;
  void PuzzleList_SetCurrent(const std::string& puzzle) override;
  void ButtonPlay_Start(const std::string& puzzle) override;

 private:
  void Update();
  void ShowPieces(const puzzles::PuzzleRecord& puzzle);
  void ShowPlay(const std::optional<puzzles::PuzzleRecord>& puzzle);
  void TickRest();
  void ClickInfo();

  std::string shown_puzzle_;
  std::vector<int> shown_pieces_;
};

}  // namespace curio::content
