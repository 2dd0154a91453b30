/*
 * Runs the window of the generated quest, from the request to show it to the message that starts
 * the quest or collects its reward. A request queues the window, and Fill then reads the quest,
 * keeps its state and name, and lays out tasks and rewards; it runs again when items or player
 * stats change. Each way out passes through Hide, which stops those refills, and ends in Close,
 * which acts on the state kept by the last Fill. A tapped find button leaves its way in
 * after_close_, and Close runs it last.
 */
#include "game/quests/generated/generation_quest_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/database/map_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/navigation.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/seasons.h"
#include "game/ports/quests.h"
#include "game/runtime/event_bus.h"
#include "game/ui/dialogs.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"

namespace curio::quests {
namespace {

constexpr const char* kDialog = "int_dialog_generation_quest";
constexpr const char* kRefreshTimer = "tmr_int_dialog_generation_quest";
constexpr const char* kReward = "obj_int_dialog_generation_quest_mid_reward";
constexpr const char* kSeason = "christmas_2014";

// Seconds between a change in item counts and the refill that shows it.
constexpr Seconds kRefreshDelay = 0.3;
constexpr double kTaskHeight = 95;
constexpr double kRewardHeight = 95;
// Added to the width of each reward, so it spaces the coins from the keys.
constexpr double kRewardGap = 40;
constexpr FormOptions kForm{.offset_top = 38, .offset_mid = 0, .offset_bot = 12};

// The reward list's positions: the coins, then the room keys.
constexpr const char* kRewardTypes[] = {"coin", "room_key"};

}  // namespace

void GenerationQuestDialog::Init() {
  window_.Init([this] { Hide(Closing::kPlain); });
  // Both buttons confirm, yet the exit is shown only in states where Close has nothing to send, so
  // there it merely closes. The window's own way of closing is plain and sends nothing in any
  // state.
  for (const char* button : {"btn_int_dialog_generation_quest_top_exit", "btn_int_dialog_generation_quest_bot_close"})
    taps().SetTapTrigger(button, [this] { Hide(Closing::kConfirming); });
  Int<QuestOperations>().DialogGenerationQuestShow = [this] { window_.Queue([this] { Fill(); }); };
  Dress();
}

// Called from Init alone, so the season is judged once and a change during play does not alter the
// window. Each ornament is named after its hub with the season's key added, and is hung on that
// hub.
void GenerationQuestDialog::Dress() {
  if (logic().seasons().GetCurrentEvent() != kSeason) return;
  for (const char* hub : {"obj_int_dialog_generation_quest_mid", "obj_int_dialog_generation_quest_top"})
    Find(Concat(hub, '_', kSeason)).AttachTo(hub);
  Find("obj_int_dialog_generation_quest_lft_character_christmas_2014")
      .AttachTo("spr_int_dialog_generation_quest_lft_character_name");
  Find("grd_int_dialog_generation_quest_mid_bg")
      .SetResource("assets/content/interface/int_common_new/grd_dialog_mid_background_cristmas_t");
}

// Must bear being run repeatedly while the window is open, as it is also the handler of stats
// changes. It therefore sets every label and button anew for the state it finds.
void GenerationQuestDialog::Fill() {
  const std::optional<GeneratedQuestInfo> quest = logic().quests().GetGenerationQuestInfo();
  // Drops a way left from an earlier showing, which would otherwise run at the next close.
  after_close_ = {};
  if (!quest) {
    trace().Write("ERROR 'generation_quest' [ private.Show ] no quest state");
    return;
  }
  state_ = quest->state;
  name_ = quest->name;

  // A copy, because a finished quest has its last task marked as done for display only.
  GeneratedQuestInfo shown = *quest;
  // Hidden first and shown again only in the last case: an offer or a reward is answered with the
  // bottom button.
  const Object exit = Find("btn_int_dialog_generation_quest_top_exit").SetShown(false);
  const Object label = Find("txt_int_dialog_generation_quest_bot_close");
  if (state_ == QuestState::kReadyToComplete) {
    if (!shown.tasks.empty()) {
      shown.tasks.back().count_current = 1;
      shown.tasks.back().completed = true;
    }
    label.SetText("str_int_dialog_generation_quest_bot_close_complete");
    sound().PlayEffect("assets/content/audio/aud_quest_complete");
  } else if (state_ == QuestState::kAvailable) {
    label.SetText("str_int_dialog_generation_quest_bot_close_accept");
  } else {
    exit.SetShown(true);
    label.SetText("str_int_dialog_generation_quest_bot_close_ok");
  }
  // Comes after the label is set, since the three cases give it different texts.
  window_.FitCloseButton();

  const bool counts_items = ShowTasks(shown);
  // Only item tasks need to follow the player's changes. Stats changes refill at once, item counts
  // after a short delay; Hide ends both.
  if (counts_items) {
    SubscribeToMessage("Event_Logic_PlayerStatsChanged", &GenerationQuestDialog::Fill);
    SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &GenerationQuestDialog::RefillSoon);
  }
  std::vector<DialogSection> sections{window_.Description()};
  // One section for each row shown, numbered from 1 like the rows. Two tasks and a reward give the
  // description, "task_1", "task_2" and "reward".
  for (std::size_t row = 1; row <= std::min(TaskRowView::kRowCount, shown.tasks.size()); ++row) {
    sections.push_back({Concat("task_", row), kTaskHeight});
  }
  if (ShowRewards(shown)) sections.push_back({"reward", kRewardHeight});
  window_.FormTop(sections, kForm);
  rows_.ArrangeGiver();
  bus().CallInstantEventHandler("interface:quest_show", name_);
}

