/*
 * Presents the tournament's scenes as numbered doors and leads the player into the one tapped. The
 * door's number is its place in the database's list of scenes, and SceneOf turns one into the
 * other for all the other methods: an empty name means that the door is hidden, not animated and
 * not entered. Opened refreshes first and animates afterwards, so the doors are laid out before
 * they move. Refresh then repeats by its own timer until the room closes, while news of the
 * tournament can send the player back to the hall.
 */
#include "content/screens/tourney_screen.h"

#include <algorithm>

#include "base/text.h"
#include "engine/time_events.h"
#include "game/database/item_queries.h"
#include "game/database/tournament_queries.h"
#include "game/logic/map/scene_entry.h"
#include "game/ports/events.h"
#include "game/ports/hud.h"
#include "game/ports/overlays.h"
#include "game/runtime/catalog.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/time_parts.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr char kRoom[] = "int_tourney";
constexpr double kDoorSpacing = 260;

// Builds the object names of a door: Door(2) is "btn_int_tourney_mid_door_2" and Door(2, "txt") is
// "txt_int_tourney_mid_door_2".
std::string Door(int door, std::string_view part = {}) {
  return Concat(part.empty() ? "btn" : part, "_int_tourney_mid_door_", door);
}

}  // namespace

void TourneyScreen::Register(Catalog& catalog) { catalog.Add<TourneyScreen>(PathOfScreen(kRoom), kRoom); }

void TourneyScreen::Init() {
  opened_ = false;
  Find("int_tourney_page").SetScale(cmn().screen().CorrectInterfaceScale());
  Int<OverlayOperations>().EventChangeScreen(kRoom);
  for (int door = 1; door <= kDoors; ++door) taps().SetTapTrigger(Door(door), [this, door] { EnterDoor(door); });
  taps().SetTapTrigger("btn_int_tourney_mid_wheel", [this] { Int<EventOperations>().DialogTourneywheelShow(); });
  taps().SetTapTrigger("btn_int_tourney_top_info", [this] {
    Int<EventOperations>().DialogTourneyInfoShow({"str_int_tourney_info_header", "str_int_tourney_info_description"});
  });
  // A door's scene opens its score panel where the player's corner stands, so the corner goes at once.
  bus().AddSubscriber("interface:ho_start",
                      [this](const Value&) { Int<HudOperations>().PanelTourneyTopHide(PanelEffect::kNone); });
  Find(kRoom).SetHandler(Trigger::kOpened, [this] { Opened(); }).SetHandler(Trigger::kClosed, [this] {
    opened_ = false;
    Find("tmr_int_tourney").StopTimer();
    screens().ScreenCloseEnd();
  });
}

// Doors count from 1 and the list from 0. A door past the end of the list gives an empty name, but
// `door` must be at least 1, since 0 would pass the check and index far outside the list.
std::string TourneyScreen::SceneOf(int door) const {
  const std::vector<Value> scenes = database().tournament().GetTournamentScenes();
  return door <= std::ssize(scenes) ? scenes[static_cast<std::size_t>(door - 1)]["name"].Text() : std::string();
}

void TourneyScreen::Opened() {
  opened_ = true;
  screens().ScreenOpenBeg("tourney");
  SubscribeToMessage("Event_Tournament_InfoUpdated", &TourneyScreen::LeaveIfEnded);
  Int<HudOperations>().PanelTourneyTopShow(PanelEffect::kSlide);
  Refresh();
  AnimateDoors();
}

