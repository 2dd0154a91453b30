/*
 * Shows the puzzle now being collected, with owned pieces on a board, slots for the missing ones,
 * and a play button that works once the picture is whole and rested. Update is the hub: it reads
 * the current puzzle from the documents, then fills the board through ShowPieces and the button,
 * note and rest timer through ShowPlay. It runs before the screen opens, after a puzzle is picked,
 * through a hook, and when a rest runs out. The last drawn state in shown_puzzle_ and
 * shown_pieces_ decides which pieces fade in and which puzzle the button and the timer mean.
 */
#include "content/screens/puzzle_collection.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/time_events.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/runtime/names.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {
using puzzles::PuzzleRecord;

constexpr char kScreen[] = "int_puzzle_collection";
constexpr char kPieces[] = "obj_int_puzzle_collection_board_pieces";
constexpr Seconds kArrivalTime = 0.6;
constexpr Seconds kRestTick = 1.0;
constexpr TimerPlacement kRestPlace{.y = 178, .scale = 0.8};

std::string PieceOf(int piece) { return Concat("obj_int_puzzle_collection_piece_", piece); }
}  // namespace

void PuzzleCollectionScreen::Init() {
  // A cleared name matches no puzzle, so the first fill shows the owned pieces without the arrival
  // fade.
  shown_puzzle_.clear();
  shown_pieces_.clear();
  Find("obj_int_puzzle_collection_page").SetScale(cmn().screen().CorrectInterfaceScale());
  Int<OverlayOperations>().EventChangeScreen(kScreen);
  Find(kScreen)
      .SetHandler(Trigger::kOpened,
                  [this] {
                    screens().ScreenOpenBeg(GetObjectName(kScreen));
                    bus().CallInstantEventHandler("int_puzzle_collection:opened");
                  })
      .SetHandler(Trigger::kBeforeOpen, [this] { Update(); })
      .SetHandler(Trigger::kClosed, [this] {
        // TickRest would otherwise go on behind a closed screen. The next opening runs Update,
        // which starts the timer again if the rest still lasts.
        Find("tmr_int_puzzle_collection_rest").StopTimer();
        screens().ScreenCloseEnd();
      });

  // The dialog is looked up at the tap, not here, so it need not exist yet at Init, and a missing
  // one makes the tap do nothing. The lambda keeps the bare pointer, so the name must be a literal
  // or live as long as the trigger.
  const auto open = [this](const char* dialog) {
    return [this, dialog] {
      if (auto* port = modules().Find<PuzzleDialogPort>(dialog)) port->Show();
    };
  };
  taps().SetTapTrigger("btn_int_puzzle_collection_list", open("int_dialog_puzzle_list"));
  taps().SetTapTrigger("btn_int_puzzle_collection_packs", open("int_dialog_puzzle_packs"));
  taps().SetTapTrigger("btn_int_puzzle_collection_info", [this] { ClickInfo(); });
  taps().SetTapTrigger("btn_int_puzzle_collection_play", [this] {
    if (shown_puzzle_.empty()) return;
    ButtonPlay_Start(shown_puzzle_);
  });

  ScreenHooks& hooks = Int<ScreenHooks>();
  hooks.PuzzleCollectionUpdate = [this] { Update(); };
  hooks.PuzzleCollectionClickInfo = [this] { ClickInfo(); };
}

void PuzzleCollectionScreen::ExitTap() { screens().PuzzleCollectionClose(); }

void PuzzleCollectionScreen::PuzzleList_SetCurrent(const std::string& puzzle) {
  // The reply is not read: Update takes the current puzzle from the documents again and draws
  // whichever is set there.
  MessageSend("Request_Logic_TrySetCurrentPuzzle", Record{{"name", puzzle}});
  Update();
}

void PuzzleCollectionScreen::ButtonPlay_Start(const std::string& puzzle) { screens().PuzzleOpen(puzzle); }

void PuzzleCollectionScreen::Update() {
  const std::optional<std::string> current = puzzles::CurrentPuzzle(documents());
  // Either step can come up empty: no puzzle is current, or its name has no record. Both cases
  // give the general title, a board without pieces and a grey button.
  const std::optional<PuzzleRecord> puzzle =
      current ? puzzles::FindPuzzle(documents(), *current) : std::optional<PuzzleRecord>();
  Find("txt_int_puzzle_collection_title")
      .SetText(puzzle ? "str_puzzle_" + puzzle->name : "str_int_puzzle_collection_title");
  if (puzzle) {
    ShowPieces(*puzzle);
  } else {
    Find(kPieces).DeleteChildren();
    shown_pieces_.clear();
  }
  ShowPlay(puzzle);
}

