// The compass: picking it up, looking at it, and fitting its arrow.

#include "game/tutorials/engine/drag_hint.h"
#include "game/tutorials/engine/reward_pickup.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

// Builds the compass lessons out of named steps on tutorials taken from the engine. A "first" step
// starts a lesson or its wait, and a tap, a completed quest or an event leads on to the later
// steps. What a step takes over is held in the tutorial's backup, so "last" has to release it.
constexpr std::string_view kDeviceButton = "btn_int_button_mtg";
constexpr std::string_view kExitButton = "btn_int_button_exit";

void GetCompass(Tutorial& t) {
  AddHookedRewardPickup(t, kIntersection, "compass", {"str_get_compass", t.OnField(660, 140)});
  // Without a backup nothing is left to hand back, and the device button is not tapped either.
  t.Add("last", OnlyLive([&t] {
          if (!t.HasBackup()) return;
          t.BackupRelease();
          SimulateTap(t, kDeviceButton);
        }));
}

void OpenCompass(Tutorial& t) {
  t.StartIn(kIntersection, "first");
  t.Add("first", [&t] { SimulateTap(t, kDeviceButton); });
}

void CloseCompass(Tutorial& t) {
  t.StartIn(kIntersection, "first");
  t.Add("first", [&t] {
    HookTap(t, kExitButton, "last", [&t] { t.Complete(); });
    // On the button, which slides in as the device opens.
    t.Show({.arrows = {ArrowOn(kExitButton, {-50, 50}, kUpRight)}});
  });
  t.Add("last", [&t] {
    t.Hide();
    ReleaseAndRun(t);
  });
}

void TapDeviceButton(Tutorial& t) {
  t.StartIn(kIntersection, "first");
  // The quest's completion ends this lesson, not the tap: KeepTap below is given no step to run.
  t.RunOn(kInstant, "qc:tap_btn_mtg", "last");
  t.Add("first", [&t] {
    KeepTap(t, kDeviceButton);
    // Y grows downwards, so -70, -70 puts the arrow above and to the left of the button.
    t.Show({.arrows = {ArrowOn(kDeviceButton, {-70, -70}, kDownRight)}});
  });
  t.Add("last", OnlyLive([&t] {
          t.Hide();
          t.BackupRelease();
        }));
}

void FitArrow(Tutorial& t) {
  // The steps capture copies of the hint, as this local is gone when they run.
  const DragHint hint(t, "spr_mtg_compass_arrow_drag", "obj_mtg_compass_arrow_apply", "mtg_compass");
  t.StartIn(kIntersection, "first");
  t.Add("first", [&t, hint] {
    // Showing another device changes nothing, and the lesson waits on.
    const EventHandler on_show = [&t](const Value& device) {
      if (device.TextView() == "mtg_compass") t.Execute("next");
    };
    ListenUntilRelease(t, "interface:mtg_show", on_show, [hint] { hint.Unhook(); });
  });
  t.Add("next", [hint] { hint.Hook(); });
  t.Add("last", [&t] { t.BackupRelease(); });
}

}  // namespace

void AddCompassTutorials(TutorialEngine& engine) {
  GetCompass(engine.Get("get_compass"));
  OpenCompass(engine.Get("opn_mtg_compass"));
  CloseCompass(engine.Get("cls_mtg_compass"));
  AddRewardPickup(engine.Get("get_compass_arrow"), {kIntersection, "compass_arrow", {"act_intersection_ho_carriage"}});
  TapDeviceButton(engine.Get("tap_btn_mtg"));
  FitArrow(engine.Get("use_mtg_item"));
}

}  // namespace curio::tutorials
