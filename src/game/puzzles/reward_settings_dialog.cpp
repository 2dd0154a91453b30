/*
 * Runs the dialog that gathers five rewards before a play: the first two are given, the others are
 * picked from the item list. Show reads the reward table and the exclusions, then the window fills
 * the slots and the list. Reward_SetSectorItem and Reward_Remove keep slots_, current_slot_ and
 * the drawn slots in step, with filled slots ahead of empty ones and current_slot_ marking where
 * the next item goes. NextTap starts the play once all five are filled, and Hide leads to Close,
 * which clears the state for the next opening.
 */
#include "game/puzzles/reward_settings_dialog.h"

#include <algorithm>
#include <set>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/time_events.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/logic.h"
#include "game/logic/services/motivation_effect.h"
#include "game/ports/boxes.h"
#include "game/ports/qm.h"
#include "game/puzzles/puzzle_records.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::puzzles {
namespace {
constexpr int kSlots = 5;
// BuildSlots and RedrawChoosableSlots go by this number, while FillSlots goes by "can_choose" in
// the table. The two must agree: records 1 and 2 are fixed, and 3 to 5 can be chosen.
constexpr int kFixedSlots = 2;
constexpr double kSlotStart = 50;
constexpr double kSlotStep = 119;
constexpr double kWaitingAlpha = 0.7;
constexpr Vec2 kSparkleOffset{0, -5};
constexpr double kSparkleDepth = 2;
constexpr Vec2 kBoxPoint{512, 364};
// The name of an unfilled slot. FillSlots copies names from the table, so a choosable record must
// carry this one, or IsFilledRewards would count its slot as filled.
constexpr char kEmpty[] = "random";
constexpr char kLastRewards[] = "last_rewards_puzzle";
constexpr char kNext[] = "btn_int_dialog_puzzle_settings_reward_bot_next";
constexpr char kSector[] = "int_dialog_puzzle_settings_reward_mid_reward_sector";
constexpr char kSectorTemplate[] = "obj_int_dialog_puzzle_settings_reward_mid_reward_sector";

// Part("btn", 3, "_info") gives "btn_int_dialog_puzzle_settings_reward_mid_reward_sector3_info".
std::string Part(std::string_view prefix, int slot, std::string_view ending = {}) {
  return Concat(prefix, '_', kSector, slot, ending);
}
}  // namespace

void RewardSettingsDialog::Init() {
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger(kNext, [this] { NextTap(); });
  taps().SetTapTrigger("btn_int_dialog_puzzle_settings_reward_close_button", [this] { ExitTap(); });
  taps().SetTapTrigger("btn_int_dialog_puzzle_settings_reward_close_info", [this] { ShowBox("close_info"); });
  slots_.assign(kSlots, {});
  slots_built_ = false;
  current_slot_ = 0;
  chooser_.ItemsList_Init();
  chooser_.TextFilter_Init();
}

void RewardSettingsDialog::Show(const std::string& puzzle) {
  puzzle_ = puzzle;
  table_ = documents().Run(DbQuery::FindAll("puzzle_reward")).result.Items();
  // FillSlots takes one record for each slot and would read past the end of a shorter table, so
  // with any other size the dialog does not open.
  if (table_.size() != kSlots) {
    trace().Write("[ int_dialog_puzzle_settings_reward ] the reward table needs five records");
    return;
  }
  ReadCooldownExclusions();
  window_.Show([this] { Fill(); });
}

// The rewards of a play stay out of the choice while its puzzle rests. An entry that no longer excludes anything goes;
// when none is left a placeholder is stored, which no puzzle's name matches.
void RewardSettingsDialog::ReadCooldownExclusions() {
  std::set<std::string> excluded;
  const Value stored = database().settings().GetLocalOther(kLastRewards);
  if (stored.IsRecord()) {
    Value kept = Record();
    for (const Field& entry : stored.Fields()) {
      // Entries are keyed by puzzle. If "sea" holds a and b, "owl" holds c, and only "owl" is
      // cooling down, then c alone is excluded and "owl" alone is kept.
      if (!IsCoolingDown(time_events(), entry.key)) continue;
      for (const std::string& item : entry.value.Texts()) excluded.insert(item);
      kept.Set(entry.key, entry.value);
    }
    database().settings().SetLocalOther(kLastRewards, kept.size() > 0 ? kept : Record{{"qwerty", List{""}}});
  }
  chooser_.SetExclusions(std::move(excluded));
}