// The pieces that were not shown before, under the same puzzle, arrive with a glint.
void PuzzleCollectionScreen::ShowPieces(const PuzzleRecord& puzzle) {
  const std::vector<int> owned = puzzles::OwnedPieces(documents(), puzzle.name);
  // Has to be worked out before shown_puzzle_ is overwritten below. With 1 and 2 shown and 1, 2
  // and 5 owned now, piece 5 alone fades in; after a switch to another puzzle none does.
  const bool same_puzzle = puzzle.name == shown_puzzle_;
  Find("spr_int_puzzle_collection_board_back").SetResource(puzzle.Sheet());
  Find(kPieces).DeleteChildren();
  for (int piece = 1; piece <= puzzle.pieces; ++piece) {
    const bool has = std::ranges::find(owned, piece) != owned.end();
    // Pieces are numbered from 1. A missing piece gets a holder too, from which its slot hangs in
    // place of the picture.
    const Object holder = scene().Create(Kind::kPlain, PieceOf(piece), kPieces).SetPosition(PieceCentre(puzzle, piece));
    if (!has) {
      scene()
          .Create(Kind::kSprite, Concat("spr_int_puzzle_collection_slot_", piece), holder)
          .SetResource("assets/content/interface/puzzles/piece_slot");
      continue;
    }
    const Object image = scene().Create(Kind::kSprite, Concat("spr_int_puzzle_collection_piece_", piece), holder);
    ShowPiece(puzzle, piece, holder, image);
    const bool arrived = same_puzzle && std::ranges::find(shown_pieces_, piece) == shown_pieces_.end();
    if (arrived) holder.Animate(Channel::kAlpha, {{0, 0.0}, {kArrivalTime, Ease::kOut, 1.0}});
  }
  Find("txt_int_puzzle_collection_count")
      .SetText("str_int_puzzle_collection_count")
      .SetParam(0, static_cast<double>(owned.size()))
      .SetParam(1, puzzle.pieces);
  shown_puzzle_ = puzzle.name;
  shown_pieces_ = owned;
}

void PuzzleCollectionScreen::ShowPlay(const std::optional<PuzzleRecord>& puzzle) {
  // The checks short-circuit, so the puzzle is not read when there is none, and a rest is looked
  // up just for a whole picture.
  const bool whole = puzzle && Qm<QmPuzzle>().IsComplete(puzzle->name);
  const bool resting = whole && puzzles::IsCoolingDown(time_events(), puzzle->name);
  const bool playable = whole && !resting;
  Find("btn_int_puzzle_collection_play").SetInput(playable);
  Find("grd_int_puzzle_collection_play_bg")
      .SetResource(playable ? "assets/content/interface/common/button_green"
                            : "assets/content/interface/common/button_grey");
  Find("txt_int_puzzle_collection_note")
      .SetText(!whole    ? "str_int_puzzle_collection_note_collect"
               : resting ? "str_int_puzzle_collection_note_rest"
                         : "str_int_puzzle_collection_note_play");

  const auto& overlays = Int<OverlayOperations>();
  const Object timer = Find("tmr_int_puzzle_collection_rest");
  // Cleared on every pass, so that a puzzle that is not resting shows no countdown left over from
  // the one before.
  overlays.TimerHide("obj_int_puzzle_collection_rest", false);
  timer.StopTimer();
  if (!resting) return;
  overlays.TimerShow("obj_int_puzzle_collection_rest", kRestPlace,
                     time_events().Remaining(puzzles::CooldownOf(puzzle->name)));
  timer.StartTimer(kRestTick, [this] { TickRest(); });
}

// The time left is asked for anew at each tick rather than counted down here, so late ticks do not
// add up to an error. From 2.5 seconds, the ticks find about 1.5, then 0.5, and the third hands
// over to Update, which sees the rest over and frees the button.
void PuzzleCollectionScreen::TickRest() {
  const double left = time_events().Remaining(puzzles::CooldownOf(shown_puzzle_));
  if (left <= 0) return Update();
  Int<OverlayOperations>().TimerSet("obj_int_puzzle_collection_rest", left, false);
  Find("tmr_int_puzzle_collection_rest").StartTimer(kRestTick);
}

void PuzzleCollectionScreen::ClickInfo() {
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty",
                                        {.id_header = "str_int_puzzle_collection_info_header",
                                         .id_description = "str_int_puzzle_collection_info_description"},
                                        std::nullopt, std::nullopt, false);
}

}  // namespace curio::content
