/*
 * Runs the dialog in which the player wins a row of rewards one after another by guessing a hand.
 * Two lists carry the state: list_items_ is the whole row, and list_rewards_ is the part won so
 * far, a prefix of it in the same order. Opening lays out the row and grants the first reward
 * without a guess. From then on the next button starts a round, a tap on a hand puts the guess to
 * QmPuzzle, and the stage's animations call back here to add a reward or offer another try.
 * Collecting empties list_rewards_, which is how Hide knows whether anything is still owed.
 */
#include "game/puzzles/puzzle_end_dialog.h"

#include "engine/sound.h"
#include "engine/strings.h"
#include "game/database/item_queries.h"
#include "game/database/settings_queries.h"
#include "game/ports/boxes.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::puzzles {
namespace {
constexpr char kContent[] = "obj_int_dialog_puzzle_end";
constexpr char kNext[] = "btn_int_dialog_puzzle_end_btn_next";
constexpr char kGet[] = "btn_int_dialog_puzzle_end_btn_get";
constexpr char kCell[] = "int_dialog_puzzle_end_column_items_";
constexpr char kShowInfoKey[] = "int_dialog_puzzle_end_showinfo";
// Holds a record keyed by puzzle name, each entry a list of item names without their counts.
constexpr char kLastRewards[] = "last_rewards_puzzle";
constexpr char kWinSound[] = "assets/content/puzzles/audio/aud_puzzle_end_boy_win";
constexpr char kWrongSound[] = "assets/content/puzzles/audio/aud_puzzle_end_boy_wrong";
constexpr char kSelectSound[] = "assets/content/puzzles/audio/aud_puzzle_end_boy_select";
constexpr Seconds kSoundFade = 0.1;
constexpr Seconds kCheckFade = 0.3;
constexpr Seconds kCheckStagger = 0.15;
constexpr double kDimAlpha = 0.3;
// Cell n stands at -250 + 130 * (n - 1), so a row of five runs from -250 to 270.
constexpr double kFirstCellX = -250;
constexpr double kCellStep = 130;
constexpr Vec2 kInfoPoint{512, 364};
const std::vector<PuzzleReward> kDefaultRewards = {
    {"coin", 10}, {"essence", 1}, {"diamond", 1}, {"room_key", 1}, {"gift", 1}};

// Cells count from 1 while list_items_ counts from 0. CellPart("spr", 3, "_check") gives
// "spr_int_dialog_puzzle_end_column_items_3_check".
std::string CellPart(std::string_view prefix, int cell, std::string_view ending = {}) {
  return Concat(prefix, '_', kCell, cell, ending);
}
}  // namespace

void PuzzleEndDialog::Init() {
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger(kNext, [this] { ClickBtnNext(); });
  taps().SetTapTrigger(kGet, [this] { ClickBtnGet(); });
  taps().SetTapTrigger("obj_int_dialog_puzzle_end_boy_select_lft", [this] { SelectionIsMade("lft"); });
  taps().SetTapTrigger("obj_int_dialog_puzzle_end_boy_select_rgt", [this] { SelectionIsMade("rgt"); });
  list_items_ = kDefaultRewards;
  list_rewards_.clear();
  // Read once here and kept in the member afterwards; ShowInfo sets both the member and the stored
  // flag.
  is_show_info_ = database().settings().GetLocalOther(kShowInfoKey).Flag();
  open_ = false;
  stage_.Init();
}

void PuzzleEndDialog::Show(std::optional<PuzzleEndParams> params) {
  // The parameters are captured by value, so the callback does not depend on the caller's object
  // still being there when the window runs it.
  window_.Show([this, params] { Open(params); });
}

void PuzzleEndDialog::Open(const std::optional<PuzzleEndParams>& params) {
  open_ = true;
  stage_.InitBtn();
  // Undoes what an earlier opening left behind: ClickBtnNext turns the next button's input off,
  // and the last reward hides the button.
  for (const char* part : {"hub_int_dialog_puzzle_end_btn", "obj_int_dialog_puzzle_end_column_items", kNext}) {
    Find(part).SetVisible(true).SetInput(true);
  }
  list_rewards_.clear();
  if (params) {
    list_items_ = params->list_items;
    puzzle_name_ = params->puzzle_name;
  } else {
    list_items_ = kDefaultRewards;
  }
  // Must come before AddNextReward, because it sets the check marks to alpha 0 and
  // ShowLightRewards tells new rewards from old ones by that alpha.
  SetItems();
  stage_.BoyStartOpen();
  AddNextReward();
  if (!is_show_info_) ShowInfo();
}

