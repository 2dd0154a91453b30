/*
 * Builds the daily quest window from what the quest logic answers and turns the way it is closed
 * into quest messages. Two hooks set on QuestOperations lead in: one queues a build for a given
 * quest, the other answers the state the window holds. Once a quest is found, Build settles the
 * held state, the wording, the task rows and the reward section. While an item task is listed,
 * stat and item-count messages run Build again on the open window. Hide ends that listening, and
 * Close then acts on the held state, fires the hide event and last runs the navigation that a find
 * button left in after_close_.
 */
#include "game/quests/daily/daily_quest_dialog.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/database/map_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/navigation.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/seasons.h"
#include "game/logic/services/skins.h"
#include "game/ports/boxes.h"
#include "game/ports/quests.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"

namespace curio::quests {
namespace {

constexpr const char* kDialog = "int_dialog_daily_quest";
constexpr const char* kRefreshTimer = "tmr_int_dialog_daily_quest";
constexpr const char* kReward = "obj_int_dialog_daily_quest_mid_reward";
constexpr const char* kLeftArrow = "obj_int_dialog_daily_quest_mid_reward_lft_arrow";
constexpr const char* kRightArrow = "obj_int_dialog_daily_quest_mid_reward_rgt_arrow";
constexpr const char* kFireworks[] = {"anm_int_dialog_daily_quest_firework1_ahead",
                                      "anm_int_dialog_daily_quest_firework1_behind",
                                      "anm_int_dialog_daily_quest_firework2_ahead"};
constexpr const char* kCurrencies[] = {"coin", "diamond", "experience"};

constexpr Seconds kRefreshDelay = 0.3;
constexpr double kTaskHeight = 95;
constexpr double kRewardHeight = 95;
// One hundred more than the plain reward section, to hold the scrolling list of items under the
// currencies.
constexpr double kRewardHeightWithItems = 195;
constexpr double kCurrencyY = 62;
// Added to the measured width of each currency, so an icon and count that take 60 get an entry of
// 100 in the row.
constexpr double kCurrencyGap = 40;
constexpr FormOptions kForm{.offset_top = 38, .offset_mid = 0, .offset_bot = 12};

bool IsCurrency(const std::string& name) { return std::ranges::count(kCurrencies, name) > 0; }

}  // namespace

void DailyQuestDialog::Init() {
  // The window's own callback and the top exit close plainly, and Close sends no quest message for
  // that. The bottom button confirms, as do the find buttons that ShowTasks sets up.
  window_.Init([this] { Hide(Closing::kPlain); });
  taps().SetTapTrigger("btn_int_dialog_daily_quest_top_exit", [this] { Hide(Closing::kPlain); });
  taps().SetTapTrigger("btn_int_dialog_daily_quest_bot_close", [this] { Hide(Closing::kConfirming); });

  auto& operations = Int<QuestOperations>();
  // The quest is captured by value because the queue may run the build after the caller's value is
  // gone. Build gets a pointer to the lambda's copy and uses it only during the call.
  operations.DialogDailyQuestShow = [this](const Value& quest) { window_.Queue([this, quest] { Build(&quest); }); };
  // This is the state as the window shows it, which can be started while the saved quest is ready
  // to complete: Build lowers it when items run short.
  operations.GetStateDialogDailyQuest = [this] { return held_state_; };
}

// A null quest means the current one, which the logic then looks up itself; Rebuild uses that. The
// method runs both for an opening and for a refresh of the open window, so each part it may have
// changed earlier is set again.
void DailyQuestDialog::Build(const Value* quest) {
  // A refresh can follow a build that found the quest ready. Its fireworks end here, and
  // ShowAsReady starts them again if the quest still is.
  StopFireworks();
  after_close_ = [] {};
  const std::optional<DailyQuestInfo> info =
      quest ? logic().quests().GetDailyQuestInfo(*quest) : logic().quests().GetDailyQuestInfo();
  if (!info) {
    trace().Write("ERROR 'daily_quest' [ private.Show ] ");
    return ShowRest();
  }
  quest_name_ = info->name;
  // The prefix gives names such as DQS_Available, which Close compares as text.
  held_state_ = QuestStateName(info->state, "DQS");
  ShowGiver(*info);
  Find("txt_int_dialog_daily_quest_top_header").SetText(Concat("str_quest_", info->name, "_header"));
  // Hidden first and brought back by ShowAsOpen, so a quest shown as ready has no top exit.
  Find("btn_int_dialog_daily_quest_top_exit").SetShown(false);

  // A copy, because the last task is marked for display while info keeps what the logic answered.
  DailyQuestInfo shown = *info;
  const bool ready = info->state == QuestState::kReadyToComplete;
  if (ready) {
    // A ready quest shows its last task as done whatever its own flag says. ItemLook can still
    // clear the mark in the row state. The check for an empty list is needed because back() on one
    // is undefined.
    if (!shown.tasks.empty()) shown.tasks.back().completed = true;
    ShowAsReady(info->name);
  } else {
    ShowAsOpen(info->name, info->state == QuestState::kAvailable ? "str_int_dialog_daily_quest_bot_close_accept"
                                                                 : "str_int_dialog_daily_quest_bot_close_ok");
  }
  const bool item_short = ShowTasks(shown);
  FormSections(shown);
  bus().CallInstantEventHandler("interface:daily_quest_show", quest_name_);

  // Items spent since the quest was done: it is shown, and handled, as still under way.
  if (ready && item_short) {
    ShowAsOpen(info->name, "str_int_dialog_daily_quest_bot_close_ok");
    // Close acts on the offered and ready states alone, so under this one the bottom button just
    // closes the window. A ready quest that needs 5 items while the player holds 3 ends up here.
    held_state_ = QuestStateName(QuestState::kStarted, "DQS");
  }
  // Fitted after the branches above, since the short-of-items case changes the button's caption
  // once more.
  window_.FitCloseButton();
}

void DailyQuestDialog::ShowAsOpen(const std::string& quest, std::string_view label) {
  Find("txt_int_dialog_daily_quest_mid_description")
      .SetText(markup().GetColoredString(Concat("str_quest_", quest, "_description"), "quest"));
  Find("btn_int_dialog_daily_quest_top_exit").SetShown(true);
  Find("txt_int_dialog_daily_quest_bot_close").SetText(label);
}

void DailyQuestDialog::ShowAsReady(const std::string& quest) {
  Find("txt_int_dialog_daily_quest_mid_description")
      .SetText(markup().GetColoredString(Concat("str_quest_", quest, "_completed"), "quest"));
  Find("txt_int_dialog_daily_quest_bot_close").SetText("str_int_dialog_daily_quest_bot_close_complete");
  sound().PlayEffect("assets/content/audio/aud_quest_complete");
  StartFireworks();
}

// Stacks the description, one section per task and the reward. Two tasks and a reward with items
// add 95 + 95 + 195 = 385 below the description.
void DailyQuestDialog::FormSections(const DailyQuestInfo& quest) {
  std::vector<DialogSection> sections{window_.Description()};
  // Section names count from 1, like the rows. Tasks beyond the row count get no section, just as
  // ShowTasks gives them no row.
  for (std::size_t row = 1; row <= std::min(TaskRowView::kRowCount, quest.tasks.size()); ++row) {
    sections.push_back({Concat("task_", row), kTaskHeight});
  }
  // The call also fills or hides the reward block, so it is needed even when it answers no height
  // and the section is left out.
  if (const auto height = ShowRewards(quest.reward_items)) sections.push_back({"reward", *height});
  window_.FormTop(sections, kForm);
  rows_.ArrangeGiver();
}

void DailyQuestDialog::ShowGiver(const DailyQuestInfo& quest) {
  const std::string giver = "chr_" + quest.character;
  const auto folder = database().map().GetMapObjectIconRes(giver);
  Find("spr_int_dialog_daily_quest_lft_character_image")
      .SetResource(folder ? Concat(*folder, '/', quest.character, '_', quest.character_res_idx) : "");
  Find("txt_int_dialog_daily_quest_lft_character_name").SetText("str_" + giver);
}

bool DailyQuestDialog::ShowTasks(const DailyQuestInfo& quest) {
  bool item_short = false;
  bool counted = false;
  // Goes over the rows, not the tasks, so rows left from a longer quest are reset as unused.
  for (std::size_t row = 1; row <= TaskRowView::kRowCount; ++row) {
    const bool used = row <= quest.tasks.size();
    rows_.Reset(row, used);
    if (!used) continue;
    QuestTaskInfo task = quest.tasks[row - 1];
    // Resolved before LookOf, which picks the item, place or icon by the target. The task is a
    // copy, so the caller's quest keeps its own target.
    if (task.target == "random") task.target = SavedTarget(task.name);
    TaskRowState state{
        .count = task.count_current, .need = task.count_need, .completed = task.completed, .locked = task.locked};
    // Comes before Fill because it also writes to state: the text of the row and, for an item
    // task, the count held now.
    const TaskRowLook look = LookOf(task, quest.name, state, item_short);
    counted |= task.type == "DQTT_GetItem";
    // The navigation is only stored here and runs at the end of Close, when the window is gone. As
    // this closing confirms, a find button on an offered quest also accepts it.
    rows_.Fill(row, look, state, [this](Action navigate) {
      after_close_ = std::move(navigate);
      Hide(Closing::kConfirming);
    });
  }
  // Only item tasks depend on what the player holds, so other quests need no refresh. A stats
  // change rebuilds at once, an item change goes through the timer, and Hide removes both.
  if (counted) {
    SubscribeToMessage("Event_Logic_PlayerStatsChanged", &DailyQuestDialog::Rebuild);
    SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &DailyQuestDialog::RefreshSoon);
  }
  return item_short;
}

