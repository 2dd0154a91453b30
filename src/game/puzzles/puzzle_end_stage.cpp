/*
 * Drives the boy and the questions of the puzzle end dialog through chained clip ends. Opening
 * leads to the static loop; giving an item leads through the mix to the select clip, which repeats
 * until the owner opens a hand. Winning and losing fall back to the static loop before the owner
 * hears of them. The stage keeps no record of the guess: hand, item and next step come in as
 * arguments. Its one lasting state is the wait for the bank after a refused purchase.
 */
#include "game/puzzles/puzzle_end_stage.h"

#include "base/random.h"
#include "engine/scene/object.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "game/database/item_queries.h"
#include "game/ports/boxes.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio::puzzles {
namespace {
constexpr char kBoy[] = "anm_int_dialog_puzzle_end_boy";
constexpr char kContent[] = "obj_int_dialog_puzzle_end";
constexpr char kNext[] = "btn_int_dialog_puzzle_end_btn_next";
constexpr char kMixSound[] = "assets/content/puzzles/audio/aud_puzzle_end_boy_hide_item";
constexpr char kSelectSound[] = "assets/content/puzzles/audio/aud_puzzle_end_boy_select";
constexpr Vec2 kBoxPoint{512, 384};

constexpr char kLeftHand[] = "spr_int_dialog_puzzle_end_boy_item_lft";
constexpr char kRightHand[] = "spr_int_dialog_puzzle_end_boy_item_rgt";
constexpr char kLeftArea[] = "obj_int_dialog_puzzle_end_boy_select_lft";
constexpr char kRightArea[] = "obj_int_dialog_puzzle_end_boy_select_rgt";

const char* Hand(std::string_view side) { return side == "lft" ? kLeftHand : kRightHand; }
}  // namespace

PuzzleEndStage::PuzzleEndStage(Context& context, Dialog dialog) : GameComponent(context), dialog_(std::move(dialog)) {}

void PuzzleEndStage::Init() { nomoney_wait_ = {}; }

void PuzzleEndStage::InitBtn() {
  taps().SetTapTrigger("btn_int_dialog_puzzle_end_top_info", dialog_.show_info);
  taps().SetTapTrigger("btn_int_dialog_puzzle_end_top_exit", dialog_.exit);
  corner_.Prepare();
}

void PuzzleEndStage::BtnHide() { corner_.Retreat(); }

// The end action goes first, so that halting the clip cannot start the next state. Dropping the
// bank wait keeps a later close of that box from bringing the buy question back.
void PuzzleEndStage::Stop() {
  Find(kBoy).SetEndAction({}).SetPlaying(false).SetInput(false);
  sound().Stop(SoundChannel::kEffects, kSelectSound, 0.1);
  bus().RemoveSubscriber("int_dialog_nomoney:close", nomoney_wait_);
  nomoney_wait_ = {};
}

void PuzzleEndStage::BoyLockDuringAnimation(bool input_on) { Find(kContent).SetInput(input_on); }

// An empty item hides its hand. An item without a known picture still shows its hand, with an
// empty resource.
void PuzzleEndStage::ShowHands(std::string_view left, std::string_view right) {
  const auto show = [this](std::string_view side, std::string_view item) {
    const std::string res = item.empty() ? "" : database().items().GetItemRes(item).value_or("");
    Find(Hand(side)).SetVisible(!item.empty()).SetResource(res);
  };
  show("lft", left);
  show("rgt", right);
}

// The unlock runs before the next step, so a step that locks again, by playing another locked
// clip, has the last word.
void PuzzleEndStage::PlayLocked(std::string_view clip, Action then) {
  BoyLockDuringAnimation(false);
  Find(kBoy).SetInput(false).PlayClip(clip, [this, then] {
    BoyLockDuringAnimation(true);
    then();
  });
}

void PuzzleEndStage::BoyStartOpen() {
  ShowHands("", "");
  PlayLocked("open", [this] { BoyStartStatic(); });
}

// Clears the end action left by the previous clip, and turns the next button back on after the
// select state has turned it off.
void PuzzleEndStage::BoyStartStatic() {
  BoyLockDuringAnimation(true);
  ShowHands("", "");
  Find(kBoy).SetInput(false).SetEndAction({}).LoopClip("statics");
  Find(kNext).SetInput(true);
  MotivationPfxStart("next");
}

