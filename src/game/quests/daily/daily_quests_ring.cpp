/*
 * Draws the ring of daily quests: a lock or one sector per quest of the chain, a countdown, a news
 * caption and, when the saved state is completed, a chest in their place. Show settles the lock
 * first, builds what is not yet built and begins to listen for the quest dialog's closing. Logic
 * messages then move the caption and the sectors. The chain definitions are kept from Init, while
 * the player's quest is read from its saved record whenever it is needed. A tap explains the lock,
 * takes the chest or opens the dialog, whose hide event leads back to a fresh look at progress and
 * chest.
 */
#include "game/quests/daily/daily_quests_ring.h"

#include <algorithm>
#include <numbers>

#include "base/text.h"
#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/scene.h"
#include "game/database/item_queries.h"
#include "game/database/player_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/quests/quests.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::quests {
namespace {

constexpr const char* kRing = "obj_int_daily_quests";
constexpr const char* kSectors = "obj_int_daily_quests_sectors";
constexpr const char* kCountdownHub = "obj_int_daily_quests_timer";
constexpr const char* kTick = "tmr_int_daily_quests_timer";
constexpr const char* kIconGroup = "obj_int_daily_quests_quest_icon";
constexpr const char* kChest = "spr_int_daily_quests_quest_icon_reward";
constexpr const char* kChestSparks = "pfx_int_daily_quests_reward";

constexpr Seconds kFadeIn = 0.3;
constexpr Seconds kFadeOut = 0.2;
constexpr Seconds kTickTime = 1.0;
constexpr int kSmallestLayout = 3;
// The chain lengths that have sector art of their own; BuildSectors falls back to the smallest for
// others.
constexpr int kLayouts[] = {3, 5, 10};
constexpr std::size_t kCheckedTasks = 3;
constexpr double kArc = 270;
constexpr double kFirstSector = 45;
constexpr double kDimDecor = 0.3;
constexpr double kUnusedDecor = 0.4;
// The field of the saved quest that names the quest whose news the ring has told.
constexpr const char* kAnnounced = "announced";
constexpr TimerPlacement kCountdown{.x = 10, .y = 45, .z = 4, .scale = 0.7, .align = TimerPlacement::Align::kLeft};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

bool HasLayout(int count) { return std::ranges::count(kLayouts, count) > 0; }

// The Gregorian rule: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string ChestOf(const std::string& reward) {
  if (reward == "daily_reward_1") return "assets/content/items_chests/anims/iron";
  if (reward == "daily_reward_2") return "assets/content/items_chests/anims/silver";
  if (reward == "daily_reward_3") return "assets/content/items_chests/anims/gold";
  return "";
}

// The first match wins. Without one the index equals the size, so At is asked for a place past the
// end, and UpdateCountdown relies on IsSet to tell such an answer. The result refers into the
// list, which must outlive it.
const Value& FindByName(const Value& list, std::string_view name) {
  const auto& items = list.Items();
  const auto found = std::ranges::find_if(items, [name](const Value& item) { return item["name"].TextView() == name; });
  return list.At(found - items.begin());
}

// Alpha is set to zero before the animation, so an object that was left opaque does not flash at
// full strength. The end action runs when the fade is over.
void FadeIn(const Object& object, Seconds time, Action end = {}) {
  object.SetVisible(true).SetActive(true).SetAlpha(0).AnimateTo(Channel::kAlpha, 1, time, Ease::kLinear,
                                                                std::move(end));
}

void Conceal(const Object& object) { object.SetVisible(false).SetActive(false); }

}  // namespace

