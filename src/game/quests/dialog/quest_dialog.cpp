/*
 * Takes a quest from a request to show it to the answer sent to the core when the window closes. A
 * request waits until a room is open and no guide is up, then goes through the window's queue to
 * Show, which reads the quest into quest_ and fills the giver, story, task rows and reward. While
 * open, the window may follow the player's stats and items. Hide starts the closing and Close ends
 * it; what NotifyCore then sends depends on how the window was closed, on quest_ and on is_char_,
 * so these must stay unchanged between the two.
 */
#include "game/quests/dialog/quest_dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/random.h"
#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/database/map_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/quests/quests.h"
#include "game/ports/quests.h"
#include "game/runtime/event_bus.h"
#include "game/ui/dialogs.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"

namespace curio::quests {
namespace {

constexpr Seconds kRetryDelay = 1;
constexpr Seconds kRefreshDelay = 0.3;
constexpr double kTaskHeight = 95;
constexpr double kCloseButtonTapWidth = 150;
// The rows carry their own margins, and three of them with a full reward must fit the screen.
constexpr FormOptions kForm{.offset_top = 38, .offset_mid = 0, .offset_bot = 12};

constexpr double kGiverHeightShare = 0.7;
constexpr double kGiverBackingY = 125;
constexpr double kGiverNameY = 278;
constexpr double kGiverMargin = 80;

constexpr const char* kFirework1Ahead = "anm_int_dialog_quest_firework1_ahead";
constexpr const char* kFirework1Behind = "anm_int_dialog_quest_firework1_behind";
constexpr const char* kFirework2Ahead = "anm_int_dialog_quest_firework2_ahead";

}  // namespace

void QuestDialog::Init() {
  window_.Init([this] { Hide(Dismissal()); });
  // A quest that became ready while open can be handed in by a confirming close, so the cross then
  // closes plainly, even for a quest that Dismissal would confirm.
  taps().SetTapTrigger("btn_int_dialog_quest_top_exit",
                       [this] { Hide(became_ready_ ? Closing::kPlain : Dismissal()); });
  taps().SetTapTrigger("btn_int_dialog_quest_bot_close", [this] { Hide(Closing::kConfirming); });

  auto& operations = Int<QuestOperations>();
  operations.DialogQuestShow = [this](const std::string& quest, bool is_char) { DialogQuestShow(quest, is_char); };
  // Tells the state of the quest shown last, even after the window has closed; empty before the
  // first showing.
  operations.GetStateDialogQuest = [this] { return quest_.name.empty() ? std::string() : quest_.StateName(); };
}

// Reads and parses the reward of each character quest on every call; nothing is kept between
// calls.
bool QuestDialog::IsRewardCharacter(const std::string& item) const {
  const Value rewards = documents().Run(DbQuery::FindAll("quests:character").Select("reward")).result;
  return std::ranges::any_of(rewards.Items(), [&item](const Value& reward) {
    return std::ranges::count(ParseQuestReward(reward).items, item, &QuestRewardItem::name) > 0;
  });
}

// An unknown quest is dropped silently. A postponed request starts again from the top, because a
// guide may have come up, or the room changed, during the wait.
void QuestDialog::DialogQuestShow(const std::string& quest, bool is_char) {
  if (!logic().quests().GetQuestInfo(quest)) return;
  const Action again = [=, this] { DialogQuestShow(quest, is_char); };
  const Action again_soon = [this, again] { logic().Timer_Sleep(kRetryDelay, again); };
  if (!Contains(scene().rooms().current(), "rm_")) {
    bus().AddSubscriber("logic:room_opened", again_soon, Once::kYes);
  } else if (Int<QuestOperations>().IsGuideShow()) {
    bus().AddSubscriber("int_guide:hide", again_soon, Once::kYes);
  } else {
    window_.Queue([=, this] { Show(quest, is_char); });
  }
}

void QuestDialog::Show(const std::string& quest, bool is_char) {
  // StartFirework restarts only one of its two sets, so particles left from an earlier showing are
  // cleared here.
  for (const char* firework : {kFirework1Ahead, kFirework1Behind, kFirework2Ahead})
    Find(firework).StopParticlesAtOnce();
  is_char_ = is_char;
  became_ready_ = false;
  close_additional_ = {};
  if (auto sheet = QuestSheet::Read(logic().quests(), quest)) quest_ = std::move(*sheet);
  trace().Write("quest_name: " + quest);

  // The player is already at the giver, so the return counts as done. This must come before the
  // rows are shown, or the last task would appear open.
  if (IsHandingIn()) {
    quest_.CompleteReturnTask();
    sound().PlayEffect("assets/content/audio/aud_quest_complete");
    StartFirework();
  }
  // Without the cross, the bottom button is left as the way to accept. An available generated
  // quest keeps its cross and can be closed without being accepted.
  const bool must_accept = quest_.state == QuestState::kAvailable && !quest_.generated_quest;
  Find("btn_int_dialog_quest_top_exit").SetShown(!IsHandingIn() && !must_accept);
  Find("txt_int_dialog_quest_top_header").SetText(quest_.HeaderId());
  ShowGiver();
  ShowStory();
  // Going to a task's target closes the window as confirming, so on an available quest it also
  // accepts the quest. The navigation itself is kept until Close runs it.
  rows_.Show(quest_, [this](Action navigate) {
    close_additional_ = std::move(navigate);
    Hide(Closing::kConfirming);
  });
  Arrange();

  // Stat changes refresh the rows at once, while item changes go through the timer in Update.
  if (std::ranges::any_of(quest_.tasks, TaskRows::IsCounted)) {
    SubscribeToMessage("Event_Logic_PlayerStatsChanged", &QuestDialog::UpdateTask);
    SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &QuestDialog::Update);
  }
  bus().CallInstantEventHandler("interface:quest_show", quest);
}

