#include "game/tutorials/engine/steps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/text.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/hud.h"
#include "game/runtime/event_bus.h"
#include "game/tutorials/overlay/overlay_pieces.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"

namespace curio::tutorials {
namespace {

// The data of a hook's backup is {own, hook}, and for a room {own, close}: all actions.
Action Own(const Value& data) { return data["own"].GetAction(); }

Vec2 Along(double ang) { return {std::sin(ang), std::cos(ang)}; }

// The box of all that the object draws on the screen, its own part where the layout has put it, though it may not be
// switched on yet in a window that is still on its way in.
std::optional<Rect> DrawnBox(Object object, bool own = true) {
  if (!object.Exists()) return std::nullopt;
  if (!own && (!object.active() || !object.visible() || object.alpha() <= 0)) return std::nullopt;
  std::optional<Rect> box = object.ScreenBounds();
  for (const Object part : object.Children()) {
    const std::optional<Rect> more = DrawnBox(part, false);
    if (!more) continue;
    if (!box) {
      box = more;
      continue;
    }
    const double x = std::min(box->x, more->x);
    const double y = std::min(box->y, more->y);
    box = Rect{x, y, std::max(box->Right(), more->Right()) - x, std::max(box->Bottom(), more->Bottom()) - y};
  }
  return box;
}

// The object's present handler, to be called later as the engine would.
Action Bound(Object object, Trigger trigger) {
  return [object, handler = object.handler(trigger)] { handler(object.name()); };
}

}  // namespace

OverlayArrow ArrowOn(std::string_view object, Vec2 offset, double ang) {
  return {.pos = offset, .ang = ang, .target = std::string(object)};
}

OverlayArrow LevelArrowOn(std::string_view object, Vec2 offset, double ang) {
  return {.pos = offset, .ang = ang, .target = std::string(object), .level_space = true};
}

OverlayArrow LevelArrowBeside(Object object, std::string_view room, Vec2 offset, double ang) {
  return LevelArrowOn(room, object.PositionIn(room) + offset, ang);
}

OverlayArrow ArrowTo(const Tutorial& tutorial, std::string_view object, OverlayArrow figure,
                     std::optional<double> ang) {
  const std::optional<Rect> box = DrawnBox(tutorial.Find(object));
  if (!box) return figure;
  // Where the figure's point comes at the end of its bob: the overlay draws its arrows at their own size on every
  // screen.
  const Vec2 point = figure.pos + Along(figure.ang) * (kArrowHalfLength + kArrowBobReach);
  if (std::hypot(std::max({box->x - point.x, 0.0, point.x - box->Right()}),
                 std::max({box->y - point.y, 0.0, point.y - box->Bottom()})) <= kArrowNear)
    return figure;

  // A little into the object, so that the point stands on it.
  constexpr double kInto = 4;
  const Vec2 along = Along(ang.value_or(figure.ang));
  // Where the way from the object's middle back along the arrow leaves its box.
  const double out = std::min(std::abs(along.x) > 1e-9 ? box->w / 2 / std::abs(along.x) : HUGE_VAL,
                              std::abs(along.y) > 1e-9 ? box->h / 2 / std::abs(along.y) : HUGE_VAL);
  return {.pos = box->Center() - along * (out + kArrowHalfLength + kArrowBobReach - kInto),
          .ang = ang.value_or(figure.ang),
          .moved = Concat("its place stops short of ", object)};
}

void HookTaps(Tutorial& tutorial, const std::vector<std::string>& objects, Action instead, Action on_restore) {
  Taps& taps = tutorial.taps();
  const Action hook = tutorial.GetBackupData()["hook"].GetAction();
  if (hook && hook == taps.GetTapTrigger(objects.front())) return;

  std::vector<Action> own;
  for (const std::string& object : objects) {
    own.push_back(taps.GetTapTrigger(object));
    taps.SetTapTrigger(object, instead);
  }
  tutorial.BackupSave(Record{{"own", own.front()}, {"hook", instead}}, [=, &tutorial](const Value& data, bool) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
      // An owner that has set a new action meanwhile knows better.
      if (tutorial.taps().GetTapTrigger(objects[i]) == instead) tutorial.taps().SetTapTrigger(objects[i], own[i]);
    }
    on_restore();
    return data;
  });
}

void HookTap(Tutorial& tutorial, std::string_view object, std::string_view part, Action on_restore) {
  HookTaps(tutorial, {std::string(object)}, tutorial.Part(part), std::move(on_restore));
}

void KeepTap(Tutorial& tutorial, std::string_view object) {
  HookTaps(tutorial, {std::string(object)}, tutorial.taps().GetTapTrigger(object));
}

void HookPress(Tutorial& tutorial, std::string_view object, std::string_view part) {
  const Object item = tutorial.Find(object);
  tutorial.BackupSave(Record{{"own", Bound(item, Trigger::kPress)}},
                      [item, own = item.handler(Trigger::kPress)](const Value& data, bool) {
                        item.IfPresent().SetHandler(Trigger::kPress, own);
                        return data;
                      });
  item.SetHandler(Trigger::kPress, tutorial.Part(part));
}

