#pragma once

#include <array>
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
struct BurstColour;

class PuzzlePacksDialog : public GameModule, public PuzzleDialogPort {
 public:
  static constexpr int kSpots = 14;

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
  void ScaleImageForPack(Object hub, double offset);
  void PuzzlePackDragTimerUpdate();
  void PuzzlePackDragDropEnd();
  void PuzzlePackDragStart();
  void PuzzlePackDragDrop();
  void PuzzlePackScrollUpdateDone();
  void UpdateOnScroll();
  void SetArrows(bool left, bool right);
  void PuzzlePackArrowTap(int step);
  void PuzzlePackShiftScroll(int step);

  void BuyPack(const std::string& pack, const std::string& currency);
  void OpenPack(const std::string& pack);
  void OpenPackAnim(const std::string& pack, const std::vector<int>& pieces);
  std::array<int, kSpots> GenerateIds();
  void GeneratePieces(const BurstColour& colour, const std::array<int, kSpots>& spots, const std::vector<int>& pieces,
                      int count);
  void CreatePiece(const std::string& animation, int spot, int frame);
  void DimPiece(const BurstColour& colour, int spot);
  void ClosePackAnim(const std::string& animation, const std::vector<int>& spots);
  void Coord(const std::string& animation);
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