void QuestDialog::ShowGiver() {
  const std::string giver = "chr_" + quest_.character;
  const auto folder = database().map().GetMapObjectIconRes(giver);
  const Object portrait = Find("spr_int_dialog_quest_lft_character_image");
  portrait.SetResource(folder ? Concat(*folder, '/', quest_.character, '_', quest_.character_res_idx) : "");
  Find("txt_int_dialog_quest_lft_character_name").SetText("str_" + giver);

  // Half is a whole number, and everything in the column hangs on it. A drawn height of 301 gives
  // 210.7, rounded up to 211, and a half of 105; the name plate goes to 383, the column is 290
  // high and its Y is -145.
  const double half = std::floor(std::ceil(portrait.DrawnHeight() * kGiverHeightShare) / 2);
  portrait.SetY(half);
  Find("spr_int_dialog_quest_lft_character_bg").SetY(kGiverBackingY + half);
  Find("spr_int_dialog_quest_lft_character_name").SetY(kGiverNameY + half);
  const double height = 2 * half + kGiverMargin;
  Find("obj_int_dialog_quest_lft").SetInputHeight(height).SetY(-height / 2);
}

// Runs again from UpdateTask when the quest becomes ready, so both the text and the button label
// must follow IsHandingIn.
void QuestDialog::ShowStory() {
  const std::string story = IsHandingIn() ? quest_.CompletedId() : quest_.DescriptionId();
  Find("txt_int_dialog_quest_mid_description").SetText(markup().GetColoredString(story, "quest"));

  const char* label = "str_int_dialog_quest_bot_close_ok";
  if (quest_.state == QuestState::kAvailable) label = "str_int_dialog_quest_bot_close_accept";
  if (IsHandingIn()) label = "str_int_dialog_quest_bot_close_complete";
  Find("txt_int_dialog_quest_bot_close").SetText(label);
  window_.FitCloseButton();
  // Set after the fit, so the tap area starts at -75 and is 150 wide whatever the label.
  Find("btn_int_dialog_quest_bot_close").SetInputX(-kCloseButtonTapWidth / 2).SetInputWidth(kCloseButtonTapWidth);
}

