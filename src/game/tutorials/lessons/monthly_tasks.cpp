// The monthly tasks: the button in the drawer, then a tour of the dialog — its countdown, its rewards, the task of the
// day, a task still locked and the countdown in its popup — and at last the button that swaps the reward of task 30.
// Each lesson ends at a press anywhere, or when the dialog closes under it.

#include <cmath>
#include <memory>
#include <optional>

#include "engine/scene/scene.h"
#include "game/logic/features/features.h"
#include "game/logic/logic.h"
#include "game/ports/events.h"
#include "game/ports/hud.h"
#include "game/ports/tutorials.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/window_queue.h"

namespace curio::tutorials {
namespace {

constexpr char kButton[] = "btn_int_button_monthly_tasks";
constexpr char kClosed[] = "interface:dialog_monthly_tasks_closed";
constexpr char kGridShown[] = "interface:monthly_tasks_show";
constexpr char kList[] = "obj_int_dialog_monthly_tasks_mid_reward_list";
// The portraits of the rewards on the list, by their number from 1, and the bar that marks the tasks that earn them.
constexpr char kPortrait[] = "obj_int_dialog_monthly_tasks_mid_reward_slot_";
constexpr char kProgressBar[] = "obj_int_dialog_monthly_tasks_mid_progress_bar";
constexpr char kCell[] = "obj_int_dialog_monthly_tasks_mid_task_1_1";
constexpr char kTimer[] = "obj_int_dialog_monthly_tasks_mid_popup_timer";
constexpr char kEdit[] = "btn_int_dialog_monthly_tasks_mid_reward_editing_3";
// The cell of task 30, the last of the month, and its reward.
constexpr char kLastTask[] = "obj_int_dialog_monthly_tasks_mid_task_6_4";
constexpr char kLastReward[] = "obj_int_dialog_monthly_tasks_mid_reward_3";
constexpr Seconds kSettle = 0.5;

using Token = std::shared_ptr<EventToken>;
using Overlay = Callback<TutorialOverlay()>;

bool IsDialogShown(const Tutorial& t) { return t.Int<EventOperations>().IsDialogMonthlyTasksShowed(); }
double Scale(const Tutorial& t) { return t.cmn().GetInterfaceScale(); }
Vec2 Centre(const Tutorial& t) { return t.OnField(512, 384); }
// The waits run on the interface layer, which goes on while the dialog is shown.
std::string Layer(const Tutorial& t) { return t.scene().interface_layer().name(); }

// The text and the arrow beside a target, on the side of the screen's centre.
void PlaceBeside(const Tutorial& t, Vec2 target, double factor, TutorialOverlay& overlay) {
  const Vec2 centre = Centre(t);
  const double x = target.x > centre.x ? 0.8 * centre.x : 1.2 * centre.x;
  const bool below = target.y > centre.y;
  const double y = below ? factor * centre.y : 1.2 * centre.y;
  const double way = below ? -1 : 1;
  overlay.text->pos = {std::ceil(x), std::ceil(y)};
  overlay.arrows.push_back({.pos = {target.x, target.y + 100 * way}, .ang = 1.57 + 1.57 * way});
}

// The frame of "next" that all seven share. A lesson whose target is not there shows nothing, and ends with the
// dialog's close.
void ShowOnDialog(Tutorial& t, const Token& token, std::optional<std::string> target, const Overlay& overlay,
                  Action hook = {}) {
  *token = t.bus().AddSubscriber(kClosed, [&t] { t.Execute("last"); });
  if (target && !t.Find(*target).Exists()) return;
  t.Block(true);
  hook();
  TutorialOverlay shown = overlay();
  shown.func_open = [&t] { t.Block(false); };
  t.Show(shown);
}

void EndOnDialog(Tutorial& t, const Token& token) {
  t.Complete();
  t.Hide();
  t.bus().RemoveSubscriber(kClosed, *token);
  *token = {};
}

// Waits for the grid, and then, for most lessons, half a second more for its cells.
void AwaitGrid(Tutorial& t, bool settle) {
  t.Add("prep", [&t, settle] {
    if (IsDialogShown(t)) return t.Execute("first");
    t.bus().AddSubscriber(
        kGridShown,
        [&t, settle] {
          if (!settle) return t.Execute("first");
          PulseBlocker(t, kSettle, t.Part("first"), Layer(t));
        },
        Once::kYes);
  });
}

void TourLesson(Tutorial& t, bool settle, std::optional<std::string> target, Overlay overlay) {
  const auto token = std::make_shared<EventToken>();
  t.StartOnce("prep");
  AwaitGrid(t, settle);
  t.Add("first", [&t] { t.Execute("next"); });
  t.Add("next", [&t, token, target, overlay] { ShowOnDialog(t, token, target, overlay); });
  t.Add("last", [&t, token] { EndOnDialog(t, token); });
}

void TapButton(Tutorial& t) {
  const auto token = std::make_shared<EventToken>();
  if (t.logic().features().IsMonthlyTasksEnabled()) t.StartOnce("prep");
  t.Add("prep", [&t] {
    const auto panel = [&t] {
      HudOperations& hud = t.Int<HudOperations>();
      if (hud.IsPanelButtonsOpened()) return t.Execute("first");
      t.RunOn(kInstant, "interface:panel_buttons_opened", "first", Once::kYes);
      hud.PanelButtonsOpen();
    };
    if (t.Int<HudOperations>().IsPanelButtonsShowed()) return panel();
    t.bus().AddSubscriber("interface:panel_buttons_showed", panel, Once::kYes);
  });
  t.Add("first", [&t] {
    if (t.window_queue().IsWindowQueueReleased()) return t.Execute("next");
    t.RunOn(kInstant, "interface:window_queue_released", "prep", Once::kYes);
  });
  t.Add("next", [&t, token] {
    const double s = Scale(t);
    ShowOnDialog(
        t, token, std::nullopt,
        [&t, s] {
          const Vec2 at = t.OnInterface(kButton);
          return TutorialOverlay{.text = {{"str_tap_btn_monthly_tasks", at + Vec2{-160 * s, -230 * s}}},
                                 .arrows = {{.pos = at + Vec2{-70, -70}, .ang = 0.78}},
                                 .hole = {{at, {0.9, 0.9}}}};
        },
        [&t] { HookTap(t, kButton, "last"); });
  });
  // The button's own action comes first, so that the dialog opens as the player asked.
  t.Add("last", [&t, token] {
    ReleaseAndRun(t);
    EndOnDialog(t, token);
  });
}

void Timer(Tutorial& t) {
  const auto token = std::make_shared<EventToken>();
  t.StartOnce("prep");
  AwaitGrid(t, /*settle=*/false);
  t.Add("first", [&t] { PulseBlocker(t, kSettle, t.Part("next"), Layer(t)); });
  t.Add("next", [&t, token] {
    ShowOnDialog(t, token, std::nullopt, [&t] {
      const double s = Scale(t);
      const Vec2 at = t.OnField(512, 120);
      return TapAnywhere(t, {.text = {{"str_see_monthly_tasks_timer", at + Vec2{0, 230 * s}}},
                             .arrows = {{.pos = at + Vec2{0, 70}, .ang = 3.1415926}},
                             .hole = {{at, {2.5, 0.5}}}});
    });
  });
  t.Add("last", [&t, token] { EndOnDialog(t, token); });
}

void Rewards(Tutorial& t) {
  TourLesson(t, /*settle=*/true, kList, [&t] {
    const double s = Scale(t);
    const Vec2 at = t.OnInterface(kList);
    // The box leaves in sight the rewards and the bar whose marks the text speaks of, where it would fall past the
    // screen's bottom below them; the arrows come to the portraits, past their captions.
    const auto portrait = [](int n) { return Concat(kPortrait, n); };
    return TapAnywhere(t, {.text = {{"str_see_monthly_tasks_reward", at + Vec2{0, 280 * s}, {kList, kProgressBar}}},
                           .arrows = {ArrowTo(t, portrait(1), {at + Vec2{-120 * s, 120 * s}, 3.926}),
                                      ArrowTo(t, portrait(2), {at + Vec2{0, 120 * s}, 3.1415926}),
                                      ArrowTo(t, portrait(3), {at + Vec2{120 * s, 120 * s}, 2.356})}});
  });
}

void ActiveTask(Tutorial& t) {
  TourLesson(t, /*settle=*/true, kCell, [&t] {
    const Vec2 at = t.OnInterface(kCell);
    return TapAnywhere(t, {.text = {{"str_see_monthly_tasks_active_task", t.OnField(512, 484)}},
                           .arrows = {{.pos = at + Vec2{70, 70}, .ang = -2.356}},
                           .hole = {{at, {0.9, 0.9}}}});
  });
}

void LockedTask(Tutorial& t) {
  const auto token = std::make_shared<EventToken>();
  t.StartOnce("prep");
  AwaitGrid(t, /*settle=*/true);
  t.Add("first", [&t] { t.Execute("next"); });
  t.Add("next", [&t, token] {
    const std::optional<std::string> cell = t.Int<EventOperations>().MonthlyTasksGetLockedTaskObj();
    // Without a locked cell the target is one that never exists.
    ShowOnDialog(t, token, cell.value_or(""), [&t, cell] {
      const Vec2 at = t.OnInterface(*cell);
      TutorialOverlay overlay =
          TapAnywhere(t, {.text = {{"str_see_monthly_tasks_locked_task", {}}}, .hole = {{at, {0.9, 0.9}}}});
      PlaceBeside(t, at, 0.8, overlay);
      return overlay;
    });
  });
  t.Add("last", [&t, token] { EndOnDialog(t, token); });
}

void LockedTaskTimer(Tutorial& t) {
  const auto token = std::make_shared<EventToken>();
  t.StartOnce("prep");
  t.Add("prep", [&t] { t.RunOn(kInstant, "interface:monthly_tasks_locked_task_show", "first", Once::kYes); });
  t.Add("first", [&t] { t.Execute("next"); });
  t.Add("next", [&t, token] {
    ShowOnDialog(t, token, kTimer, [&t] {
      TutorialOverlay overlay = TapAnywhere(t, {.text = {{"str_tap_monthly_tasks_locked_task", {}}}});
      PlaceBeside(t, t.OnInterface(kTimer), 0.7, overlay);
      return overlay;
    });
  });
  t.Add("last", [&t, token] { EndOnDialog(t, token); });
}

void SwapReward(Tutorial& t) {
  const auto token = std::make_shared<EventToken>();
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    t.bus().AddSubscriber(
        "int_dialog_monthly_tasks:activ_reward_editing", [&t] { t.logic().Timer_Sleep(1.0, t.Part("prep2")); },
        Once::kYes);
  });
  t.Add("prep2", [&t] {
    const auto* overlay = t.modules().Find<TutorialOverlayPort>("int_tutorial");
    if (!overlay || !overlay->IsShown()) return t.Execute("first");
    t.cmn().log().DbgLog("[ tutorial ] see_monthly_tasks_swap_reward waits for the overlay on show");
    t.bus().AddSubscriber(
        "tutorial:hide",
        [&t] {
          t.cmn().log().DbgLog("[ tutorial ] see_monthly_tasks_swap_reward goes on");
          t.Execute("first");
        },
        Once::kYes);
  });
  t.Add("first", [&t] {
    if (IsDialogShown(t)) return t.Execute("next");
    t.bus().AddSubscriber(
        kGridShown, [&t] { PulseBlocker(t, kSettle, t.Part("next"), Layer(t)); }, Once::kYes);
  });
  t.Add("next", [&t, token] {
    ShowOnDialog(t, token, kEdit, [&t] {
      const Vec2 at = t.OnInterface(kEdit);
      // It speaks of task 30 and of its portrait, which the box leaves in sight.
      return TapAnywhere(
          t, {.text = {{"str_see_monthly_tasks_swap_reward", t.OnField(700, 400), {kLastTask, kLastReward}}},
              .arrows = {{.pos = at + Vec2{60, 60}, .ang = -2.356}}});
    });
  });
  t.Add("last", [&t, token] { EndOnDialog(t, token); });
}

}  // namespace

void AddMonthlyTasksTutorials(TutorialEngine& engine) {
  TapButton(engine.Get("tap_btn_monthly_tasks1"));
  Timer(engine.Get("see_monthly_tasks_timer1"));
  Rewards(engine.Get("see_monthly_tasks_reward1"));
  ActiveTask(engine.Get("see_monthly_tasks_active_task1"));
  LockedTask(engine.Get("see_monthly_tasks_locked_task1"));
  LockedTaskTimer(engine.Get("tap_monthly_tasks_locked_task1"));
  SwapReward(engine.Get("see_monthly_tasks_swap_reward"));
}

}  // namespace curio::tutorials
