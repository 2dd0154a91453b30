/*
 * Loads the game in small steps and then opens it. Start fills steps_ through the Queue methods,
 * which run nothing themselves, and starts a timer; RunNextStep takes one step per tick and moves
 * the loading bar, and Finish closes the loading screen. The order of the queue matters: the logic
 * and the control module come before the controls, the controls before the panel slots that name
 * them, and the saved room is entered near the end.
 */
#include "game/levels/game/game_level.h"

#include <utility>

#include "engine/scene/scene.h"
#include "game/levels/game/loading_screen.h"
#include "game/levels/glue.h"
#include "game/levels/notch.h"
#include "game/logic/quests/quest_states.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/hud.h"
#include "game/ports/logic.h"
#include "game/runtime/audio_channels.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/controls.h"
#include "game/ui/dialogs.h"
#include "game/ui/heads_up.h"

namespace curio::levels {
namespace {

// About one frame at 60 frames a second, so the screen gets a chance to redraw the bar between
// steps.
constexpr Seconds kStepTime = 0.017;
constexpr int kFullBar = 100;

struct Control {
  const char* name;
  int z;
};

// These three stay out of the table below because each has its own moment: the keyboard before the
// rest of the HUD, the tasks panel among the dialogs, the timer only for players with tournaments.
constexpr Control kKeyboard = {"int_keyboard", 100};
constexpr Control kMonthlyTasksPanel = {"int_panel_monthly_tasks", 40};
constexpr Control kTournamentTimer = {"int_panel_timer_tourney", 9};

// In the order of loading, which also stacks those of equal z.
constexpr Control kControls[] = {
    {"int_panel_top", 10},
    {"int_panel_quests", 10},
    {"int_panel_morphs", 11},
    {"int_panel_buttons", 11},
    {"int_button_exit", 11},
    {"int_button_facebook", 11},
    {"int_daily_quests", 13},
    {"int_button_laboratory", 11},
    {"int_button_inventory", 10},
    {"int_button_mtg", 9},
    {"int_button_social", 12},
    {"int_button_tourney", 13},
    {"int_button_playerroom", 12},
    {"int_button_bundle_sales", 10},
    {"int_button_monthly_tasks", 10},
    {"int_pet", 35},
    {"int_button_back", 10},
    {"int_guide", 110},
    {"int_achievement", 90},
    {"int_system_message", 58},
    {"int_motivation_messages", 58},
    {"int_window", 50},
    {"int_tutorial", 59},
    {"int_dialog_video", 60},
    {"int_popup", 111},
    {"int_bbt", 110},
    {"int_note", 110},
    {"int_button_map", 10},
    {"int_button_notification", 10},
    {"int_button_invite_friend_facebook", 10},
    {"int_timer", 10},
    {"int_panel_topleft_tourney", 10},
    {"int_events_decor", 8},
    {"int_button_mail", 10},
    {"int_button_minievent", 13},
    {"int_button_puzzle", 14},
    {"int_button_amulets", 14},
    {"int_button_album", 14},
};

struct PanelSlot {
  const char* button;
  int column;
  std::optional<int> row = {};
};

constexpr PanelSlot kPanelSlots[] = {
    {"int_button_social", 1},        {"int_button_minievent", 2},        {"int_button_tourney", 1, 2},
    {"int_button_playerroom", 1, 3}, {"int_button_monthly_tasks", 2, 2}, {"int_button_amulets", 3},
};
constexpr PanelSlot kAlbumSlot = {"int_button_album", 3, 3};

}  // namespace

void GameLevel::Start(const StartParam& /*param*/) {
  // A new Start must not add to what an unfinished loading left behind.
  steps_.clear();
  steps_done_ = 0;
  QueueSteps();
  // Loaded at once rather than queued, since RunNextStep needs the loading screen from its first
  // tick.
  modules().LoadAndInit("assets/content/levels/common/mod_loading", "loading");
  scene().Create(Kind::kTimer, "tmr_load_mod", scene().root()).StartTimer(kStepTime, [this] { RunNextStep(); });
  // Once is enough: a further opening would add the album button again.
  bus().AddSubscriber(
      "interface:panel_buttons_preopen", [this] { AddAlbumButton(); }, Once::kYes);
}

void GameLevel::QueueSteps() {
  steps_.push_back([this] { modules().Find<GameModel>("game_model")->Load(); });
  QueueModule("assets/content/levels/common/mod_logic", "logic");
  QueueModule("assets/content/interface/mod_int_control", "int_control");
  QueueControl(kKeyboard.name, kKeyboard.z);
  steps_.push_back([this] {
    modules().LoadAndInit("assets/content/cheater/mod_cheater", "cheater");
    context().LevelService<Notch>().OnPanelLoaded();
  });
  QueueHud();
  QueueAllDialogs();
  steps_.push_back([this] { dialogs().BuildAdd(); });
  QueueModule("assets/content/interface/mod_int_ho", "int_ho");
  QueueModule("assets/content/levels/common/mod_tutorial", "tutorial");
  QueueContent();
  QueueArrival();
}

void GameLevel::QueueModule(std::string path, std::string name) {
  // The step owns its strings, because callers such as QueueContent pass temporaries that are gone
  // when it runs.
  steps_.push_back([this, path = std::move(path), name = std::move(name)] { modules().LoadAndInit(path, name); });
}

void GameLevel::QueueControl(std::string control, int z) {
  steps_.push_back([this, control = std::move(control), z] { controls().ControlAdd(control, z); });
}

void GameLevel::QueueDialogs(std::initializer_list<const char*> names) {
  // Keeps the bare pointer until the step runs, so the names must be literals or live as long.
  for (const char* dialog : names) steps_.push_back([this, dialog] { dialogs().DialogAdd(dialog); });
}

void GameLevel::QueueLogicStep(Action step) {
  steps_.push_back([this, step = std::move(step)] {
    // Checked when the step runs, as the module is not loaded yet when the step is queued. Without
    // the module the step does nothing and the queue goes on.
    if (modules().IsLoaded("logic")) step();
  });
}

void GameLevel::QueueHud() {
  for (const Control& control : kControls) QueueControl(control.name, control.z);
  // Follows all the controls, since each slot names a button that one of those steps adds.
  for (const PanelSlot& slot : kPanelSlots) {
    steps_.push_back([this, slot] { Int<HudOperations>().PanelButtonsAddButton(slot.button, slot.column, slot.row); });
  }
}

void GameLevel::QueueAllDialogs() {
  // clang-format off
  QueueDialogs({"common", "item", "bank", "settings", "additional_settings", "credits", "friend", "zz", "quest",
                "levelup", "amreplace", "daily_quest", "daily_bonus", "character", "ho", "levelup_ho", "bundle_sales",
                "help", "invite_friend_facebook", "notification", "mtg", "sales", "ho_tourney", "bankwheel",
                "tourneywheel", "tourney_info", "app_maintenance", "cross_save", "nomoney", "mail", "letter",
                "chest_unlock", "buy_slotitem", "send_gift", "send_item", "minievent", "monthly_tasks", "albumghosts",
                "albumballs", "puzzle_settings_reward", "puzzle_packs", "puzzle_end", "puzzle_list", "trade",
                "amulets", "cooldown_reset", "albumeggs"});
  // clang-format on
  QueueControl(kMonthlyTasksPanel.name, kMonthlyTasksPanel.z);
  QueueDialogs({"avatars", "player_avatars", "bank_info"});
  QueueModule("assets/content/interface/int_dialog_vip_access/mod_int_dialog_vip_access", "int_dialog_vip_access");
  QueueDialogs({"content_download"});
}

void GameLevel::QueueContent() {
  for (const char* loader : {"rooms", "zzs", "hos", "builds"}) {
    QueueModule(Concat("assets/content/scripts/", loader, "/mod_", loader), loader);
  }
}

void GameLevel::QueueArrival() {
  // Quests and rewards are loaded before completion is announced, and the room is entered after
  // that.
  QueueLogicStep([this] { logic().quest_states().LoadQuests(); });
  QueueLogicStep([this] { logic().rewards().LoadRewards(); });
  steps_.push_back([this] { MessageSend("Event_Level_LoadingComplete"); });
  steps_.push_back([this] { heads_up().ButtonsShow(); });
  QueueLogicStep([this] { EnterSavedRoom(); });
  QueueLogicStep([this] { StartTournamentNotices(); });
}

void GameLevel::RunNextStep() {
  const int count = static_cast<int>(steps_.size());
  // Checked before a step, so Finish gets a tick of its own after the last one and can clear
  // steps_ without destroying a running step.
  if (steps_done_ == count) {
    Finish();
    return;
  }
  loading().BarProgrAttach();
  steps_[steps_done_++]();
  // Counts the step just run and rounds up: with 150 steps the first gives (100 + 149) / 150 = 1
  // and the last exactly 100.
  loading().BarUpdate({.progress = (steps_done_ * kFullBar + count - 1) / count, .total = kFullBar});
  Find("tmr_load_mod").StartTimer(kStepTime);
}

void GameLevel::Finish() {
  steps_.clear();
  steps_done_ = 0;
  Find("tmr_load_mod").Delete();
  MessageSend("Event_Loading_Hide");
  loading().BarUpdate({.progress = kFullBar, .total = kFullBar});
  // The screen is detached, and completion announced on the bus, only when the hiding animation
  // ends; detaching it now would cut that short.
  loading().AnimHide([this] {
    loading().LoadingDetach();
    bus().CallInstantEventHandler("loading:complete");
  });
  loading().BarProgrDetach();
}

void GameLevel::EnterSavedRoom() {
  // A new player's story card starts the music itself.
  if (logic_module().GotoSavedRoom() != "rm_intro1") ld().PlayAudio(AudioType::kMus, kMainMusic, {.loop = true});
}

void GameLevel::StartTournamentNotices() {
  // Without tournaments or the needed level, neither the countdown nor the notices are loaded by
  // this step.
  if (!logic_module().IsTournamentsEnabled() || !logic_module().IsTournamentsNeedLevelReached()) return;
  controls().ControlAdd(kTournamentTimer.name, kTournamentTimer.z);
  modules().LoadAndInit("assets/content/scripts/mod_tourney_notifications", "tourney_notifications");
}

void GameLevel::AddAlbumButton() {
  const std::optional<std::string> event = logic().GetCurrentEvent();
  // An absent event equals none of the names, so no button is added.
  if (event == "halloween" || event == "christmas" || event == "spring") {
    Int<HudOperations>().PanelButtonsAddButton(kAlbumSlot.button, kAlbumSlot.column, kAlbumSlot.row);
  }
}

// Dereferences without a test, so the module must be loaded; QueueLogicStep sees to that for the
// steps that come here.
LogicPort& GameLevel::logic_module() const { return *modules().Find<LogicPort>("logic"); }

LoadingScreen& GameLevel::loading() const { return *modules().Find<LoadingScreen>("loading"); }

}  // namespace curio::levels