void QuestDialog::Arrange() {
  std::vector<DialogSection> sections{window_.Description()};
  // Sections are named from task_1 on; tasks beyond kRowCount get none.
  for (std::size_t row = 1; row <= std::min(TaskRows::kRowCount, quest_.tasks.size()); ++row) {
    sections.push_back({Concat("task_", row), kTaskHeight});
  }
  if (const auto height = reward_.Show(quest_.reward.value_or(QuestReward{}))) sections.push_back({"reward", *height});
  window_.FormTop(sections, kForm);
}

void QuestDialog::StartFirework() {
  if (decoration().Chance(0.5)) {
    Find(kFirework1Ahead).RestartParticles();
    Find(kFirework1Behind).RestartParticles();
  } else {
    Find(kFirework2Ahead).RestartParticles();
  }
}

// A burst of item changes costs one refresh.
void QuestDialog::Update() {
  Find("tmr_int_dialog_quest").StartTimer(kRefreshDelay, [this] { UpdateTask(); });
}

// Normally only the rows take the fresh data, and quest_ keeps the state the player was shown.
// When the quest becomes ready at its giver, quest_ is replaced too, which makes IsHandingIn true
// and turns the bottom button into the hand-in.
void QuestDialog::UpdateTask() {
  auto fresh = QuestSheet::Read(logic().quests(), quest_.name);
  if (!fresh) return;
  if (is_char_ && fresh->state == QuestState::kReadyToComplete) {
    // Each read brings the return task back as not done, so it is marked again on every refresh.
    fresh->CompleteReturnTask();
    quest_ = *fresh;
    became_ready_ = true;
    ShowStory();
  }
  rows_.Refresh(*fresh);
}

QuestDialog::Closing QuestDialog::Dismissal() const {
  return Contains(quest_.name, "qst_guide") ? Closing::kConfirming : Closing::kPlain;
}

void QuestDialog::Hide(Closing closing) {
  // Without an open window the blocker must not go up, as Close would not follow to take it off.
  if (!window_.IsOpen()) return;
  dialogs().UniversalBlockerActivate(true);
  bus().CallInstantEventHandler("interface:quest_hide", quest_.name);
  UnsubscribeFromMessage("Event_Logic_PlayerStatsChanged", &QuestDialog::UpdateTask);
  UnsubscribeFromMessage("Event_Logic_PlayerItemCountChanged", &QuestDialog::Update);
  // A refresh still pending could change quest_ before NotifyCore reads it.
  Find("tmr_int_dialog_quest").StopTimer();
  window_.Hide([this, closing] { Close(closing); });
}

void QuestDialog::Close(Closing closing) {
  reward_.Clear();
  // Must come before NotifyCore, which may put the blocker on again for the tutorial.
  dialogs().UniversalBlockerActivate(false);
  // Taken first: the core's answer may bring up the next quest at once.
  const Action navigate = std::exchange(close_additional_, {});
  NotifyCore(closing);
  navigate();
}

void QuestDialog::NotifyCore(Closing closing) {
  // Copied because the message below may bring up another quest and replace quest_, while the name
  // is still needed after it.
  const std::string quest = quest_.name;
  const Value params = Record{{"name", quest}};
  const bool confirming = closing == Closing::kConfirming;
  if (confirming && quest_.state == QuestState::kAvailable) {
    MessageSend("Event_Logic_QuestStartConfirmed", params);
    sound().PlayEffect("assets/content/audio/aud_confirmation_quest");
    if (Contains(quest, "gen_qst")) bus().CallEventHandler("qst:start_gen_quest");
  } else if (confirming && IsHandingIn()) {
    logic().map_objects().SetLastSlotPos();
    // The tutorial of the map piece follows this quest, and takes the blocker off.
    if (quest == "qst_keeperwishes_1") dialogs().UniversalBlockerActivate(true);
    MessageSend("Event_Logic_QuestCompleteConfirmed", params);
  } else {
    // Also reached by a confirming close of a quest that is neither available nor being handed in,
    // such as one still in progress.
    MessageSend("Event_Logic_QuestViewed", params);
  }
}

}  // namespace curio::quests
