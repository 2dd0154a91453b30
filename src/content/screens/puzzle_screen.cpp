/*
 * Runs one play of a puzzle by drag and drop. Show loads the record and LayOut deals the pieces
 * into shuffled spots at the sides; OnDrop settles those dropped near their place and counts them
 * in placed_. Once the count reaches the number of pieces, a short timer leads to Finish, which
 * locks the pieces and opens the end dialog; ExitTap goes the same way while playing_ is set.
 * LayOut, OnDrop and ShowCount read puzzle_ unchecked, so Show must have found a puzzle first.
 */
#include "content/screens/puzzle_screen.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "base/random.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/runtime/names.h"
#include "game/ui/screens.h"

namespace curio::content {
namespace {
using puzzles::PuzzleRecord;

constexpr char kScreen[] = "int_puzzle";
constexpr char kPieces[] = "obj_int_puzzle_pieces";
constexpr char kBoardPlace[] = "obj_int_puzzle_board";
// A piece dropped this near its place, in units of the board, settles there.
constexpr double kSnapReach = 45;
constexpr double kTrayScale = 0.85;
// Above the slots at -1 and the resting pieces at 0, so that a dragged piece passes over both.
constexpr double kLiftedZ = 10;
constexpr Seconds kSettleTime = 0.15;
constexpr Seconds kAdmireTime = 1.2;
// Beside the board, three rows of two on either side.
constexpr double kTrayColumns[] = {-440, -330, 330, 440};
constexpr double kTrayRows[] = {-120, 0, 120};

std::string PieceOf(int piece) { return Concat("obj_int_puzzle_piece_", piece); }
}  // namespace

void PuzzleScreen::Init() {
  puzzle_.reset();
  playing_ = false;
  opened_ = false;
  Find("obj_int_puzzle_page").SetScale(cmn().screen().CorrectInterfaceScale());
  Int<OverlayOperations>().EventChangeScreen(kScreen);
  Find(kScreen)
      .SetHandler(Trigger::kOpened,
                  [this] {
                    opened_ = true;
                    screens().ScreenOpenBeg(GetObjectName(kScreen));
                  })
      .SetHandler(Trigger::kClosed, [this] {
        opened_ = false;
        playing_ = false;
        Find(kPieces).DeleteChildren();
        // Without this, closing during the admiring pause would let Finish open the end dialog
        // over a closed screen.
        Find("tmr_int_puzzle_admire").StopTimer();
        screens().PuzzleCloseEnd();
      });
  Int<ScreenHooks>().Is_Puzzle_Opened = [this] { return opened_; };
}

// A play that has begun ends in the end dialog, which pays out what the play has won; without one the screen just
// closes.
void PuzzleScreen::ExitTap() {
  // Finish clears playing_, so another exit tap after it closes the screen instead of opening the
  // dialog again.
  if (playing_) return Finish();
  screens().PuzzleClose();
}

void PuzzleScreen::Show(const std::string& puzzle) {
  puzzle_ = puzzles::FindPuzzle(documents(), puzzle);
  if (!puzzle_) return;
  Find("txt_int_puzzle_title").SetText("str_puzzle_" + puzzle);
  Find("spr_int_puzzle_board_back").SetResource(puzzle_->Sheet());
  LayOut();
}

void PuzzleScreen::LayOut() {
  Find(kPieces).DeleteChildren();
  placed_ = 0;
  playing_ = true;
  // Shuffling the numbers from 0 up, one for each piece, gives every piece a spot number of its
  // own.
  std::vector<int> spots(puzzle_->pieces);
  std::iota(spots.begin(), spots.end(), 0);
  random().Shuffle(spots);
  const int rows = static_cast<int>(std::size(kTrayRows));
  for (int piece = 1; piece <= puzzle_->pieces; ++piece) {
    const int spot = spots[piece - 1];
    // Spots run down a column, then on to the next: spot 7 gives column 7 / 3 = 2, at x 330, and
    // row 7 % 3 = 1, at y 0. The remainder by the number of columns keeps the index inside the
    // table.
    const Vec2 home{kTrayColumns[spot / rows % std::size(kTrayColumns)], kTrayRows[spot % rows]};
    // Slots hang from the same parent as the pieces, and OnDrop works out the same place again to
    // measure a drop against it.
    scene()
        .Create(Kind::kSprite, Concat("spr_int_puzzle_slot_", piece), kPieces)
        .SetResource("assets/content/interface/puzzles/piece_slot")
        .SetPosition(Find(kBoardPlace).position() + PieceCentre(*puzzle_, piece))
        .SetZ(-1);
    const Object holder = scene().Create(Kind::kPlain, PieceOf(piece), kPieces).SetPosition(home).SetScale(kTrayScale);
    const Object image = scene().Create(Kind::kSprite, Concat("spr_int_puzzle_piece_", piece), holder);
    ShowPiece(*puzzle_, piece, holder, image);
    // Centres the touch area on the holder's position, the point from which OnDrop measures.
    const double half = puzzles::kPieceSize / 2;
    holder.SetInputRect({-half, -half, puzzles::kPieceSize, puzzles::kPieceSize})
        .SetDraggable(true)
        .SetHandler(Trigger::kDragStart, [holder] { holder.SetZ(kLiftedZ).SetScale(1); })
        .SetHandler(Trigger::kDrop, [this, piece] { OnDrop(piece); });
  }
  ShowCount();
}

// Pieces go only to their own place; any other drop sends them back beside the board.
void PuzzleScreen::OnDrop(int piece) {
  const Object holder = Find(PieceOf(piece));
  const Vec2 place = Find(kBoardPlace).position() + PieceCentre(*puzzle_, piece);
  const Vec2 off = holder.position() - place;
  holder.SetZ(0);
  // The distance is a straight line and the limit itself still counts: 27 across and 36 down make
  // exactly 45, so the piece settles.
  if (std::hypot(off.x, off.y) > kSnapReach) {
    holder.SetScale(kTrayScale);
    return;
  }
  // Locked before it is counted, so a settled piece cannot be dropped again and raise placed_
  // twice.
  holder.SetDraggable(false).SetInput(false).AnimateTo(Channel::kPosition, place, kSettleTime, Ease::kOut);
  sound().PlayEffect("assets/content/audio/aud_ho_get");
  ++placed_;
  ShowCount();
  if (placed_ == puzzle_->pieces) {
    Find("pfx_int_puzzle_done").SetShown(true).RestartParticles();
    // The pause outlasts the 0.15 second slide of the last piece, so the finished picture is seen
    // before the dialog comes.
    Find("tmr_int_puzzle_admire").StartTimer(kAdmireTime, [this] { Finish(); });
  }
}

void PuzzleScreen::ShowCount() const {
  Find("txt_int_puzzle_count").SetText("str_int_puzzle_count").SetParam(0, placed_).SetParam(1, puzzle_->pieces);
}

void PuzzleScreen::Finish() {
  playing_ = false;
  // An exit tap during the pause gets here ahead of the timer, which would otherwise open the end
  // dialog a second time.
  Find("tmr_int_puzzle_admire").StopTimer();
  for (int piece = 1; puzzle_ && piece <= puzzle_->pieces; ++piece)
    Find(PieceOf(piece)).SetDraggable(false).SetInput(false);
  OpenEndDialog();
}

void PuzzleScreen::OpenEndDialog() {
  auto* settings = modules().Find<PuzzleRewardSettingsPort>("int_dialog_puzzle_settings_reward");
  auto* end = modules().Find<PuzzleEndPort>("int_dialog_puzzle_end");
  if (!end) return screens().PuzzleClose();
  PuzzleEndParams params{.puzzle_name = puzzle_ ? std::optional(puzzle_->name) : std::nullopt};
  // The reward settings are optional: without their module the list keeps its default, and without
  // a selection it is empty.
  if (settings) params.list_items = settings->GetSelectedItems().value_or(std::vector<PuzzleReward>{});
  end->Show(params);
}

}  // namespace curio::content