void RewardSettingsDialog::Fill() {
  chooser_.ForgetItems();
  if (!slots_built_) BuildSlots();
  // The slots come before the list, since the list asks which items they hold in order to mark
  // them.
  FillSlots();
  chooser_.ItemsList_Update();
  // The button is only dimmed and still takes taps; NextTap answers with a box while a slot is
  // empty.
  Find(kNext).SetAlpha(kWaitingAlpha);
  close_button_.Prepare();
}

void RewardSettingsDialog::BuildSlots() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    cmn().objects().ObjectClone(kSectorTemplate, Concat(kSector, slot), true,
                                "obj_int_dialog_puzzle_settings_reward_mid_reward_list");
    // Slot 3 stands at 288 and slot 5 at 526.
    Find(Part("obj", slot)).SetShown(true).SetX(kSlotStart + kSlotStep * (slot - 1));
    if (slot <= kFixedSlots) {
      Find(Part("spr", slot, "_change")).Delete();
      Find(Part("btn", slot, "_delete")).Delete();
      continue;
    }
    taps().SetTapTrigger(Part("btn", slot, "_info"), [this] { ShowBox("info"); });
    Find(Part("btn", slot, "_delete")).SetVisible(false).SetInput(false);
    Find(Part("spr", slot, "_icon")).SetResource("");
    Find(Part("txt", slot, "_count")).SetVisible(false);
  }
  slots_built_ = true;
}

void RewardSettingsDialog::FillSlots() {
  slots_.clear();
  current_slot_ = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Value& record = table_[slot - 1];
    const std::string item = record["name"].Text();
    slots_.push_back({item, record["count"].Int(1)});
    if (record["can_choose"].TextView() == "true") {
      // The first choosable slot takes the first pick. With none, current_slot_ stays 0 and
      // Reward_SetSectorItem does nothing.
      if (current_slot_ == 0) current_slot_ = slot;
    } else {
      Find(Part("spr", slot, "_icon")).SetResource(database().items().GetItemRes(item).value_or(""));
      taps().SetTapTrigger(Part("btn", slot, "_info"), [this, item] { ShowItem(item); });
    }
    ShowCount(slot);
  }
}

void RewardSettingsDialog::ShowCount(int slot) const {
  const int count = slots_[slot - 1].count;
  Find(Part("txt", slot, "_count")).SetVisible(count > 1).SetNumber(count);
}

void RewardSettingsDialog::Reward_SetSectorItem(const std::string& item) {
  const int slot = current_slot_;
  if (slot < 1 || slot > kSlots) return;
  Find(Part("obj", slot)).SetInput(true);
  Find(Part("spr", slot, "_icon")).SetResource(database().items().GetItemRes(item).value_or(""));
  Find(Part("btn", slot, "_delete")).SetVisible(true).SetInput(true);
  Find(Part("spr", slot, "_change")).SetVisible(false);
  // Only the name changes; the count stays the one that stands in this entry.
  slots_[slot - 1].name = item;
  ShowCount(slot);
  taps().SetTapTrigger(Part("btn", slot, "_info"), [this, item] { ShowItem(item); });
  taps().SetTapTrigger(Part("btn", slot, "_delete"), [this, item] { Reward_Remove(item); });
  // After the last slot current_slot_ stays at 5, so picks must be held back while the slots are
  // full, or the next one would replace this item.
  if (slot != kSlots) {
    current_slot_ = slot + 1;
    return;
  }
  Find(kNext).SetAlpha(1);
  logic().motivation_effect().MotivationPfxStart(kNext, kSparkleOffset, kSparkleDepth);
}