void DailyQuestsRing::Init() {
  Root().SetScale(cmn().GetInterfaceScale());
  auto& operations = Int<QuestOperations>();
  operations.DailyQuestsShow = [this] { Show(); };
  operations.DailyQuestsHide = [this] { Hide(); };
  operations.DailyQuestsUpdate = [this](const std::string& /*quest*/) { ShowProgress(); };
  taps().SetTapTrigger(kRing, [this] { Tap(); });

  player_level_ = database().player().GetPlayerLevel().value_or(0);
  need_level_ = database().settings().GetLogicSettings("daily_quests_unlock_level").Int();
  // ReadQuest and ChainOf search this list, so it has to be loaded before the first Show.
  chains_ = documents().Run(DbQuery::FindAll("daily_quests")).result;
  // The state is set back by hand, so an Init after a restart does not go on with an earlier
  // quest, countdown or chest. A false built_ makes the next Show build.
  sector_count_ = kSmallestLayout;
  locked_ = true;
  built_ = false;
  reward_waiting_ = false;
  watching_dialog_ = false;
  sector_hub_.clear();
  quest_name_.clear();
  progress_raised_.reset();
  countdown_.reset();
  last_remaining_.reset();

  SubscribeToMessage("Event_Logic_DailyQuestAvailable", &DailyQuestsRing::OnQuestAvailable);
  SubscribeToMessage("Event_Logic_DailyQuestTaskCompleted", &DailyQuestsRing::OnTaskCompleted);
  SubscribeToMessage("Event_Logic_DailyQuestCompleted", &DailyQuestsRing::OnQuestCompleted);
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &DailyQuestsRing::OnLevelUp);
}

// The record holds the chain's name and the quest's index in it, counted from 0. The name is added
// to the answered copy only: index 1 in a chain of a, b and c gives b. When the chain or index
// leads to no entry, the name is not set here.
Value DailyQuestsRing::ReadQuest() const {
  Value quest = documents().Run(DbQuery::Find("player/daily_quest")).result;
  const Value chain = ChainOf(quest);
  const Value& entry = chain["quests"].At(quest["quest"].Int());
  if (entry.Has("name")) quest.Set("quest_name", entry["name"]);
  return quest;
}

Value DailyQuestsRing::ChainOf(const Value& quest) const { return FindByName(chains_, quest["chain"].TextView()); }

void DailyQuestsRing::Show() {
  const Object root = Root().SetActive(true).SetVisible(true);
  // Input comes on at the end of the fade, so the ring takes no taps while it is still appearing.
  root.AnimateTo(Channel::kAlpha, 1, kFadeIn, Ease::kLinear, [root] { root.SetInput(true); });
  // Comes before Build, which reads locked_ to decide on the caption. The sectors that the
  // unlocking draws come later, at the end of its fade, and by then use the count that Build has
  // set.
  DecideLock();
  if (!built_) Build();
  // Show can run many times; the exchange lets just the first one subscribe, so one closing of the
  // dialog is handled once.
  if (!std::exchange(watching_dialog_, true)) {
    bus().AddSubscriber("interface:daily_quest_hide", [this] {
      if (ReadQuest()["state"].TextView() == "DQS_Completed") ShowChest();
      ShowProgress();
    });
  }
  // A chain can be completed with its chest not yet taken when the ring is shown again, and the
  // saved state brings the chest back.
  if (ReadQuest()["state"].TextView() == "DQS_Completed") ShowChest();
}

void DailyQuestsRing::Hide() {
  // Input goes off before the fade, so a ring on its way out cannot be tapped.
  const Object root = Root().SetInput(false);
  StopCountdown();
  root.AnimateTo(Channel::kAlpha, 0, kFadeOut, Ease::kLinear, [this, root] {
    root.SetActive(false).SetVisible(false);
    Int<OverlayOperations>().TimerHide(kRing, false);
  });
}