// Picks the icon and the find action by task type. Item and place tasks go to their own helpers,
// which may replace the count or the text already put into state.
TaskRowLook DailyQuestDialog::LookOf(QuestTaskInfo& task, const std::string& quest, TaskRowState& state,
                                     bool& item_short) {
  // A task without a text of its own gets a composed one: quest a and task b give
  // str_quest_a_task_b.
  const std::string text_id = task.text_id.empty() ? Concat("str_quest_", quest, "_task_", task.name) : task.text_id;
  state.text = markup().GetColoredString(text_id, "task");
  // Holds the location by value, since the action runs after this call has returned.
  const auto go = [this](LocationInfo location) -> Action {
    return [this, location = std::move(location)] { logic().navigation().GotoObject(location); };
  };
  const auto map_icon = [this](const std::string& object) {
    return database().map().GetMapObjectIconRes(object).value_or("");
  };
  const std::string& type = task.type;
  if (type == "DQTT_GetItem") return ItemLook(task, state, item_short);
  if (type == "DQTT_CompleteHo" || type == "DQTT_CompleteZz") return PlaceLook(task, text_id, state);
  if (type == "DQTT_CraftItem")
    return {"assets/content/icons_quests/laboratory", true, go({LocationType::kLaboratory})};
  if (type == "DQTT_UseFood") return {"assets/content/icons_quests/bag_food_pet", true, go({LocationType::kPet})};
  const std::pair<const char*, const char*> buildings[] = {{"DQTT_PlayDice", "bld_personaltable"},
                                                           {"DQTT_PlayWheel", "bld_wanderingtroupe"}};
  for (const auto& [building_type, building] : buildings) {
    if (type == building_type) {
      task.target = building;
      return {map_icon(building), true, go({LocationType::kSlot, building})};
    }
  }
  if (type == "DQTT_GetAirshipScore") {
    task.target = "bld_wyverntower";
    return {"assets/content/icons_quests/steering_wheel", true, go({LocationType::kSlot, "bld_wyverntower"})};
  }
  if (type == "DQTT_CathGhostInGroup") return {"assets/content/icons_quests/" + GhostIcon(task.target), true};
  // An unknown type still has its text and counts in state; it just gets a default look without a
  // find action.
  return {};
}