void PuzzleEndDialog::SetItems() {
  std::vector<ObjectChange> changes;
  const int count = static_cast<int>(list_items_.size());
  for (int cell = 1; cell <= count; ++cell) {
    const PuzzleReward& reward = list_items_[cell - 1];
    // A cell cloned by an earlier opening is used again; its tap trigger and looks are set anew
    // below.
    if (!Find(CellPart("obj", cell)).Exists()) {
      cmn().objects().ObjectClone("obj_int_dialog_puzzle_end_def_item", Concat(kCell, cell), true,
                                  "obj_int_dialog_puzzle_end_column_items");
    }
    // The trigger keeps its own copy of the name, since it outlives this loop and Hide clears
    // list_items_.
    const std::string item = reward.name;
    taps().SetTapTrigger(CellPart("obj", cell),
                         [this, item] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item, {}, {}); });
    const std::string res = database().items().GetItemRes(item).value_or("");
    const int number = reward.count;
    const bool last = cell == count;
    changes.push_back({CellPart("obj", cell), [cell](const Object& object) {
                         object.SetShown(true).SetX(kFirstCellX + kCellStep * (cell - 1));
                       }});
    changes.push_back({CellPart("spr", cell, "_check"), [](const Object& check) { check.SetAlpha(0); }});
    changes.push_back(
        {CellPart("spr", cell), [res](const Object& picture) { picture.SetAlpha(kDimAlpha).SetResource(res); }});
    // A count of 1 is left blank: among the defaults the coin cell reads "10" and the others show
    // no number.
    changes.push_back({CellPart("txt", cell),
                       [number](const Object& text) { text.SetText(number > 1 ? Concat(number) : std::string()); }});
    changes.push_back({CellPart("spr", cell, "_arrow"),
                       [last](const Object& arrow) { arrow.SetVisible(!last).SetAlpha(last ? 0 : kDimAlpha); }});
  }
  cmn().objects().MultiSet(changes);
}

// Moves the won prefix on by one. With four of five won it appends list_items_[4], and the sizes
// then match, so the next button goes away. When the row is already complete nothing is appended.
void PuzzleEndDialog::AddNextReward() {
  const std::size_t won = list_rewards_.size();
  if (won < list_items_.size()) list_rewards_.push_back(list_items_[won]);
  ShowLightRewards();
  if (list_rewards_.size() >= list_items_.size()) Find(kNext).SetVisible(false).SetInput(false);
}

void PuzzleEndDialog::ShowLightRewards() {
  // Leaves before the input is turned off, as without a won cell no fade would end and turn it on
  // again.
  if (list_rewards_.empty()) return;
  SetInputWindow(false);
  std::vector<ObjectChange> settled;
  Seconds delay = 0;
  const int won = static_cast<int>(list_rewards_.size());
  for (int cell = 1; cell <= won; ++cell) {
    settled.push_back({CellPart("spr", cell, "_arrow"), [](const Object& arrow) { arrow.SetAlpha(1); }});
    settled.push_back({CellPart("spr", cell), [](const Object& picture) { picture.SetAlpha(1); }});
    const Object check = Find(CellPart("spr", cell, "_check"));
    // A check already visible belongs to an earlier reward. It is set to full at once and adds
    // nothing to the delay, so with two cells lit and a third new, the third starts fading at 0.
    if (check.alpha() > 0) {
      settled.push_back({check.name(), [](const Object& shown) { shown.SetAlpha(1); }});
      continue;
    }
    const double from = check.alpha();
    // The newest won cell's fade gives the window its input back; the other fades have no end
    // action.
    const Action end = cell == won ? Action([this] { SetInputWindow(true); }) : Action();
    Keys keys{{0, from}};
    // Holds the starting alpha until this cell's turn; without this key the fade would creep up
    // from time 0. A second new cell would wait 0.15 s and be full at 0.45 s.
    if (delay > 0) keys.push_back({delay, from});
    keys.push_back({delay + kCheckFade, Ease::kInOut, 1.0});
    check.Animate(Channel::kAlpha, keys, end);
    Find(CellPart("pfx", cell)).SetActive(true).SetVisible(true).StartParticles();
    delay += kCheckStagger;
  }
  cmn().objects().MultiSet(settled);
  Find(kGet).SetVisible(true).SetInput(true);
  stage_.MotivationPfxStart("get");
}

void PuzzleEndDialog::ClickBtnNext() {
  stage_.MotivationPfxEnd("next");
  // Blocks a second tap from starting another round while this one plays.
  Find(kNext).SetInput(false);
  // Rewards are numbered from 1 here, so with two won the boy is given reward 3, which is
  // list_items_[2].
  stage_.BoyStartGiveItem(GetNameItemReward(static_cast<int>(list_rewards_.size()) + 1));
}

void PuzzleEndDialog::SelectionIsMade(const std::string& hand) {
  const GuessOutcome outcome = SelectionCheck(hand);
  sound().Stop(SoundChannel::kEffects, kSelectSound, kSoundFade);
  sound().PlayEffect(outcome.win ? kWinSound : kWrongSound);
  // After a win reward_idx is the number of the reward just won. After a loss the opened hand is
  // given an empty name.
  const std::string shown = outcome.win ? GetNameItemReward(outcome.reward_idx) : "";
  // The guess is already settled by the model; its consequences wait until the stage has played
  // the hand's animation.
  const Action then = [this, outcome] { AfterGuess(outcome); };
  if (hand == "lft") {
    stage_.BoyStartSelectLft(shown, then);
  } else {
    stage_.BoyStartSelectRgt(shown, then);
  }
}