// Settles which of the two looks the ring has, for Show and for a level-up alike. The locked look
// is set at once; the unlocked one fades in and is completed by the callback.
void DailyQuestsRing::DecideLock() {
  const Object lock = Find("obj_int_daily_quests_lock");
  const Object sectors = Find(kSectors);
  if (IsLocked()) {
    lock.SetAlpha(1).SetShown(true);
    for (const Object& part : {sectors, Find(kCountdownHub).IfPresent()}) Conceal(part.SetAlpha(0));
    Find("spr_int_daily_quests_quest_icon").SetVisible(false);
    Find("spr_int_daily_quests_quest_icon_inactive").SetVisible(true);
    locked_ = true;
    return;
  }
  locked_ = false;
  StartCountdown();
  // Brings the parts to their final look and draws the sectors. On a level-up this can be their
  // first drawing, since Build leaves them out while the ring is locked.
  const Action unlocked = [this, lock, sectors] {
    Conceal(lock);
    sectors.SetAlpha(1);
    Find(kCountdownHub).IfPresent().SetAlpha(1);
    Find("spr_int_daily_quests_quest_icon").SetVisible(true);
    Find("spr_int_daily_quests_quest_icon_inactive").SetVisible(false);
    BuildSectors(sector_count_);
    ShowMark(ParseQuestState(ReadQuest()["state"].TextView()));
  };
  FadeIn(sectors, kFadeIn);
  lock.AnimateTo(Channel::kAlpha, 0, kFadeIn);
  // The countdown's hub may be absent. The callback hangs on its fade when it exists and on the
  // sectors' otherwise, so it is attached exactly once.
  const Object hub = Find(kCountdownHub).IfPresent();
  if (hub.Exists()) {
    FadeIn(hub, kFadeIn, unlocked);
  } else {
    sectors.AnimateTo(Channel::kAlpha, 1, kFadeIn, Ease::kLinear, unlocked);
  }
}

void DailyQuestsRing::Build() {
  const Value quest = ReadQuest();
  quest_name_ = quest["quest_name"].Text();
  const Value& chain = ChainOf(quest);
  const Value& entry = FindByName(chain["quests"], quest_name_);
  Find("spr_int_daily_quests_quest_icon").SetResource(entry["icon_res"].Text());

  // A task that was done before the ring saw its quest never raises the caption.
  progress_raised_.emplace();
  // Saved tasks and the chain's tasks are paired by position, and the name check below rejects a
  // pair that does not match.
  const auto& saved = quest["tasks"].Items();
  for (std::size_t i = 0; i < saved.size(); ++i) {
    const Value& task = saved[i];
    const Value& content = entry["tasks"].At(i);
    // A missing need counts as 1. In a started quest, 3 of 3 is noted as already told and stays
    // silent, while 2 of 3 still lets OnTaskCompleted raise the caption.
    const bool done = quest["state"].TextView() == "DQS_Started" && content["name"] == task["name"] &&
                      task["count"].Int() >= content["count"].Int(1);
    (*progress_raised_)[task["name"].Text()] = done;
  }

  const int length = static_cast<int>(chain["quests"].size());
  if (sector_count_ != length || !built_) {
    sector_count_ = length;
    // A locked ring only remembers the count; DecideLock draws the sectors once it opens.
    if (!IsLocked()) BuildSectors(sector_count_);
  }
  built_ = true;
  if (!locked_) ShowMark(ParseQuestState(quest["state"].TextView()));
}

