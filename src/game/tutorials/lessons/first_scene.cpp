// The first hidden-object scene, from its gate to its result. Only the first tutorial has a quest that starts it; the
// others are chained from part to part.

#include "engine/scene/scene.h"
#include "game/logic/quests/quests.h"
#include "game/ports/scenes.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kScene = "ho_carriage";
constexpr std::string_view kGate = "obj_intersection_ho_carriage_gate";
constexpr std::string_view kSwallower = "obj_tutorial_opn_ho_1";
constexpr char kResultButton[] = "btn_int_dialog_ho_bot_close";
constexpr Rect kEverywhere{-1500, -1000, 3000, 2000};
constexpr double kAboveTheDim = 666;
constexpr Seconds kPulseTime = 0.3;

ToolsPanelPort& Tools(const Tutorial& t) { return *t.modules().Find<ToolsPanelPort>("int_toolspanel"); }

// Answers the task panel, whose depth goes back to what it is now at the release.
Object KeepPanelDepth(Tutorial& t) {
  const Object panel = t.Find("int_taskpanel");
  t.BackupSave(panel.z(), [panel](const Value& z, bool) {
    panel.SetZ(z.Number());
    return Value();
  });
  return panel;
}

// The gate stays hooked until the scene is won, however often the player leaves it.
void EnterScene(Tutorial& t) {
  t.StartIn(kIntersection, "prep");
  t.RunOn(kIntersection, "qc:win_ho_carriage", "last");
  t.Add("prep", [&t] {
    HookTap(t, kGate, "next");
    t.Execute("first");
  });
  t.Add("first", [&t] {
    if (!t.HasBackup()) return;
    const Vec2 gate = t.Find(kGate).PositionIn(kIntersection);
    t.Show({.arrows = {LevelArrowOn(kGate, {-100, -100}, kDownRight)}, .hole = {{t.OnField(gate.x, gate.y), {2, 2}}}});
  });
  t.Add("next", [&t] {
    t.RunOn(kIntersection, "opn_rm_intersection", "first", Once::kYes);
    t.Hide();
    RunSaved(t);
    t.Other("lck_ho_1").Execute("prep");
  });
  t.Add("last", OnlyLive([&t] { t.BackupRelease(); }));
}

void FollowScene(Tutorial& t) {
  t.Add("prep", [&t] {
    // Only an accepted entry loads the scene.
    if (!t.Find(kScene).handler(Trigger::kOpened)) return;
    const EventToken result = t.Other("win_ho_1").RunOn(kInstant, "interface:window_showed", "prep", Once::kYes);
    HookOpening(t, kScene, "first", "last",
                [&t, result] { t.bus().RemoveSubscriber("interface:window_showed", result); });
  });
  t.Add("first", [&t] {
    t.Other("opn_ho_1").Execute("first");
    RunSaved(t);
  });
  t.Add("last", [&t] { ReleaseAndClose(t); });
}

void ReadTaskList(Tutorial& t) {
  t.Add("first", [&t] {
    Tools(t).StopReminder();
    KeepPanelDepth(t);
    t.Show(TapAnywhere(t, {.text = {{"str_tutorial_opn_ho_1", t.OnField(512, 384)}},
                           .arrows = {ArrowOn("obj_int_taskpanel", {0, -150}, kDown)}}));
    t.scene().Create(Kind::kPlain, kSwallower, {.input_rect = kEverywhere}, "int_tutorial");
  });
  t.Add("last", [&t] {
    Tools(t).StopReminder();
    t.BackupRelease();
    t.Find(kSwallower).Delete();
    t.Hide(t.Other("tap_ho_item").Part("first"));
    t.Block(true);
  });
}

// The text goes to the opposite quarter of the screen, and the arrow comes from the middle.
TutorialOverlay PointAtItem(Vec2 item, Vec2 middle) {
  const bool low = item.y > middle.y;
  const Vec2 text{middle.x * (item.x > middle.x ? 0.5 : 1.5), middle.y * (low ? 0.5 : 1.5)};
  return {.text = {{"str_tutorial_tap_ho_item", text}},
          .arrows = {{item + Vec2{0, low ? -100.0 : 100.0}, low ? kDown : kUp}},
          .hole = {{item, {1.5, 1.5}}}};
}

void FindFirstItem(Tutorial& t) {
  t.Add("first", [&t] {
    Tools(t).StopReminder();
    const std::vector<std::string> items = t.modules().Find<HoPlayPort>("int_ho")->GetAvailableItemsList();
    if (!items.empty()) {
      HookPress(t, items.front(), "last");
      t.Show(PointAtItem(t.OnInterface(items.front()), t.OnField(512, 384)));
    }
    PulseBlocker(t, kPulseTime);
  });
  t.Add("last", [&t] {
    Tools(t).StopReminder();
    t.logic().quests().TryCompleteQuest("tap_ho_1_item", /*silent=*/true);
    ReleaseAndRun(t);
    t.Hide();
  });
}

// Not in the chain at present: the player finds the rest without being told.
void FindTheRest(Tutorial& t) {
  t.Add("first", [&t] {
    Tools(t).StopReminder();
    KeepPanelDepth(t).SetZ(kAboveTheDim);
    t.Show({.text = {{"str_tutorial_fnd_ho_all", {512, 384}}},
            .arrows = {ArrowOn("btn_int_tutorial_fnd_ho_all_text_bot_close", {0, 100}, kUp)},
            .dim = true,
            .button = t.Part("last")});
  });
  t.Add("last", [&t] {
    Tools(t).StopReminder();
    t.BackupRelease();
    t.Hide();
  });
}

// A scene won before its lessons are done, as a developer's win does it, ends them: else they would come back over the
// result and the map.
void EndLessonsInScene(const Tutorial& t) {
  for (const char* lesson : {"opn_ho_1", "tap_ho_item", "fnd_ho_all"}) {
    Tutorial& other = t.Other(lesson);
    other.BackupRelease();
    other.Hide();
  }
  t.Find(kSwallower).Delete();
}

void CloseResult(Tutorial& t) {
  t.Add("prep", [&t](const Value& window) {
    Tools(t).StopReminder();
    if (window.TextView() != "int_dialog_ho") return;
    EndLessonsInScene(t);
    t.Execute("first");
  });
  t.Add("first", [&t] {
    HookTaps(t, {kResultButton, "btn_int_dialog_ho_top_exit"}, t.Part("last"));
    t.Show({.arrows = {{t.OnInterface(kResultButton) - Vec2{150, 0}, kRight}}});
  });
  t.Add("last", [&t] {
    t.Hide();
    ReleaseAndRun(t);
    Tools(t).StartReminder();
  });
}

}  // namespace

void AddFirstSceneTutorials(TutorialEngine& engine) {
  EnterScene(engine.Get("win_ho_carriage"));
  FollowScene(engine.Get("lck_ho_1"));
  ReadTaskList(engine.Get("opn_ho_1"));
  FindFirstItem(engine.Get("tap_ho_item"));
  FindTheRest(engine.Get("fnd_ho_all"));
  CloseResult(engine.Get("win_ho_1"));
}

}  // namespace curio::tutorials
