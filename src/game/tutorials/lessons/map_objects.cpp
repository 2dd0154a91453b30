// The first repairs, the first taps on gates, and a scene's cooldown.

#include <algorithm>
#include <memory>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/map_queries.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

constexpr double kLeftmostText = 200;
constexpr double kRightmostText = 830;

// An arrow at a button or gate of the castle gate, until that is tapped. The tap then does what it always does.
struct PointedTap {
  std::string_view trigger;
  std::string_view object;
  Vec2 offset;
  double ang;
  bool gate = false;  // a gate carries the arrow itself, and the tap on it completes the quest
  // Asked on each run of "first", once the object is found; false leaves the tap unhooked and the
  // arrow unshown.
  Callback<bool()> wanted = [] { return true; };
};

// The parts keep a copy of the tap, but its names are views, so they must point at text that
// outlives the lesson, such as literals. The trigger is not a one-time one: "first" can run again
// at a later event.
void AddPointedTap(Tutorial& t, const PointedTap& tap) {
  t.RunOn(kCastleGate, tap.trigger, "first");
  t.Add("first", [&t, tap] {
    const Object object = t.Find(tap.object);
    if (!object.Exists() || !tap.wanted()) return;
    HookTap(t, tap.object, "last");
    t.Show({.arrows = {tap.gate ? LevelArrowOn(tap.object, tap.offset, tap.ang)
                                : LevelArrowBeside(object, kCastleGate, tap.offset, tap.ang)}});
  });
  t.Add("last", [&t, tap] {
    t.Hide();
    ReleaseAndRun(t);
    if (tap.gate) t.Complete();
  });
}

// The lock's tap unfolds its panel, and the arrow moves to the panel's Unlock button while the panel is open.
void RepairTheWay(Tutorial& t) {
  static constexpr std::string_view kRoom = "rm_castlegate";
  static constexpr std::string_view kLock = "btn_intersection_rm_castlegate_repair";
  // Shared by the runs of "first", since this function has returned long before they come.
  const auto waiting = std::make_shared<EventToken>();
  // Takes the old arrow down before the new one is shown, so the lock and the panel's button are
  // not pointed at together.
  const auto point = [&t](std::string_view at, Vec2 offset, double ang) {
    t.Hide();
    t.Show({.arrows = {LevelArrowBeside(t.Find(at), kIntersection, offset, ang)}});
  };
  t.RunOn(kIntersection, "qs:qst_guide_1", "first");
  t.RunOn(kInstant, "qc:rm_castlegate_owned", "last");
  t.RunOn(kInstant, "logic:repair_panel_unfolded", "next");
  t.RunOn(kInstant, "logic:repair_panel_folded", "first1");
  t.Add("first", [&t, waiting, point] {
    if (t.IsCompleted("rm_castlegate_owned")) return;
    const Object button = t.Find(kLock);
    if (!button.Exists()) {
      // "first" can run again while still waiting for the button. Dropping the earlier
      // subscription keeps one event from running the part twice.
      t.bus().RemoveSubscriber("logic:btn_repair_add", *waiting);
      *waiting = t.RunOn(kInstant, "logic:btn_repair_add", "first", Once::kYes);
      return;
    }
    KeepTap(t, button.name());
    point(kLock, {-60, -60}, kDownRight);
  });
  // The event names the room whose panel unfolded; other rooms are passed over, as is an unfolding
  // while no backup is held. The arrow then goes to
  // "btn_intersection_rm_castlegate_repair_required".
  t.Add("next", [&t, point](const Value& room) {
    if (room.TextView() == kRoom && t.HasBackup()) point(Concat(kLock, "_required"), {-90, 0}, kRight);
  });
  t.Add("first1", [&t, point](const Value& room) {
    if (room.TextView() == kRoom && t.HasBackup()) point(kLock, {-60, -60}, kDownRight);
  });
  t.Add("last", OnlyLive([&t] {
          t.Hide();
          t.BackupRelease();
        }));
}