// The items are counted as the player holds them now, so that spending them undoes the task.
TaskRowLook DailyQuestDialog::ItemLook(const QuestTaskInfo& task, TaskRowState& state, bool& item_short) {
  const int held = database().items().GetItemCount(task.target);
  state.count = held;
  TaskRowLook look{database().items().GetItemRes(task.target).value_or("")};
  // Enough items leave the completed flag as it came: holding them does not mark the task done
  // here. The row then gets no find action.
  if (held >= task.count_need) return look;
  state.completed = false;
  item_short = true;
  // The item's location is looked up when the action runs, not at build time, so it fits the state
  // of the game at that moment.
  look.find = [this, item = task.target] {
    logic().navigation().GotoObject(logic().navigation().FindItemLocation(item));
  };
  return look;
}

// A scene or zone, as the player's skin of its slot names it.
TaskRowLook DailyQuestDialog::PlaceLook(const QuestTaskInfo& task, const std::string& text_id, TaskRowState& state) {
  // The target and the skin's suffix are joined: ho_event with spring would give ho_eventspring,
  // the name tested below. The joined name picks the icon and goes into the text.
  const std::string place = task.target + logic().skins().GetSkinSlot(task.target);
  state.text = markup().GetColoredString(text_id, "task", place);
  const std::string icon = database().map().GetMapObjectIconRes(place).value_or("");
  if (place == "ho_eventspring") {
    return {icon, true, [this] {
              logic().navigation().GotoObject(LocationInfo{LocationType::kPlayerRoom, ""});
              bus().CallEventHandler("daily_quest:ho_eventspring");
            }};
  }
  // Navigation takes the plain target, because the slot keeps its name whichever skin it wears.
  const LocationInfo slot{LocationType::kSlot, task.target};
  return {icon, true, [this, slot] { logic().navigation().GotoObject(slot); }};
}