// The draw only picks the hand that shows the item before the mix. It is neither stored nor
// returned, so it cannot affect the result of the guess.
void PuzzleEndStage::BoyStartGiveItem(const std::string& item) {
  const bool left = decoration().Chance(0.5);
  ShowHands(left ? item : "", left ? "" : item);
  BoyStartMix();
}

void PuzzleEndStage::BoyStartMix() {
  sound().PlayEffect(kMixSound);
  PlayLocked("mix", [this] { BoyStartSelect(); });
}

// It waits as long as the player does, repeating itself and its sound.
void PuzzleEndStage::BoyStartSelect() {
  // Both hands are emptied before the choice, so the picture no longer gives the place away.
  ShowHands("", "");
  for (const char* area : {kLeftArea, kRightArea}) Find(area).SetShown(true);
  sound().PlayEffect(kSelectSound);
  Find(kNext).SetInput(false);
  Find(kBoy).SetInput(true).PlayClip("select", [this] { BoyStartSelect(); });
}

// Any hand but "lft" opens the right one. An empty item still makes the chosen hand visible, with
// no picture, while the other is hidden.
void PuzzleEndStage::OpenHand(std::string_view hand, const std::string& item, Action then) {
  const bool left = hand == "lft";
  Find(Hand(left ? "lft" : "rgt"))
      .SetVisible(true)
      .SetResource(item.empty() ? "" : database().items().GetItemRes(item).value_or(""));
  Find(Hand(left ? "rgt" : "lft")).SetVisible(false);
  PlayLocked(Concat("select_", hand), std::move(then));
}

// The static loop starts before the follow-up, which may then replace it, for example by giving
// the next item.
void PuzzleEndStage::Finish(std::string_view clip, Action then) {
  PlayLocked(clip, [this, then] {
    BoyStartStatic();
    then();
  });
}

void PuzzleEndStage::MotivationPfxStart(std::string_view button) {
  Find(Concat("pfx_int_dialog_puzzle_end_btn_", button, "_motivation_fx"))
      .SetActive(true)
      .SetVisible(true)
      .StartParticles();
}

void PuzzleEndStage::MotivationPfxEnd(std::string_view button) {
  Find(Concat("pfx_int_dialog_puzzle_end_btn_", button, "_motivation_fx")).SetActive(false).SetVisible(false);
}

// The box name selects its three texts: "exit" reads str_int_dialog_puzzle_end_exit_header, and
// likewise _description and _btn.
void PuzzleEndStage::Ask(std::string_view box, std::optional<int> price, bool cancel, Action accept, Action refuse) {
  const std::string stem = Concat("str_int_dialog_puzzle_end_", box);
  Int<BoxOperations>().DialogCommonShow(BoxKind::kConfirmation, "puzzle",
                                        {.id_header = strings().Get(stem + "_header"),
                                         .id_description = strings().Get(stem + "_description"),
                                         .id_btn = strings().Get(stem + "_btn"),
                                         .btn_cancel = cancel,
                                         .price = price,
                                         .trg_accept = std::move(accept),
                                         .trg_reject = std::move(refuse)},
                                        cmn().screen().CorrectCoords(kBoxPoint), std::nullopt, false);
}

void PuzzleEndStage::ExitBox() {
  Ask("exit", std::nullopt, false, dialog_.close, [] {});
}

void PuzzleEndStage::DialogWinAll() { Ask("win", std::nullopt, false, dialog_.close, dialog_.close); }

void PuzzleEndStage::DialogBuyTry(int price) {
  Ask(
      "buy", price, true, [this, price] { BuyTry(price); }, dialog_.close);
}

// Accepting does nothing here, so the dialog stays open for the guess; refusing closes it.
void PuzzleEndStage::DialogTryToUse() {
  Ask(
      "last_try", std::nullopt, true, [] {}, dialog_.close);
}

// Refused, the try waits for the bank's offer of diamonds to close, and is offered again.
void PuzzleEndStage::BuyTry(int price) {
  if (Qm<QmPuzzle>().Action("buy")["continue"].Flag()) return;
  // An earlier wait is removed first, so repeated refusals leave one subscription and one new
  // question.
  bus().RemoveSubscriber("int_dialog_nomoney:close", nomoney_wait_);
  nomoney_wait_ = bus().AddSubscriber(
      "int_dialog_nomoney:close",
      [this, price](const Value&) {
        nomoney_wait_ = {};
        DialogBuyTry(price);
      },
      Once::kYes);
}

}  // namespace curio::puzzles
