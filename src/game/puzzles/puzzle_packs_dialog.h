#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/puzzles.h"
#include "game/puzzles/puzzle_records.h"
#include "game/ui/dialog_window.h"
#include "game/ui/widgets/corner_close_button.h"

namespace curio::puzzles {

// The packs of puzzle pieces side by side in a strip that the player drags or steps: the pack in the middle is
// bought with diamonds or star dust, and opened into pieces of the puzzle being collected, which burst out of it.
class PuzzlePacksDialog : public GameModule, public PuzzleDialogPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  void Show() override;
  void Hide() override;

 private:
  struct Pack {
    std::string name;
    int price = 0;  // in diamonds
    std::string animfunc;
    int puzzle_count = 0;
  };

  void ReadPuzzleFolder();
  void Fill();
  void UpdatePrices();
  void UpdatePacks();
  void CreatePackObj(const Pack& pack);
  void ShowCount(const Pack& pack);
  const Pack* Selected() const;

  void PuzzlePackCellUpdate();
  void PuzzlePackDragStart();
  void PuzzlePackDragDrop();
  void PuzzlePackScrollUpdateDone();
  void UpdateOnScroll();
  void SetArrows(bool left, bool right);
  void PuzzlePackArrowTap(int step);

  void BuyPack(const std::string& pack, const std::string& currency);
  void OpenPack(const std::string& pack);
  void OpenPackAnim(const std::string& pack, const std::vector<int>& pieces);
  void ClosePackAnim(const std::string& colour, const std::vector<int>& spots, int count);
  void DeleteBurst();
  void Close();

  DialogWindow window_{context(), "int_dialog_puzzle_packs"};
  CornerCloseButton close_button_{context(), "obj_int_dialog_puzzle_packs_close", "int_dialog_puzzle_packs"};
  std::vector<Pack> packs_;
  bool dragging_ = false;
  int focus_ = 2;  // from 1
  std::optional<PuzzleRecord> puzzle_;
};

}  // namespace curio::puzzles