std::string DailyQuestDialog::SavedTarget(const std::string& task) const {
  const Value saved = documents().Run(DbQuery::Find("player/daily_quest").Select("tasks")).result;
  for (const Value& entry : saved.Items()) {
    if (entry["name"].TextView() == task) return entry.Has("target") ? entry["target"].Text() : "random";
  }
  // With no saved entry or no saved target the answer is random again, so the caller's task stays
  // as it was.
  return "random";
}

// Fits the icon name to the running season. For a group bat, christmas gives batglobe, halloween
// batghost and spring spring_bat, while snowman at christmas gives snowman_christmas. Without one
// of these events the name stays plain.
std::string DailyQuestDialog::GhostIcon(const std::string& group) {
  const std::string event = logic().seasons().GetCurrentEvent().value_or("");
  if (event == "christmas") {
    const bool own = group == "snowman" || group == "tree" || group == "socks";
    return group + (own ? "_christmas" : "globe");
  }
  if (event == "halloween") return group + "ghost";
  if (event == "spring") return "spring_" + group;
  return group;
}

std::optional<double> DailyQuestDialog::ShowRewards(const std::vector<ItemCount>& rewards) {
  // All are hidden first, so a currency of an earlier quest does not linger when this one lacks
  // it.
  for (const char* currency : kCurrencies) Find(Concat(kReward, '_', currency)).SetVisible(false);
  std::vector<RowEntry> currencies;
  std::vector<ItemCount> items;
  for (const ItemCount& reward : rewards) {
    if (!IsCurrency(reward.name)) {
      items.push_back(reward);
      continue;
    }
    // A currency of zero or less stays hidden and takes no room. Items are not filtered by count.
    if (reward.count <= 0) continue;
    const std::string id = Concat("_int_dialog_daily_quest_mid_reward_", reward.name);
    const Object group = Find("obj" + id).SetVisible(true).SetY(kCurrencyY);
    const Object count = Find(Concat("txt", id, "_count")).SetParam(0, reward.count);
    // The inner call lays out the icon with its count and answers their width; the call after the
    // loop lines up the groups by these widths.
    currencies.emplace_back(group, kCurrencyGap + layout().IconTextForm({{Concat("spr", id, "_icon")}, {count}}));
  }
  layout().IconTextForm(currencies);

  const bool has_items = !items.empty();
  const bool shown = !currencies.empty() || has_items;
  const Object block = Find(kReward).SetShown(shown);
  Find("grd_int_dialog_daily_quest_mid_reward_bg").SetFrame(has_items ? 1 : 0);
  Find("grd_int_dialog_daily_quest_mid_reward_dividing_line").SetVisible(has_items);
  const Object hub = Find("obj_int_dialog_daily_quest_mid_reward_items");
  if (!has_items) {
    // The arrows are switched off along with the list, as an earlier quest with items may have
    // left them on.
    hub.Detach();
    for (const char* arrow : {kLeftArrow, kRightArrow}) Find(arrow).SetVisible(false).SetInput(false);
    return shown ? std::optional(kRewardHeight) : std::nullopt;
  }
  hub.AttachTo(block);
  // Built once an opening; a refresh leaves the list as it is.
  if (!items_.container().Exists()) {
    const Object list = items_.Begin("scc_int_dialog_daily_quest_default");
    // A lone cell is moved by half its size: with cells of 100 it starts at 50.
    if (items.size() == 1) list.SetX(list.properties().cell_size / 2);
    for (const ItemCount& item : items) {
      const std::string id = "int_dialog_daily_quest_mid_reward_items_" + item.name;
      const Object cell = items_.AddCell("obj_int_dialog_daily_quest_default_item", id);
      Find(Concat("spr_", id, "_icon")).SetResource(database().items().GetItemRes(item.name).value_or(""));
      // A single piece shows its icon without a number.
      Find(Concat("txt_", id, "_count")).SetNumber(item.count).SetVisible(item.count > 1);
      taps().SetTapTrigger(
          cell, [this, name = item.name] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, name); });
    }
    items_.Finish({.decrease = kLeftArrow, .increase = kRightArrow});
  }
  return kRewardHeightWithItems;
}

