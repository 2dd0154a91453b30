/*
 * Drives a hidden-object play by recording what is known of it and handing the work to parts that
 * read it back through play(). Show notes the origin, room and names, prepares the scene, draws
 * the items and then opens the controls; Hide ends the play and closes the controls, and Exit
 * clears what is left in the scene. The play number and the under-way flag tell a late callback
 * whether its play still runs.
 */
#include "game/scenes/play/ho_play.h"

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/database.h"
#include "game/database/player_queries.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/skins.h"
#include "game/ports/hud.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/scenes/play/panels/play_clock.h"
#include "game/scenes/play/panels/score_panel.h"
#include "game/scenes/play/panels/task_panel.h"
#include "game/scenes/play/tools/tools_panel.h"
#include "game/ui/controls.h"
#include "game/ui/heads_up.h"
#include "game/ui/window_queue.h"

namespace curio::scenes {
namespace {

Value HoStartEvent(const std::string& room, PlayOrigin from) {
  // A play of the map carries no "from" at all, so a handler has to take its absence to mean the
  // map.
  Value event = Record{{"name_ho", room}};
  if (from != PlayOrigin::kMap) event.Set("from", from == PlayOrigin::kTourney ? "tourney" : "player_room");
  return event;
}

}  // namespace

void HoPlay::Init() {
  for (const char* control : {"int_ho_timer", "int_taskpanel", "int_toolspanel", "int_ho_panelscore"}) {
    controls().ControlAdd(control);
  }
  modules().LoadAndInit("assets/content/interface/mod_int_ho_dialog_info", "int_ho_dialog_info");
  SubscribeToMessage("Event_Logic_HoStatsChanged", &HoPlay::OnStatsChanged);

  previous_value_ = 0;
  tourney_scenes_.clear();
  player_room_scenes_.clear();
  ending_.Init();
  pause_.Init();
  modifications_.Init();
}

void HoPlay::Enter() {
  Int<HudOperations>().PanelTopHide();
  heads_up().ButtonsHide();
}

void HoPlay::Show(PlayOrigin from) {
  origin_ = from;
  // The new number makes IsUnderWay false for earlier plays although the flag is true again: a
  // callback begun in play 3 finds play 4 and keeps off.
  ++play_number_;
  under_way_ = true;
  room_ = scene().rooms().current();
  // Statistics, map entry data and click animations go by this name, while room_ stays the name of
  // the object on show.
  scene_name_ = from == PlayOrigin::kMap ? GetSlotNoSkin(room_) : room_;
  wrong_clicks_ = 0;
  window_queue().FreezeWindowQueue(false);
  cmn().log().DbgLog(Concat("int_ho: window queue frozen: ", window_queue().IsWindowQueueFreezed() ? "yes" : "no"));

  // Fills info_, which the item count and the tools below dereference, so it must come before
  // them.
  PrepareScene();
  Find(room_).SetHandler(Trigger::kPress, [this] { OnWrongClick(); });
  previous_value_ = database().player().GetPlayerStatisticHo(scene_name_).value_or(0);
  items_.Begin(info_->items_count);

  ShowControls();
  bus().CallInstantEventHandler("interface:ho_start", HoStartEvent(room_, from));
  SetInput(true);
  zoom_.Begin();
}

void HoPlay::PrepareScene() {
  switch (origin_) {
    case PlayOrigin::kTourney: {
      tourney_scenes_.insert(room_);
      const TourneyHoInfo tourney = logic().scene_entry().GetHoInfoTourney(room_);
      info_ = tourney;
      chips_.Place(tourney.chip_count);
      ending_.WatchTournament();
      MessageSend("Event_TournamentHO_Prepared");
      break;
    }
    case PlayOrigin::kPlayerRoom:
      player_room_scenes_.insert(room_);
      info_ = logic().scene_entry().GetHoInfoPlayerRoom(room_);
      break;
    case PlayOrigin::kMap:
      info_ = logic().scene_entry().GetHoInfo(scene_name_);
      // Reads the room through play() and may subscribe to an event of the tools panel, so it runs
      // after Show has set room_ and before ShowControls opens that panel.
      modifications_.ChooseAndApply(info_->level);
      break;
  }
}

void HoPlay::ShowControls() {
  play_clock().Show();
  Int<SceneOperations>().HoPanelScoreShow();
  task_panel().UpdateCounter(0, items_.needed());
  task_panel().Show(items_.offered());
  tools_panel().Show(info_->tools);
}

void HoPlay::Exit() {
  items_.PutAway();
  pause_.Clear();
  if (tourney_scenes_.contains(scene_name_)) {
    chips_.PutAway();
    heads_up().ButtonsShow(HeadsUpMode::kTourney);
  } else if (!IsCallPlayerRoom()) {
    heads_up().ButtonsShow();
    // Without the tool the stored mode stays, so a room left unfinished comes back with the same
    // modification while that mode is enabled.
    modifications_.ModificationReset(false);
  }
}

void HoPlay::Hide() {
  // Comes first so that callbacks fired while the controls close already find the play over.
  EndPlay();
  zoom_.End();
  play_clock().Hide();
  Int<SceneOperations>().HoPanelScoreHide();
  task_panel().Hide();
  tools_panel().Hide();
  ending_.StopWatchingTournament();
  controls().SetInput(true);
  if (!(IsCallTourney() && IsCallPlayerRoom())) Qm<QmPlayhaven>().Placement("ho_energy");
}

void HoPlay::ClickAnim(const std::string& name, bool reverse, Action end) {
  const Object animation = Find(Concat("anm_", scene_name_, '_', name));
  // With reverse the object goes back to frame 1 and can be tapped again; without it, the object
  // stays as the clip left it, with input off. The end action runs in both cases.
  animation.SetInput(false).PlayClip(animation.clip(), [animation, reverse, end] {
    if (reverse) animation.SetInput(true).SetPlaying(false).SetFrame(1);
    end();
  });
}

void HoPlay::PauseActivate(std::optional<bool> state, bool silent) { pause_.PauseActivate(state, silent); }

// An empty name asks about the present play. While the current room is "int_tourney" the answer is
// yes for any name.
bool HoPlay::IsCallTourney(const std::string& name) {
  return tourney_scenes_.contains(name.empty() ? scene_name_ : name) || scene().rooms().current() == "int_tourney";
}

bool HoPlay::IsCallPlayerRoom(const std::string& name) {
  return player_room_scenes_.contains(name.empty() ? scene_name_ : name);
}

std::optional<std::string> HoPlay::GetModificationModeFromLevel(int level) {
  return modifications_.GetModificationModeFromLevel(level);
}

void HoPlay::SetModificationHoMode(const std::string& room, const std::string& mode) {
  modifications_.SetModificationHoMode(room, mode);
}

// It is the scene's module that starts a play.
HoSceneModule& HoPlay::scene_module() const { return *modules().Find<HoSceneModule>(room_); }

bool HoPlay::IsQuestCompleted(std::string_view quest) const {
  return logic().quests().GetQuestState(quest) == QuestState::kCompleted;
}

void HoPlay::SetInput(bool input) {
  controls().ControlSetInput("int_toolspanel", input);
  controls().ControlSetInput("int_ho_timer", input);
}

void HoPlay::SetLeavingAllowed(bool allowed) {
  controls().SetInput(allowed);
  cmn().back_key().EnableAndroidBackButton(allowed);
}

void HoPlay::OnWrongClick() {
  ++wrong_clicks_;
  tools_panel().ReminderWrongClick();
}

void HoPlay::OnStatsChanged(const Value& stats) {
  score_panel().UpdateScore(PointsOf(stats), stats["combo_mul"].Int(1));
}

}  // namespace curio::scenes