void DailyQuestsRing::BuildSectors(int count) {
  // The hub's name is made from the count, so a new hub for the same count would share its name
  // with the old one. The old one goes first.
  if (!sector_hub_.empty()) Find(sector_hub_).IfPresent().Delete();
  sector_hub_ = Concat("obj_int_daily_quests_sector_", count, "_hub");
  const Object hub = scene().Create(Kind::kPlain, sector_hub_, Find(kSectors));

  // A chain without a layout of its own is drawn dim on the smallest.
  const bool dim = !HasLayout(count);
  // A chain of 4, for example, is drawn with 3 dim sectors of the smallest layout.
  const int layout = dim ? kSmallestLayout : count;
  const int sectors = dim ? kSmallestLayout : count;
  const std::string base = Concat("int_daily_quests_sector_", layout);
  for (int i = 1; i <= sectors; ++i) {
    const Object sector = templates().CreateFrom("obj_" + base, Concat("obj_", base, '_', i), hub);
    // Sectors share an arc of 270 degrees, starting at 45 and going down: three of them stand at
    // 45, -45 and -135, ten are 27 degrees apart.
    sector.SetAngle(Radians(kFirstSector - (i - 1) * kArc / sectors));
    // Each child of the layout's template is itself used as a template, and the sector number is
    // added to its name. The lookups below and in ShowProgress depend on that suffix.
    for (const Object& part : Find("obj_" + base).Children())
      templates().CreateFrom(part, Concat(part.name(), '_', i), sector);
    // The fill starts invisible; ShowProgress makes it opaque for the quests that are done.
    Find(Concat("spr_", base, '_', i)).SetAlpha(0);
    Find(Concat("spr_", base, "_decor_", i)).SetAlpha(dim ? kUnusedDecor : kDimDecor);
    if (dim) Find(Concat("spr_int_daily_quests_label_", layout, '_', i)).SetAlpha(0);
  }
  // A dim ring shows no progress, and ShowProgress turns down such a count as well.
  if (dim) return;
  Find(Concat("spr_int_daily_quests_label_", layout, "_1")).Delete();
  ShowProgress();
}

// Lights the sectors of finished quests and never darkens one, so going back to fewer takes a new
// BuildSectors. Before the sectors exist, as on a locked ring, it does nothing.
void DailyQuestsRing::ShowProgress() {
  if (!HasLayout(sector_count_) || !Find(sector_hub_).Exists()) return;
  const Value quest = ReadQuest();
  const std::string_view state = quest["state"].TextView();
  // The index equals the number of quests before this one. At index 2 a started quest lights 2
  // sectors, and a ready or completed one lights 3.
  const int done = quest["quest"].Int() + (state == "DQS_ReadyToComplete" || state == "DQS_Completed" ? 1 : 0);
  const std::string base = Concat("int_daily_quests_sector_", sector_count_);
  for (int i = 1; i <= std::min(done, sector_count_); ++i) {
    Find(Concat("spr_", base, '_', i)).SetAlpha(1);
    Find(Concat("spr_", base, "_decor_", i)).SetAlpha(1);
  }
}

// Turns a quest state into the caption. The state is a copy that may be lowered from ready to in
// progress before the switch.
void DailyQuestsRing::ShowMark(QuestState state) {
  if (state == QuestState::kReadyToComplete) {
    // Items that were spent since make the quest unfinished again.
    if (const auto info = logic().quests().GetDailyQuestInfo(ReadQuest())) {
      // With 5 items needed and 3 held, the caption speaks of progress instead of completion, in
      // line with the dialog, which then shows the quest as under way.
      for (std::size_t i = 0; i < std::min(kCheckedTasks, info->tasks.size()); ++i) {
        const QuestTaskInfo& task = info->tasks[i];
        if (task.type == "DQTT_GetItem" && database().items().GetItemCount(task.target) < task.count_need)
          state = QuestState::kStartedProgress;
      }
    }
  }
  const QuestMark marker = mark();
  const auto announce = [&marker](const char* caption) {
    marker.word.SetText(caption);
    marker.MarkAnim();
    marker.MarkShow();
  };
  switch (state) {
    case QuestState::kAvailable:
      // The question also saves its answer, so it is asked only where the caption is about to be
      // raised. A repeat just stops the animation.
      if (!FirstAnnouncement()) return marker.MarkAnimStop();
      return announce("str_int_panel_quest_new");
    case QuestState::kStartedProgress:
      return announce("str_int_panel_quest_progress");
    case QuestState::kReadyToComplete:
      return announce("str_int_panel_quest_completed");
    // The animation stops, but the mark's visibility is left alone; the completed state below
    // hides the mark too.
    case QuestState::kStarted:
      return marker.MarkAnimStop();
    case QuestState::kCompleted:
      marker.MarkAnimStop();
      marker.mark.SetVisible(false);
      return;
    case QuestState::kNotAvailable:
      return;
  }
}