PuzzleEndDialog::GuessOutcome PuzzleEndDialog::SelectionCheck(const std::string& hand) {
  const Value answer = Qm<QmPuzzle>().Action(hand);
  GuessOutcome outcome{.user_select = hand,
                       .model_action = answer["model_action"].Text(),
                       .reward_idx = answer["reward_idx"].Int(),
                       .free_try = answer["try"].Int(),
                       .price_try = answer["price"].Int()};
  // An answer that carries no "model_action" counts as a loss.
  outcome.win = answer["model_action"].IsSet() && outcome.model_action == hand;
  return outcome;
}

void PuzzleEndDialog::AfterGuess(const GuessOutcome& outcome) {
  if (outcome.win) {
    // The reward joins list_rewards_ once the winning animation calls back, not at the guess
    // itself.
    stage_.BoyStartWin([this, outcome] {
      AddNextReward();
      // Reward 5, counted from 1, is the last of kDefaultRewards.
      if (outcome.reward_idx == 5) stage_.DialogWinAll();
    });
    return;
  }
  // Shows in the hand the model named what the player missed. On a loss the number is one past
  // reward_idx: an index of 2 shows reward 3.
  Find(Concat("spr_int_dialog_puzzle_end_boy_item_", outcome.model_action))
      .SetVisible(true)
      .SetResource(database().items().GetItemRes(GetNameItemReward(outcome.reward_idx + 1)).value_or(""));
  stage_.BoyStartLosing([this, outcome] {
    // No free try left offers one at the model's price, and exactly one offers to use it. Other
    // values open neither dialog.
    if (outcome.free_try == 0) return stage_.DialogBuyTry(outcome.price_try);
    if (outcome.free_try == 1) stage_.DialogTryToUse();
  });
}

// Takes a number counted from 1. Anything outside the row gives "wand", for instance reward 6 of
// five, or any number once Hide has emptied the list.
std::string PuzzleEndDialog::GetNameItemReward(int reward) const {
  if (reward < 1 || reward > static_cast<int>(list_items_.size())) return "wand";
  return list_items_[reward - 1].name;
}

// Coins and diamonds are left out of what is remembered; a play that won nothing else leaves the record as it was.
void PuzzleEndDialog::Collect() {
  Value record = database().settings().GetLocalOther(kLastRewards);
  // With no usable record stored yet, starts from an empty one; otherwise the entries of other
  // puzzles are kept.
  if (!record.IsRecord()) record = Record();
  Value won = List();
  for (const PuzzleReward& reward : list_rewards_) {
    if (reward.name != "coin" && reward.name != "diamond") won.Append(reward.name);
  }
  if (won.size() > 0 && puzzle_name_) {
    // Replaces this puzzle's earlier list. Winning coin, essence and diamond stores just
    // "essence".
    record.Set(*puzzle_name_, won);
    database().settings().SetLocalOther(kLastRewards, record);
  }
  // Emptied so that the Hide that follows in ClickBtnGet does not collect a second time.
  list_rewards_.clear();
  Qm<QmPuzzle>().Action("get");
}

void PuzzleEndDialog::ClickBtnGet() {
  Collect();
  Hide();
}

void PuzzleEndDialog::Hide() {
  // Makes a repeated call harmless, so the rewards are not collected and the screen is not closed
  // twice.
  if (!open_) return;
  open_ = false;
  stage_.BtnHide();
  stage_.Stop();
  // Leaving without the get button still collects what was won.
  if (!list_rewards_.empty()) Collect();
  window_.Hide();
  screens().PuzzleClose();
  list_rewards_.clear();
  list_items_.clear();
  for (const char* audio : {kWinSound, kWrongSound, kSelectSound}) {
    sound().Stop(SoundChannel::kEffects, audio, kSoundFade);
  }
}

void PuzzleEndDialog::ShowInfo() {
  std::string description = strings().Get("str_int_dialog_puzzle_end_info_description");
  if (!is_show_info_) {
    // Open calls this after the first reward is granted, so the text names that reward; the first
    // item of the row stands in when nothing is won yet.
    const std::string first = list_rewards_.empty() ? GetNameItemReward(1) : list_rewards_.front().name;
    description =
        strings().Get("str_int_dialog_puzzle_end_info_description_first", {strings().Get(Concat("str_item_", first))});
    // Stored as soon as the introduction is about to show, so later openings skip it and later
    // calls use the general description.
    database().settings().SetLocalOther(kShowInfoKey, true);
  }
  is_show_info_ = true;
  Int<BoxOperations>().DialogCommonShow(
      BoxKind::kInformation, "empty",
      {.id_header = strings().Get("str_int_dialog_puzzle_end_info_header"), .id_description = description},
      std::nullopt, cmn().screen().CorrectCoords(kInfoPoint), false);
}

}  // namespace curio::puzzles