// Each door swings open in turn, and says so when it has.
void TourneyScreen::AnimateDoors() {
  for (int door = 1; door <= kDoors; ++door) {
    // A door without this sprite in the layout, or without a scene, is passed over and fires no
    // event.
    const Object leaf = Find(Door(door, "spr")).IfPresent();
    if (!leaf.Exists() || SceneOf(door).empty()) continue;
    // The second key holds the door still until its turn. With 0.2 s between starts and 0.6 s for
    // each move, door 1 moves from 0 to 0.6, door 2 from 0.2 to 0.8 and door 3 from 0.4 to 1.0.
    // The event fires at the end of each door's own track.
    leaf.Animate(Channel::kScaleX,
                 {{0, 1.0}, {(door - 1) * 0.2, 1.0}, {(door - 1) * 0.2 + kDoorTime, Ease::kOut, 0.15}}, [this, door] {
                   bus().CallInstantEventHandler("interface:turney_door_animated", Record{{"num_door", door}});
                 });
  }
}

void TourneyScreen::Refresh() {
  // Counts the doors in use, at most kDoors. It is a double so that the halving below keeps its
  // fraction.
  const auto doors =
      static_cast<double>(std::min<std::size_t>(kDoors, database().tournament().GetTournamentScenes().size()));
  for (int door = 1; door <= kDoors; ++door) {
    const std::string scene = SceneOf(door);
    const Object button = Find(Door(door));
    button.SetShown(!scene.empty());
    if (scene.empty()) continue;
    // Centres the row on zero: three doors stand at -260, 0 and 260, two at -130 and 130.
    button.SetX((door - (doors + 1) / 2) * kDoorSpacing);
    Find(Door(door, "txt")).SetText(Concat("str_", scene));
    // Each scene has a cooldown of its own, found by the scene's name and not by the door's
    // number, so it stays with the scene if the list changes.
    const Seconds cooling = time_events().Remaining(Concat("tournament_room", scene, "_cooldown"));
    const Object state = Find(Concat(Door(door, "txt"), "_state"));
    if (cooling > 0) {
      const TimeParts time = GetTimeFromSec(cooling, TimeMode::kHour);
      // Hours are counted as minutes here too: 1 h, 5 min and 9 s read "65:09".
      state.SetText("str_int_tourney_door_cooldown")
          .SetParam(0, Concat(time.h * 60 + time.m, ':', ZeroPadded(time.s, 2)));
    } else {
      state.SetText("str_int_tourney_door_open");
    }
  }
  const int stage = database().tournament().GetPlayerTournamentValue("stageScore").Int();
  const int chips = database().items().GetItemCount("tournament_chip");
  Find("txt_int_tourney_mid_stage").SetText("str_int_tourney_stage_points").SetParam(0, FormattingNumber(stage));
  // The wheel over the doors has the player's corner count the stage at stake until it closes.
  Value news = Record{{"chips", chips}};
  // This pass repeats every second, so a score sent while the wheel is open would soon replace the
  // wheel's own count. The chips are sent either way.
  if (!Int<EventOperations>().DialogTourneywheelIsOpen())
    news.Set("score", database().tournament().GetPlayerTournamentValue("score").Int());
  bus().CallInstantEventHandler("tourney:update_score", news);
  Find("tmr_int_tourney").StartTimer(1, [this] {
    if (opened_) Refresh();
  });
}

// Its doors close with the tournament; the hall tells of its end.
void TourneyScreen::LeaveIfEnded() {
  // Any state but "current" counts as ended, an empty one too. The `opened_` check ignores news
  // that arrives while the screen is closed.
  if (opened_ && database().tournament().GetSocialCurrentTournamentValue("state").TextView() != "current")
    screens().TourneyTopOpen();
}

void TourneyScreen::EnterDoor(int door) {
  // The scene is looked up at the tap, not when the tap was bound, so the door leads where the
  // list says at that moment.
  const std::string scene = SceneOf(door);
  if (!scene.empty()) logic().scene_entry().GotoHoTourney(scene);
}

// The wheel hid the player's corner of the top panel; the map wants it back.
void TourneyScreen::ExitTap() {
  Int<HudOperations>().PanelTourneyTopHide(PanelEffect::kNone);
  Find("obj_int_panel_top_lft").SetVisible(true).SetInput(true);
  screens().ScreenClose();
}

}  // namespace curio::content
