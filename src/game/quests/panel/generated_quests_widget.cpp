/*
 * Keeps an icon that starts the player's generated quest and marks its progress. Messages from the
 * logic and calls through QuestOperations both end in ShowMark, which turns a quest state into a
 * word and an animation. The state comes from the database through CurrentState, while State holds
 * what the widget must remember between calls: the levels, the lock, and whether a quest was
 * started or a reward waits.
 */
#include "game/quests/panel/generated_quests_widget.h"

#include <utility>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/trace.h"
#include "game/database/player_queries.h"
#include "game/database/quest_queries.h"
#include "game/logic/quests/quests.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/dialogs.h"
#include "game/ui/taps.h"

namespace curio::quests {
namespace {
constexpr Seconds kSlideTime = 0.3;
constexpr double kShownX = 0;
constexpr double kHiddenX = -120;
constexpr const char* kOpeningQuest = "start_generation_quest";
}  // namespace

void GeneratedQuestsWidget::Init() {
  const Value unlock = documents().Run(DbQuery::Find("generated_quest:type").Like("unlock_level")).result;
  // Assigning a whole State also puts the fields not named here back to their defaults, so the
  // widget starts locked, with no quest created.
  state_ = {.player_level = database().player().GetPlayerLevel().value_or(0), .unlock_level = unlock["value"].Int()};
  Find("int_generation_quests").SetScale(cmn().GetInterfaceScale());
  taps().SetTapTrigger("obj_int_generation_quests", [this] { Click(); });

  const Action show_progress = [this] { ShowMark(QuestState::kStartedProgress); };
  auto& operations = Int<QuestOperations>();
  operations.GenerationQuestsShow = [this] { Show(); };
  operations.GenerationQuestsHide = [this] { Hide(); };
  operations.GenerationQuestsUpdate = show_progress;

  SubscribeToMessage("Event_Logic_GeneratedQuestAvailable", &GeneratedQuestsWidget::StartQuest);
  SubscribeToMessage("Event_Logic_GeneratedQuestTaskCompleted", show_progress);
  SubscribeToMessage("Event_Logic_GeneratedQuestCompleted", [this] { ShowMark(QuestState::kReadyToComplete); });
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &GeneratedQuestsWidget::OnLevelUp);
}

void GeneratedQuestsWidget::Show() {
  Quests& quests = logic().quests();
  // The opening quest is the widget's gate: if it has started it is completed on the spot, and if
  // it is still not completed the widget stays away.
  if (quests.GetQuestState(kOpeningQuest) == QuestState::kStarted) quests.TryCompleteQuest(kOpeningQuest);
  if (!quests.IsQuestCompleted(kOpeningQuest)) return trace().Write("NOT start_generation_quest");

  state_.hidden = false;
  const Object root = Find("int_generation_quests").SetActive(true).SetVisible(true);
  // Input comes back only when the slide has ended, so the icon cannot be tapped on its way in.
  root.AnimateTo(Channel::kX, kShownX, kSlideTime, Ease::kOut, [root] { root.SetInput(true); });
  // The lock has to be current before StartQuest, which marks the quest only when unlocked.
  CheckLock();
  // A refused request leaves the flag false, so the next Show tries again.
  if (!state_.created) StartQuest();
  // Show may run many times, but the subscription lasts, so it is made once.
  if (!std::exchange(state_.watching_dialog, true)) {
    bus().AddSubscriber("interface:generation_quest_hide", [this] { CheckReward(); });
  }
  // Comes last because ShowMark hides the mark for a completed quest, and this call brings it back
  // with the word for a waiting reward.
  CheckReward();
}

void GeneratedQuestsWidget::Hide() {
  if (std::exchange(state_.hidden, true)) return;
  const Object root = Find("int_generation_quests").SetInput(false);
  root.AnimateTo(Channel::kX, kHiddenX, kSlideTime, Ease::kIn, [root] { root.SetShown(false); });
}

void GeneratedQuestsWidget::Click() {
  // The game level shows generated quests in the quests panel, so the dialog comes with the widget's first tap.
  if (!modules().IsLoaded("int_dialog_generation_quest")) dialogs().DialogAdd("generation_quest");
  Int<QuestOperations>().DialogGenerationQuestShow();
  // While a reward waits, the mark goes on moving after a tap.
  if (!state_.reward_pending) mark().MarkAnimStop();
}

void GeneratedQuestsWidget::StartQuest() {
  state_.created = MessageSend("Request_Logic_GeneratedQuestStart", Record{})["result"].Flag();
  if (state_.created) Find("spr_int_generation_quests_quest_icon").SetResource("");
  if (!state_.locked) ShowMark(CurrentState());
}

void GeneratedQuestsWidget::OnLevelUp(const Value& params) {
  // A message without a level falls back to the stored one, and to 0 if there is none.
  state_.player_level = params["level"].Int(database().player().GetPlayerLevel().value_or(0));
  CheckLock();
}

void GeneratedQuestsWidget::CheckLock() {
  // The unlock level itself is still locked: with 5 stored, level 5 is locked and level 6 is open.
  state_.locked = state_.player_level <= state_.unlock_level;
  if (!state_.locked) ShowMark(CurrentState());
}

void GeneratedQuestsWidget::CheckReward() {
  if (CurrentState() != QuestState::kCompleted) return;
  ShowMark(QuestState::kReadyToComplete);
  // Tells Click to leave the animation running.
  state_.reward_pending = true;
}

// A started quest keeps its mark but loses the movement; a completed one loses both. A state not
// listed here, such as kNotAvailable, leaves the mark as it was.
void GeneratedQuestsWidget::ShowMark(QuestState state) {
  const auto announce = [mark = mark()](const char* word) {
    mark.word.SetText(word);
    mark.MarkShow();
    mark.MarkAnim();
  };
  if (state == QuestState::kAvailable) announce("str_int_panel_quest_new");
  if (state == QuestState::kStartedProgress) announce("str_int_panel_quest_progress");
  if (state == QuestState::kReadyToComplete) announce("str_int_panel_quest_completed");
  if (state == QuestState::kStarted || state == QuestState::kCompleted) mark().MarkAnimStop();
  if (state == QuestState::kCompleted) mark().mark.SetVisible(false);
}

QuestState GeneratedQuestsWidget::CurrentState() const {
  const auto quests = database().quests().GetGenerationQuests();
  // Only the first generated quest counts, and an empty list reads as not available.
  return quests.empty() ? QuestState::kNotAvailable : quests.front().state;
}

QuestMark GeneratedQuestsWidget::mark() const {
  return {Find("obj_int_generation_quests_mark"), Find("txt_int_generation_quests_text_mark")};
}

}  // namespace curio::quests