// "New!" is said once for a quest, whatever restarts and level-ups come after: the saved quest keeps which it was.
bool DailyQuestsRing::FirstAnnouncement() {
  const Value quest = ReadQuest();
  // The deal and the index name one quest: deal 4 and index 1 give 4 1. The space keeps deal 1
  // with index 12 apart from deal 11 with index 2.
  const std::string said = Concat(quest["deal"].Int(), ' ', quest["quest"].Int());
  if (quest[kAnnounced].TextView() == said) return false;
  // Saved before the caption appears, so the next call for the same quest answers false.
  documents().Run(DbQuery::Update("player/daily_quest", Record{{kAnnounced, said}}));
  return true;
}

void DailyQuestsRing::StartCountdown() {
  Int<OverlayOperations>().TimerShow(kRing, kCountdown, std::nullopt);
  UpdateCountdown(/*instant=*/true);
}

void DailyQuestsRing::UpdateCountdown(bool instant) {
  const CalendarTime now = clock().Gmt();
  // This runs every second, so the record and its chain are kept and read again only when there
  // are none yet, the day has changed or the ring has moved to another quest.
  if (!countdown_ || countdown_->quest["yday"].Int() != now.day_of_year ||
      countdown_->quest["quest_name"].TextView() != quest_name_) {
    // The chain is found by the quest in the record, which the ring may not have built yet: a restart starts the
    // countdown first, and a chain of several days must not count as one until the next day.
    const Value quest = ReadQuest();
    const Value chains = documents().Run(DbQuery::FindAll("daily_quests")).result;
    const auto& all = chains.Items();
    const auto chain = std::ranges::find_if(all, [&quest](const Value& each) {
      return FindByName(each["quests"], quest["quest_name"].TextView()).IsSet();
    });
    // A chain that is not found, or that names no length, counts as one day.
    countdown_ = CountdownCache{.days = chain == all.end() ? 1 : (*chain)["days"].Int(1), .quest = quest};
  }
  // The chain's days count from a day of the year; one dealt late last year counts from before this year began.
  int yday = countdown_->quest["yday"].Int(1);
  // A chain dealt on day 365 of a common year becomes day 0 once the new year begins. The length
  // that counts is that of the year just ended.
  if (yday > now.day_of_year) yday -= IsLeapYear(now.year - 1) ? 366 : 365;
  const Seconds since_new_year =
      now.day_of_year * kSecondsPerDay + now.hour * kSecondsPerHour + now.minute * kSecondsPerMinute + now.second;
  // Three days dealt on day 100 end at 103 full days, so at noon on day 101 there are 1.5 days
  // left, or 129600 seconds. A deadline that has passed gives zero, not a negative time.
  const Seconds remaining =
      std::max<Seconds>(0, static_cast<Seconds>(countdown_->days + yday) * kSecondsPerDay - since_new_year);
  // A tick normally takes off one second. A larger drop, such as from 500 to 490 after a pause, is
  // passed on as an instant change.
  if (last_remaining_ && *last_remaining_ - remaining > 1) instant = true;
  Int<OverlayOperations>().TimerSet(kRing, remaining, instant);
  last_remaining_ = remaining;
  // Each update arms the next one, so the countdown goes on until StopCountdown stops this timer.
  Find(kTick).IfPresent().StartTimer(kTickTime, [this] { UpdateCountdown(/*instant=*/false); });
}

void DailyQuestsRing::StopCountdown() {
  Find(kTick).IfPresent().StopTimer();
  Int<OverlayOperations>().TimerHide(kRing, false);
}

// The lock is tested first, so a locked ring only explains the needed level. A waiting chest comes
// before the dialog.
void DailyQuestsRing::Tap() {
  if (IsLocked()) {
    CommonDialogParams params;
    params.from = "dailyquest";
    params.level = need_level_;
    Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "nolevel", params, {}, {}, /*queue=*/true);
  } else if (reward_waiting_) {
    TakeChest();
  } else {
    Int<QuestOperations>().DialogDailyQuestShow(ReadQuest());
    mark().MarkAnimStop();
  }
}