// The chosen items close up towards the third slot, each with its own count, and the emptied entry becomes the first
// empty slot.
void RewardSettingsDialog::Reward_Remove(const std::string& item) {
  const auto removed = std::ranges::find(slots_, item, &PuzzleReward::name);
  if (removed == slots_.end()) return;
  // The count is copied first, since the erasure makes `removed` invalid.
  PuzzleReward emptied{kEmpty, removed->count};
  slots_.erase(removed);
  chooser_.ItemsList_ManageExceptionTypes(item, false);
  chooser_.ItemsList_Update();
  const auto first_empty = std::ranges::find(slots_, std::string(kEmpty), &PuzzleReward::name);
  // Worked out before the insertion, which may make `first_empty` invalid. With slots 3 to 5
  // filled and the fourth removed, four entries remain and none is empty, so the search ends at
  // index 4 and the current slot is 5. With only slot 3 filled and then removed, the search stops
  // at index 2, which gives slot 3.
  current_slot_ = static_cast<int>(first_empty - slots_.begin()) + 1;
  slots_.insert(first_empty, emptied);
  Find(kNext).SetAlpha(kWaitingAlpha);
  RedrawChoosableSlots();
  logic().motivation_effect().MotivationPfxEnd();
}

// Its buttons act on whatever stands in the slot when they are tapped.
void RewardSettingsDialog::RedrawChoosableSlots() {
  for (int slot = kFixedSlots + 1; slot <= kSlots; ++slot) {
    ShowCount(slot);
    const bool empty = slots_[slot - 1].name == kEmpty;
    const std::string& item = slots_[slot - 1].name;
    Find(Part("obj", slot)).SetInput(true);
    Find(Part("btn", slot, "_delete")).SetVisible(!empty).SetInput(!empty);
    Find(Part("spr", slot, "_icon")).SetResource(empty ? "" : database().items().GetItemRes(item).value_or(""));
    Find(Part("spr", slot, "_change")).SetVisible(empty);
    if (empty) {
      // ShowCount may just have shown a count above 1, which an empty slot must not display here.
      Find(Part("txt", slot, "_count")).SetVisible(false);
      taps().SetTapTrigger(Part("btn", slot, "_info"), [this] { ShowBox("info"); });
      continue;
    }
    taps().SetTapTrigger(Part("btn", slot, "_info"), [this, slot] { ShowItem(slots_[slot - 1].name); });
    taps().SetTapTrigger(Part("btn", slot, "_delete"), [this, slot] { Reward_Remove(slots_[slot - 1].name); });
  }
}

bool RewardSettingsDialog::Reward_IsSelected(const std::string& item) const {
  return std::ranges::find(slots_, item, &PuzzleReward::name) != slots_.end();
}

bool RewardSettingsDialog::IsFilledRewards() const {
  return std::ranges::count_if(slots_, [](const PuzzleReward& slot) { return slot.name != kEmpty; }) == kSlots;
}

void RewardSettingsDialog::ShowBox(std::string_view topic) {
  const std::string stem = Concat("str_int_dialog_puzzle_settings_reward_", topic);
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty",
                                        {.id_header = stem + "_header", .id_description = stem + "_description"},
                                        cmn().screen().CorrectCoords(kBoxPoint), std::nullopt, false);
}

void RewardSettingsDialog::ShowItem(const std::string& item) {
  Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item, {}, {});
}

void RewardSettingsDialog::NextTap() {
  if (!IsFilledRewards()) return ShowBox("lackingitem");
  const Value answer = Qm<QmPuzzle>().Start(puzzle_, ToValue(slots_));
  // A refused start leaves the dialog open with the choice as it was.
  if (!answer["result"].Flag()) return;
  last_rewards_ = ParseItemCounts(answer["reward"]);
  if (auto* screen = modules().Find<PuzzleScreenPort>("int_puzzle")) screen->Show(puzzle_);
  Hide();
}

// This way out also opens the puzzle collection, which Hide alone does not do.
void RewardSettingsDialog::ExitTap() {
  Hide();
  screens().PuzzleCollectionOpen();
}

void RewardSettingsDialog::Hide() {
  close_button_.Retreat();
  logic().motivation_effect().MotivationPfxEnd();
  // The objects are cleared away in Close, which the window receives as the action for its hiding.
  window_.Hide([this] { Close(); });
}

void RewardSettingsDialog::Close() {
  chooser_.ItemsList_Delete();
  chooser_.TextFilter_Reset();
  for (int slot = 1; slot <= kSlots; ++slot) Find(Part("obj", slot)).Delete();
  // The cloned slots are gone, so the next Fill has to build them again.
  slots_built_ = false;
  current_slot_ = 0;
  // Otherwise the types chosen this time would be left out of the list at the next opening.
  chooser_.ForgetChosenTypes();
  chooser_.SetExclusions({});
}

}  // namespace curio::puzzles