void HookOpening(Tutorial& tutorial, std::string_view room, std::string_view on_open, std::string_view on_close,
                 Action on_restore) {
  // Else an earlier hook would be saved as the room's own trigger, and call itself without end.
  tutorial.BackupRelease();
  const Object root = tutorial.Find(room);
  const Handler open = root.handler(Trigger::kOpened);
  const Handler close = root.handler(Trigger::kClosed);
  tutorial.BackupSave(Record{{"own", Bound(root, Trigger::kOpened)}, {"close", Bound(root, Trigger::kClosed)}},
                      [=](const Value& data, bool) {
                        root.SetHandler(Trigger::kOpened, open).SetHandler(Trigger::kClosed, close);
                        on_restore();
                        return data;
                      });
  root.SetHandler(Trigger::kOpened, tutorial.Part(on_open));
  if (!on_close.empty()) root.SetHandler(Trigger::kClosed, tutorial.Part(on_close));
}

void RunSaved(const Tutorial& tutorial) { Own(tutorial.GetBackupData())(); }

void ReleaseAndRun(Tutorial& tutorial) { Own(tutorial.BackupRelease())(); }

void ReleaseAndClose(Tutorial& tutorial) { tutorial.BackupRelease()["close"].GetAction()(); }

void SimulateTap(const Tutorial& tutorial, std::string_view object) { tutorial.taps().GetTapTrigger(object)(); }

void Delay(const Tutorial& tutorial, Seconds time, Action then, std::string_view host) {
  Scene& scene = tutorial.scene();
  const Object timer = scene.Create(Kind::kTimer, "tmr_tutorial_" + tutorial.id());
  timer.AttachTo(host.empty() ? scene.rooms().current() : host).StartTimer(time, [timer, then] {
    timer.Delete();
    then();
  });
}

void PulseBlocker(const Tutorial& tutorial, Seconds time, Action then, std::string_view host) {
  tutorial.Block(true);
  const Action end = [&tutorial, then] {
    tutorial.Block(false);
    then();
  };
  Delay(tutorial, time, end, host);
}

void ShowBlocked(const Tutorial& tutorial, TutorialOverlay overlay) {
  overlay.func_open = [&tutorial] { tutorial.Block(false); };
  // The overlay ignores a second show, after which nothing would unblock.
  if (!tutorial.Find("obj_int_tutorial_" + tutorial.id()).input()) tutorial.Block(true);
  tutorial.Show(overlay);
}

void AwaitWindowQueue(const Tutorial& tutorial, std::string_view part, QueueStuck stuck) {
  const WindowQueue& queue = tutorial.window_queue();
  if (queue.IsWindowQueueReleased()) return tutorial.Execute(part);
  if (stuck == QueueStuck::kGoOn && !queue.CanWindowQueueMove()) return tutorial.Execute(part);
  tutorial.RunOn(kInstant, "interface:window_queue_released", part, Once::kYes);
}

void ListenUntilRelease(Tutorial& tutorial, std::string_view event, EventHandler handler, Action on_restore) {
  const EventToken token = tutorial.bus().AddSubscriber(event, std::move(handler));
  tutorial.BackupSave(true, [&tutorial, name = std::string(event), token, on_restore] {
    tutorial.bus().RemoveSubscriber(name, token);
    on_restore();
    return Value();
  });
}

EventHandler OnlyLive(Action part) {
  return [part](const Value& param) {
    if (param.IsFlag() && param.Flag()) part();
  };
}

void Arm(Tutorial& tutorial) { tutorial.BackupSave(true); }

TutorialOverlay TapAnywhere(const Tutorial& tutorial, TutorialOverlay overlay) {
  overlay.transparent = tutorial.Part("last");
  return overlay;
}

void OpenButtonsPanel(const Tutorial& t, std::string_view then) {
  HudOperations& hud = t.Int<HudOperations>();
  if (hud.IsPanelButtonsOpened()) return t.Execute(then);
  // Subscribed first, in case the panel should open at once.
  const auto opening = [&t, part = std::string(then)] {
    t.RunOn(kInstant, "interface:panel_buttons_opened", part, Once::kYes);
    t.Int<HudOperations>().PanelButtonsOpen();
  };
  if (hud.IsPanelButtonsShowed()) return opening();
  // The heads-up of the tournament's screens shows without the panel: the opening waits for the panel itself.
  const auto once_showed = [&t, opening] {
    if (t.Int<HudOperations>().IsPanelButtonsShowed()) return opening();
    t.bus().AddSubscriber(kInstant, "interface:panel_buttons_showed", opening, Once::kYes);
  };
  t.bus().AddSubscriber("interface:button_showed", once_showed, Once::kYes);
}

void AwaitWindowQueueRetest(const Tutorial& t, std::string_view again, std::string_view then) {
  if (t.window_queue().IsWindowQueueReleased()) return t.Execute(then);
  t.RunOn(kInstant, "interface:window_queue_released", again, Once::kYes);
}

void Finish(Tutorial& tutorial) {
  tutorial.Complete();
  tutorial.BackupRelease();
  tutorial.Hide();
}

}  // namespace curio::tutorials
