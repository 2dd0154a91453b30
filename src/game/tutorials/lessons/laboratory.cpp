// The candle of the tools panel, the laboratory's button, and its craft button.

#include "game/ports/hud.h"
#include "game/ports/scenes.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kLaboratory = "int_laboratory";

void Reminder(const Tutorial& t, bool on) {
  if (auto* panel = t.modules().Find<ToolsPanelPort>("int_toolspanel"))
    on ? panel->StartReminder() : panel->StopReminder();
}

void ShowCandle(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] { t.RunOn(kInstant, "int_toolspanel:show_tool_3", "first", Once::kYes); });
  t.Add("first", [&t] { t.Execute("next"); });
  t.Add("next", [&t] {
    Reminder(t, false);
    const Vec2 tool = t.OnInterface("obj_int_toolspanel_tool_3");
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_first_ho_tool_3", tool + Vec2{0, -250}}},
                                   .arrows = {{tool + Vec2{0, -80}, kDown}}}));
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
    Reminder(t, true);
  });
}

// The button itself is left alone: the tip's end is what lets it open the laboratory. The level that opens it comes
// with its window, which the tip waits for: it points at no object, and would stand over the window's text.
void PointAtLaboratoryButton(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.Int<HudOperations>().GetButtonLaboratoryState() == ButtonState::kShow) return t.Execute("first");
    t.RunOn(kInstant, "interface:button_showed", "first", Once::kYes);
  });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    const Vec2 button = t.OnInterface("btn_int_button_laboratory");
    t.Show(TapAnywhere(t, {.text = {{"str_tap_btn_laboratory", button + Vec2{-60, -230}}},
                           .arrows = {{button + Vec2{-70, -70}, kDownRight}}}));
  });
  t.Add("last", [&t] { Finish(t); });
}

void PointAtCraftButton(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.modules().Find<ScreenModule>(kLaboratory)) return t.Execute("first");
    t.bus().AddSubscriber("interface:screen_loaded", [&t](const Value& screen) {
      if (screen.TextView() == kLaboratory && !t.IsCompleted()) t.Execute("first");
    });
  });
  t.Add("first", [&t] { HookOpening(t, kLaboratory, "next"); });
  t.Add("next", [&t] {
    ReleaseAndRun(t);
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 button = t.OnField(687, 396);
    t.Show(TapAnywhere(t, {.text = {{"str_tap_btn_craft", button + Vec2{-360 * s, 0}, {"obj_int_laboratory_recipes"}}},
                           .arrows = {{button + Vec2{-130, 0}, kRight}}}));
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

}  // namespace

void AddLaboratoryTutorials(TutorialEngine& engine) {
  ShowCandle(engine.Get("first_ho_tool_3"));
  PointAtLaboratoryButton(engine.Get("tap_btn_laboratory"));
  PointAtCraftButton(engine.Get("tap_btn_craft"));
}

}  // namespace curio::tutorials