void OpenHidingPlace(Tutorial& repair, Tutorial& gate) {
  AddPointedTap(repair, {"qs:opn_ho_hidingplace", "btn_castlegate_ho_hidingplace_repair", {70, -70}, kDownLeft});
  AddPointedTap(gate, {"qs:win_ho_hidingplace", "obj_castlegate_ho_hidingplace_gate", {70, -70}, kDownLeft, true});
}

void OpenCromlech(Tutorial& repair, Tutorial& gate) {
  // Both conditions are read when the trigger fires, not at registration. An event that comes
  // before "tap_ho_2_gate" is completed shows nothing, and only another such event asks again.
  const auto for_sale = [&repair] {
    return repair.IsCompleted("tap_ho_2_gate") &&
           repair.database().map().GetMapObjectState("zz_cromlech") != MapObjectState::kOwned;
  };
  const auto unvisited = [&gate] { return gate.IsCompleted("tap_ho_2_gate") && !gate.IsCompleted(); };
  AddPointedTap(repair,
                {"qs:opn_zz_cromlech", "btn_castlegate_zz_cromlech_repair", {-70, -70}, kDownRight, false, for_sale});
  AddPointedTap(gate,
                {"qc:opn_zz_cromlech", "obj_castlegate_zz_cromlech_gate", {-70, -70}, kDownRight, true, unvisited});
}

// The map logic runs both parts.
void ExplainCooldown(Tutorial& t) {
  t.Add("first", [&t](const Value& scene) {
    // The part can be run again after the lesson is done, and then must not show the tip.
    if (t.IsCompleted()) return;
    const Vec2 button = t.Find(Concat("btn_logic_", scene.Text(), "_cooldown")).ScreenPosition();
    // Only the text is held within bounds, the arrow stays over the button: a button at x 100 gets
    // its text at 200, one at 900 at 830.
    const Vec2 text{std::clamp(button.x, kLeftmostText, kRightmostText), button.y - 250};
    t.Show(TapAnywhere(t, {.text = {{"str_tap_ho_cooldown", text}}, .arrows = {{button - Vec2{0, 100}, kDown}}}));
  });
  t.Add("last", [&t] { Finish(t); });
}

void ShowWayToSquare(Tutorial& t) {
  t.StartOnce("prep");
  // Completing this quest ends the lesson too, whether or not its tip was ever shown.
  t.RunOn(kInstant, "qc:qst_ironknight_1", "last");
  t.Add("prep", [&t] {
    if (t.scene().rooms().current() == kCastleGate) return t.Execute("first");
    t.RunOn(kCastleGate, "opn_rm_castlegate", "first", Once::kYes);
  });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    // The way is either a repair button or a gate; the button is preferred where both exist.
    Object way = t.Find("btn_castlegate_rm_castlesquare_repair");
    if (!way.Exists()) way = t.Find("obj_castlegate_rm_castlesquare_gate");
    // Checked after the wait for the window queue, during which the lesson may have been completed
    // through "last".
    if (t.IsCompleted() || !way.Exists()) return;
    KeepTap(t, way.name());
    ShowBlocked(t, TapAnywhere(t, {.arrows = {LevelArrowBeside(way, kCastleGate, {-70, -70}, kDownRight)}}));
  });
  t.Add("last", [&t] {
    // Both the quest's event and the end of the tip can lead here, so the second arrival must do
    // nothing.
    if (!t.IsCompleted()) Finish(t);
  });
}

}  // namespace

void AddMapObjectTutorials(TutorialEngine& engine) {
  RepairTheWay(engine.Get("tap_rm_2_repair"));
  OpenHidingPlace(engine.Get("tap_ho_2_repair"), engine.Get("tap_ho_2_gate"));
  OpenCromlech(engine.Get("tap_zz_1_repair"), engine.Get("tap_zz_1_gate"));
  ExplainCooldown(engine.Get("tap_ho_cooldown"));
  ShowWayToSquare(engine.Get("tap_gate_rm_castlesquare"));
}

}  // namespace curio::tutorials