bool GenerationQuestDialog::ShowTasks(const GeneratedQuestInfo& quest) {
  bool counts_items = false;
  for (std::size_t row = 1; row <= TaskRowView::kRowCount; ++row) {
    const bool used = row <= quest.tasks.size();
    // Unused rows are reset too, so nothing of an earlier quest with more tasks stays behind.
    rows_.Reset(row, used);
    if (!used) continue;
    const QuestTaskInfo& task = quest.tasks[row - 1];
    std::optional<std::string> argument;
    // LookOf also fills in `argument`, so it has to run before the text is made from it.
    const TaskRowLook look = LookOf(task, argument);
    counts_items |= task.type == "GQTT_GetItem";
    // A task without a text of its own gets one from its name: "x" gives
    // "str_generation_quest_task_x".
    const std::string text_id = task.text_id.empty() ? "str_generation_quest_task_" + task.name : task.text_id;
    const TaskRowState state{.text = markup().GetColoredString(text_id, "task", argument),
                             .count = task.count_current,
                             .need = task.count_need,
                             .completed = task.completed,
                             .locked = task.locked};
    rows_.Fill(row, look, state, [this](Action navigate) {
      // Set before Hide, since Close takes it from there. As this closing confirms, the find
      // button of a quest on offer also accepts the quest before leading the way.
      after_close_ = std::move(navigate);
      Hide(Closing::kConfirming);
    });
  }
  return counts_items;
}

// Gives the row's picture and way, and through `argument` the name that its text needs. `argument`
// is left empty for types whose text takes none.
TaskRowLook GenerationQuestDialog::LookOf(const QuestTaskInfo& task, std::optional<std::string>& argument) {
  const auto go = [this](LocationInfo location) -> Action {
    return [this, location = std::move(location)] { logic().navigation().GotoObject(location); };
  };
  const std::string& type = task.type;
  if (type == "GQTT_GetItem") {
    // The item's location is looked up at the tap, not at the fill.
    return {database().items().GetItemRes(task.target).value_or(""), false, [this, item = task.target] {
              logic().navigation().GotoObject(logic().navigation().FindItemLocation(item));
            }};
  }
  if (type == "GQTT_CompleteHo") {
    // The map chooses the scene once the player follows the way.
    argument = "ho_generated";
    return {"assets/content/items_cmn/hos/ho_generated", true, go({LocationType::kHo, "ho_generated"})};
  }
  if (type == "GQTT_CompleteZz") {
    // One draw serves the text, the icon and the way, so the three name the same zone. Each fill
    // draws anew, so a refill may name another.
    argument = DrawZone();
    // Without an owned zone the row keeps a general picture and has no way.
    if (!argument) return {"assets/content/icons_quests/zz_random", true};
    return {"assets/content/items_cmn/zzs/" + *argument, true, go({LocationType::kSlot, *argument})};
  }
  if (type == "QTT_MapObjectClick") {
    const std::vector<MapEntry> objects = database().map().GetMapObjects();
    const auto entry = std::ranges::find(objects, task.target, &MapEntry::name);
    // The folder is the entry's type with an "s" added: type "zz" gives "items_cmn/zzs/". An
    // object that is not on the map, or has no type, gets neither icon nor back but keeps its way.
    const std::string icon = entry != objects.end() && !entry->type.empty()
                                 ? Concat("assets/content/items_cmn/", entry->type, "s/", task.target)
                                 : "";
    return {icon, !icon.empty(), go({LocationType::kSlot, task.target})};
  }
  if (type == "GQTT_GetAirshipScore") {
    return {"assets/content/icons_quests/steering_wheel", true, go({LocationType::kSlot, "bld_wyverntower"})};
  }
  return {};
}

