/*
 * Carries out show and hide requests that come in through TutorialOperations. Both change the
 * stack and start fades first, then run the actions of fades cut short, and last check whether the
 * new top is covered. A hidden entry moves from stack_ to leaving_, and its objects go when its
 * fade ends; one merely suppressed stays on the stack and keeps them. Init has to run first, since
 * it binds the operations and creates the timer of the cover watch.
 */
#include "game/tutorials/overlay/overlay_control.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/templates.h"

namespace curio::tutorials {
namespace {
constexpr double kOverlayZ = 113;
constexpr std::string_view kCoverTimer = "tmr_int_tutorial_cover";
// How often the top box looks again at what it must leave in sight, a window that slides in or a list that scrolls.
constexpr int kPlacingFrames = 6;
}  // namespace

void OverlayControl::Init() {
  stack_.clear();
  leaving_.clear();
  overdue_.clear();
  shown_ = false;
  unkeyed_.Init();
  scene().Create(Kind::kTimer, kCoverTimer, scene().interface_layer());
  TutorialOperations& operations = Int<TutorialOperations>();
  operations.TutorialShow = [this](const std::string& key, const TutorialOverlay& overlay) {
    TutorialShow(key, overlay);
  };
  operations.TutorialHide = [this](const std::string& key, Action done) { TutorialHide(key, std::move(done)); };
}

// A key already on the stack is ignored, whatever the new overlay holds: to change its content,
// hide it first.
void OverlayControl::TutorialShow(const std::string& key, const TutorialOverlay& overlay) {
  Trace("push", key);
  if (std::ranges::find(stack_, key, &Entry::key) != stack_.end()) return;
  // The new overlay needs the names of its predecessor.
  if (const auto old = std::ranges::find(leaving_, key, &Entry::key); old != leaving_.end()) {
    overdue_.push_back((*old)->due);
    // The copy keeps the entry alive, as Discard erases the very element that `old` points to.
    Discard(EntryPtr(*old));
  }
  // Out before in: FadeOut clears shown_ and may hide the back, and FadeIn then sets both for the
  // new top. Reversed, the new overlay would lose them.
  if (!stack_.empty()) FadeOut(stack_.back(), {});
  FadeIn(stack_.emplace_back(Build(key, overlay)));
  RunOverdue();
  WatchCover();
}

// For a key that is not on the stack nothing happens, and `done` does not run.
void OverlayControl::TutorialHide(const std::string& key, Action done) {
  const auto found = std::ranges::find(stack_, key, &Entry::key);
  if (found == stack_.end()) return;
  FadeOut(leaving_.emplace_back(*found), std::move(done));
  stack_.erase(found);
  if (!stack_.empty()) FadeIn(stack_.back());
  RunOverdue();
  WatchCover();
}

OverlayControl::EntryPtr OverlayControl::Build(const std::string& key, const TutorialOverlay& overlay) {
  const std::string stem = Concat("int_tutorial_", key);
  // The unkeyed overlay leaves the root off.
  const Object root = Find(name()).SetShown(true).SetAlpha(1);
  const Object main = scene().Create(Kind::kPlain, "obj_" + stem, {.z = kOverlayZ, .alpha = 0}, root);
  const auto entry = std::make_shared<Entry>(Entry{key, overlay, main, {}, {}, cover_.PlaceNow()});

  for (const OverlayArrow& arrow : overlay.arrows) {
    const Object object = pieces_.AddArrow(Concat("spr_", stem, "_arrow_", entry->arrows.size() + 1), arrow, main);
    // It goes with its target, should that be deleted.
    entry->arrows.push_back(object.SetAlpha(0).IfPresent());
  }
  if (overlay.text) {
    entry->box = pieces_.CopyBox(stem + "_text", main);
    pieces_.FillBox(*entry->box, *overlay.text, overlay.button);
    // Needs the arrows made above, since the box keeps clear of them.
    entry->box_moved = pieces_.PlaceBox(*entry->box, overlay, entry->arrows);
  }
  if (overlay.transparent) {
    pieces_.ArmCatcher(
        templates().CreateFrom("obj_int_tutorial_transparent", Concat("obj_", stem, "_transparent"), main),
        overlay.transparent);
  }
  return entry;
}

void OverlayControl::FadeIn(const EntryPtr& entry) {
  Trace("show", entry->key);
  SetAside(entry, false);
  SetShown(true);
  pieces_.ShowBack(entry->overlay, cmn().GetInterfaceScale());
  // func_open falls due after every fade-in, so again when the overlay comes back from under
  // another.
  Fade(entry, 1, entry->overlay.func_open);
}

void OverlayControl::FadeOut(const EntryPtr& entry, Action done) {
  Trace("hide", entry->key);
  // One that stands aside stays out of sight while it fades.
  SetShown(false);
  entry->main.SetInput(false);
  if (entry->overlay.hole || entry->overlay.dim) pieces_.HideBack();
  // func_close follows a suppression too, not only a hide.
  Fade(entry, 0, [this, done, func_close = entry->overlay.func_close] {
    bus().CallInstantEventHandler("tutorial:hide");
    done();
    func_close();
  });
}

void OverlayControl::Fade(const EntryPtr& entry, double alpha, Action due) {
  // If a hide comes during the fade-in, `due` still holds func_open: it moves to overdue_ and runs
  // before the fade-out has ended.
  overdue_.push_back(std::exchange(entry->due, std::move(due)));
  // An arrow with a target hangs on that target, not on `main`, so it must be faded, hidden and
  // deleted by itself.
  for (const Object& arrow : entry->arrows) arrow.AnimateTo(Channel::kAlpha, alpha, kShowAnimTime);
  entry->main.AnimateTo(Channel::kAlpha, alpha, kShowAnimTime, Ease::kLinear, [this, entry] { EndFade(entry); });
}

void OverlayControl::EndFade(const EntryPtr& entry) {
  // An overlay that is no longer on top must not take presses again.
  if (!stack_.empty() && stack_.back() == entry) entry->main.SetInput(true);
  Discard(entry);
  // Emptied before the call, so that an action that shows or hides does not find itself still due
  // and run twice.
  std::exchange(entry->due, {})();
}

void OverlayControl::Discard(const EntryPtr& entry) {
  if (std::erase(leaving_, entry) == 0) return;
  for (const Object& arrow : entry->arrows) arrow.Delete();
  entry->main.Delete();
}

void OverlayControl::RunOverdue() {
  // The list is swapped out first: actions that show or hide fill a fresh one, which their own
  // call runs.
  for (const Action& action : std::exchange(overdue_, {})) action();
}

void OverlayControl::WatchCover() {
  const Object timer = Find(kCoverTimer);
  if (stack_.empty()) {
    timer.StopTimer();
    return;
  }
  const EntryPtr& top = stack_.back();
  const bool covered = cover_.IsCovered(top->overlay, top->shown);
  if (covered != top->aside) {
    Trace(covered ? "aside" : "back", top->key);
    SetAside(top, covered);
    if (covered) {
      SetShown(false);
      if (top->overlay.hole || top->overlay.dim) pieces_.HideBack();
    } else {
      SetShown(true);
      pieces_.ShowBack(top->overlay, cmn().GetInterfaceScale());
    }
  }
  // Frames under cover are not counted. With 5 counted, the next makes 6, and 6 % 6 == 0 places
  // the box again.
  if (top->box && !covered && ++top->frames % kPlacingFrames == 0)
    top->box_moved = pieces_.PlaceBox(*top->box, top->overlay, top->arrows);
  // Once a frame: a window or a room comes and goes between any two.
  timer.StartTimer(0, [this] { WatchCover(); });
}

std::vector<std::string> OverlayControl::OffTheirPlaces(std::string_view key) const {
  std::vector<std::string> lines;
  const auto found = std::ranges::find(stack_, key, &Entry::key);
  if (found == stack_.end()) return lines;
  for (const std::string& why : (*found)->box_moved) lines.push_back(Concat("box: ", why));
  for (std::size_t n = 0; n < (*found)->overlay.arrows.size(); ++n) {
    const std::string& why = (*found)->overlay.arrows[n].moved;
    if (!why.empty()) lines.push_back(Concat("arrow ", n + 1, ": ", why));
  }
  return lines;
}

// Changes visibility and leaves alpha alone, so a running fade goes on unseen and still ends with
// its action.
void OverlayControl::SetAside(const EntryPtr& entry, bool aside) {
  entry->aside = aside;
  entry->main.SetVisible(!aside);
  for (const Object& arrow : entry->arrows) arrow.SetVisible(!aside);
}

void OverlayControl::SetShown(bool shown) {
  shown_ = shown;
  cmn().back_key().EnableAndroidBackButton(!shown);
}

void OverlayControl::Trace(std::string_view step, std::string_view key) const {
  cmn().log().LogTrace(Concat("[ int_tutorial ] ", step, ' ', key));
}

}  // namespace curio::tutorials