void DailyQuestsRing::ShowChest() {
  // Set before the fade, so a tap while the chest is still appearing already takes it.
  reward_waiting_ = true;
  const Object chest = Find(kChest).SetResource(ChestOf(ChainOf(ReadQuest())["reward"].Text()));
  const Object sparks = Find(kChestSparks);
  const Object sectors = Find(kSectors);
  const Object hub = Find(kCountdownHub).IfPresent();
  const Object icon = Find(kIconGroup);
  FadeIn(sparks, kFadeIn);
  // The covered parts are made inactive only at the end, because they fade out over the same time
  // as the chest fades in.
  FadeIn(chest, kFadeIn, [=] {
    chest.SetAlpha(1);
    sparks.SetAlpha(1).StartParticles();
    for (const Object& part : {sectors, hub, icon}) Conceal(part);
  });
  for (const Object& part : {sectors, hub, icon}) part.Animate(Channel::kAlpha, {{0, 1.0}, {kFadeIn, 0.0}});
}

void DailyQuestsRing::TakeChest() {
  // Read before the reward command, whose handling may change the saved quest; the event needs the
  // length of the chain just completed.
  const Value quest = ReadQuest();
  const int length = static_cast<int>(ChainOf(quest)["quests"].size());
  bus().CallInstantEventHandler("daily_quests:completed_chain", Record{{"chain", length}});
  MessageSend("Command_Logic_GiveDailyQuestReward");
  // Cleared at once rather than after the fade, so a second tap does not ask for the reward again.
  reward_waiting_ = false;

  const Object chest = Find(kChest);
  const Object sparks = Find(kChestSparks);
  const Object sectors = Find(kSectors);
  const Object hub = Find(kCountdownHub).IfPresent();
  const Object icon = Find(kIconGroup);
  FadeIn(hub, kFadeIn);
  FadeIn(icon, kFadeIn);
  // The closing step hangs on the sectors' fade, as the countdown's hub may be absent. The reward
  // queue runs only after the chest and its sparks are hidden.
  FadeIn(sectors, kFadeIn, [=, this] {
    for (const Object& part : {sectors, hub, icon}) part.SetAlpha(1);
    sparks.StopParticlesAtOnce();
    Conceal(chest);
    Conceal(sparks);
    logic().rewards().ExecuteRewardQueueExternal();
  });
  for (const Object& part : {chest, sparks}) part.Animate(Channel::kAlpha, {{0, 1.0}, {kFadeIn, 0.0}});
}

void DailyQuestsRing::OnQuestAvailable() {
  // Forces the sectors to be made anew even for a chain of the same length, since ShowProgress
  // cannot put out those that are lit.
  built_ = false;
  Build();
}

void DailyQuestsRing::OnTaskCompleted(const Value& params) {
  const std::string task = params["task_name"].Text();
  // The caption is raised once per task until the next Build refills the notes. Before the first
  // Build there are none, and only the sectors are updated.
  if (progress_raised_ && !(*progress_raised_)[task]) {
    (*progress_raised_)[task] = true;
    ShowMark(QuestState::kStartedProgress);
  }
  ShowProgress();
}

void DailyQuestsRing::OnQuestCompleted() {
  // ShowMark counts the items again, so the caption can still come out as progress.
  ShowMark(QuestState::kReadyToComplete);
  ShowProgress();
}

void DailyQuestsRing::OnLevelUp(const Value& params) {
  // The level comes from the message and, if it has none, from the player's data. It is stored
  // first because DecideLock judges the lock right after.
  player_level_ = params["level"].Int(database().player().GetPlayerLevel().value_or(0));
  DecideLock();
}

Object DailyQuestsRing::Root() const { return Find("int_daily_quests"); }

QuestMark DailyQuestsRing::mark() const {
  return {Find("obj_int_daily_quests_mark"), Find("txt_int_daily_quests_text_mark")};
}

}  // namespace curio::quests