// Any zone that the player owns, with equal chances.
std::optional<std::string> GenerationQuestDialog::DrawZone() {
  std::vector<std::string> owned;
  for (const MapEntry& entry : database().map().GetMapObjects()) {
    if (entry.type == "zz" && database().map().GetMapObjectState(entry.name) == MapObjectState::kOwned)
      owned.push_back(entry.name);
  }
  // Leaves before the draw, which needs at least one name to pick from.
  if (owned.empty()) return std::nullopt;
  return random().Pick(owned);
}

// Shows a reward only if it stands at its own position, bears the expected name and has a count
// above zero. With coins 50 and room keys 0, the coins alone are shown. The answer tells Fill
// whether to make room for the section.
bool GenerationQuestDialog::ShowRewards(const GeneratedQuestInfo& quest) {
  std::vector<RowEntry> shown;
  for (std::size_t position = 0; position < std::size(kRewardTypes); ++position) {
    const std::string type = kRewardTypes[position];
    const std::string id = Concat("_int_dialog_generation_quest_mid_reward_", type);
    const bool has =
        position < quest.rewards.size() && quest.rewards[position].name == type && quest.rewards[position].count > 0;
    const Object entry = Find("obj" + id).SetVisible(has);
    if (!has) continue;
    // The number is written before the entry is measured, as its width depends on the digits.
    const Object count = Find(Concat("txt", id, "_count")).SetParam(0, quest.rewards[position].count);
    shown.emplace_back(entry, kRewardGap + layout().IconTextForm({{Concat("spr", id, "_icon")}, {count}}));
  }
  // Takes only the entries that are shown, so a single reward is laid out without a hole for the
  // other.
  layout().IconTextForm(shown);

  // Coins and keys are all that is shown here, so the item list, the dividing line and the scroll
  // arrows are put away.
  Find("obj_int_dialog_generation_quest_mid_reward_items").Detach();
  Find("grd_int_dialog_generation_quest_mid_reward_bg").SetFrame(0);
  Find("grd_int_dialog_generation_quest_mid_reward_dividing_line").SetVisible(false);
  for (const char* arrow :
       {"obj_int_dialog_generation_quest_mid_reward_lft_arrow", "obj_int_dialog_generation_quest_mid_reward_rgt_arrow"})
    Find(arrow).SetVisible(false).SetInput(false);
  Find(kReward).SetShown(!shown.empty());
  return !shown.empty();
}

void GenerationQuestDialog::RefillSoon() {
  Find(kRefreshTimer).StartTimer(kRefreshDelay, [this] { Fill(); });
}

void GenerationQuestDialog::Hide(Closing closing) {
  // Keeps a second call from starting another closing once the window is no longer open.
  if (!window_.IsOpen()) return;
  dialogs().UniversalBlockerActivate(true);
  // The refills must end before the closing starts: a Fill during it would empty after_close_ and
  // lose the way that the player tapped. The timer is stopped for the same reason, as a refill may
  // already be pending.
  UnsubscribeFromMessage("Event_Logic_PlayerStatsChanged", &GenerationQuestDialog::Fill);
  UnsubscribeFromMessage("Event_Logic_PlayerItemCountChanged", &GenerationQuestDialog::RefillSoon);
  Find(kRefreshTimer).StopTimer();
  window_.Hide([this, closing] { Close(closing); });
}

void GenerationQuestDialog::Close(Closing closing) {
  dialogs().UniversalBlockerActivate(false);
  // Taken out first, so the way runs once and a Fill set off by the messages below cannot touch
  // it.
  const Action navigate = std::exchange(after_close_, {});
  // Other states send nothing, and neither does a plain closing, which leaves an offer or a reward
  // for the next showing.
  if (closing == Closing::kConfirming && state_ == QuestState::kAvailable) {
    MessageSend("Request_Logic_GeneratedQuestStart", Record{});
    sound().PlayEffect("assets/content/audio/aud_confirmation_quest");
  } else if (closing == Closing::kConfirming && state_ == QuestState::kReadyToComplete) {
    logic().map_objects().SetLastSlotPos();
    MessageSend("Request_Logic_GeneratedQuestGetReward", Record{});
  }
  bus().CallInstantEventHandler("interface:generation_quest_hide", name_);
  // Last, so that the listeners have heard of the closing before the player is led elsewhere.
  if (navigate) navigate();
}

}  // namespace curio::quests