// Between a chain's chest and the next day there is no quest to show.
void DailyQuestDialog::ShowRest() {
  Find("txt_int_dialog_daily_quest_top_header").SetText("str_int_dialog_daily_quest_rest_header");
  Find("txt_int_dialog_daily_quest_mid_description").SetText("str_int_dialog_daily_quest_rest");
  Find("btn_int_dialog_daily_quest_top_exit").SetShown(true);
  Find("txt_int_dialog_daily_quest_bot_close").SetText("str_int_dialog_daily_quest_bot_close_ok");
  Find("spr_int_dialog_daily_quest_lft_character_image").SetResource("assets/content/characters/guide/guide_1");
  Find("txt_int_dialog_daily_quest_lft_character_name").SetText("str_chr_guide");
  for (std::size_t row = 1; row <= TaskRowView::kRowCount; ++row) rows_.Reset(row, false);
  // An empty list hides the whole reward block, so the form below consists of the description
  // alone.
  ShowRewards({});
  window_.FormTop({window_.Description()}, kForm);
  rows_.ArrangeGiver();
  window_.FitCloseButton();
}

// Plays, with even odds, either the first firework in its front and back halves or the second one
// alone.
void DailyQuestDialog::StartFireworks() {
  if (decoration().Chance(0.5)) {
    Find(kFireworks[0]).RestartParticles();
    Find(kFireworks[1]).RestartParticles();
  } else {
    Find(kFireworks[2]).RestartParticles();
  }
}

void DailyQuestDialog::StopFireworks() {
  // Which firework was started is not kept, so all are stopped.
  for (const char* firework : kFireworks) Find(firework).StopParticlesAtOnce();
}

// A burst of item changes costs one rebuild.
void DailyQuestDialog::RefreshSoon() {
  // The rebuild reads the quest and the counts afresh when the timer fires, so nothing from the
  // message has to be kept.
  Find(kRefreshTimer).StartTimer(kRefreshDelay, [this] { Rebuild(); });
}

void DailyQuestDialog::Hide(Closing closing) {
  // A second tap while the window is no longer open does nothing, so Close is not asked for twice.
  if (!window_.IsOpen()) return;
  // The listening and the timer end before the window hides. A rebuild in between would reset
  // after_close_ and lose the navigation of a find button.
  UnsubscribeFromMessage("Event_Logic_PlayerStatsChanged", &DailyQuestDialog::Rebuild);
  UnsubscribeFromMessage("Event_Logic_PlayerItemCountChanged", &DailyQuestDialog::RefreshSoon);
  Find(kRefreshTimer).StopTimer();
  window_.Hide([this, closing] { Close(closing); });
}

void DailyQuestDialog::Close(Closing closing) {
  // ShowRewards fills the list only when its container does not exist, so deleting it here lets
  // the next opening show its own items.
  items_.Delete();
  // Taken out before the messages go, so that a build they might set off cannot replace it, and it
  // runs once at most.
  const Action navigate = std::exchange(after_close_, {});
  if (closing == Closing::kConfirming && held_state_ == "DQS_Available") {
    MessageSend("Event_Logic_DailyQuestStarted");
    sound().PlayEffect("assets/content/audio/aud_confirmation_quest");
  } else if (closing == Closing::kConfirming && held_state_ == "DQS_ReadyToComplete") {
    logic().map_objects().SetLastSlotPos();
    MessageSend("Command_Logic_DailyQuestComplete");
  }
  // Fired after the completion message: the ring answers this event by reading the saved state,
  // and shows the chest if that is completed.
  bus().CallInstantEventHandler("interface:daily_quest_hide", quest_name_);
  if (navigate) navigate();
}

}  // namespace curio::quests
