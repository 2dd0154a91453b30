/*
 * Hosts the module of a collection set in one shared window. A show request loads the module when
 * it is first needed and puts the window in the queue; when its turn comes, Show attaches the
 * set's object, fades the backdrop in and tells the listeners. Hide goes the other way and leaves
 * the module's closing and the detaching to Close, which runs as the window's callback. current_
 * carries the set's name from Show to Close.
 */
#include "game/scenes/set_dialog.h"

#include "base/text.h"
#include "game/ports/hud.h"
#include "game/ports/scenes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio::scenes {
namespace {

constexpr double kBackdropTile = 64;
constexpr double kBackdropAlpha = 0.5;
constexpr Seconds kFadeStart = 0.25;
constexpr Seconds kFadeEnd = 0.55;

}  // namespace

void SetDialog::Init() {
  current_.clear();
  attempted_.clear();
  Int<SceneOperations>().DialogMTGShow = [this](const std::string& set) { DialogMTGShow(set); };
  Int<SceneOperations>().DialogMTGHide = [this] { Hide(); };

  // The window stack scales the whole dialog by the interface scale.
  const Vec2 cover = cmn().screen().CoverScale(kBackdropTile);
  // Dividing by the interface scale cancels that scaling: for a cover of 20 and a scale of 2 the
  // backdrop is set to 10, which is drawn as 20 again.
  const double scale = cmn().GetInterfaceScale();
  backdrop().SetScale(cover.x / scale, cover.y / scale);
  const Size screen = cmn().GetScreenSize();
  Find(name()).SetPosition(screen.w / 2, screen.h / 2).SetInputRect(Rect::Centered(screen));
}

void SetDialog::BtnExitInput(bool input) { Int<HudOperations>().ButtonExitInput(input); }

MtgModule* SetDialog::Load(const std::string& set) {
  // The name becomes part of a path, so only a plain one is loaded. The insertion succeeds once
  // for each name until Init clears the set, so a failed load is not repeated, while the lookup
  // below still runs on each call.
  if (IsPlainName(set) && attempted_.insert(set).second) {
    modules().LoadAndInit(Concat("assets/content/", set, "/mod_", set), set);
  }
  return modules().Find<MtgModule>(set);
}

void SetDialog::DialogMTGShow(const std::string& set) {
  MtgModule* module = Load(set);
  if (!module) return;
  window_queue().AddWindowToQueue(name(), {[this, set, module] { Show(set, *module); }, [this] { Hide(); }});
}

void SetDialog::Show(const std::string& set, MtgModule& module) {
  current_ = set;
  Find(set).AttachTo(name()).SetPosition(0, 0);
  // The backdrop stays clear for the first 0.25 s and then darkens to half by 0.55 s.
  backdrop().Animate(Channel::kAlpha, {{0, 0.0}, {kFadeStart, 0.0}, {kFadeEnd, kBackdropAlpha}});
  module.Show();
  bus().CallInstantEventHandler("interface:mtg_show", set);
  Int<HudOperations>().ButtonExitShow(name());
}

void SetDialog::Hide() {
  // The exit button and the port both lead here, so a repeated request must end before the hide
  // event is fired again.
  if (!windows().IsWindowShown(name())) return;
  bus().CallInstantEventHandler("interface:mtg_hide", current_);
  Int<HudOperations>().ButtonMTGFxTaskHide();
  backdrop().Stop(Channel::kAlpha).SetAlpha(0);
  windows().WindowHide(name(), [this] { Close(); });
  Int<HudOperations>().ButtonExitHide();
}

void SetDialog::Close() {
  const std::string set = std::exchange(current_, {});
  if (auto* module = modules().Find<MtgModule>(set)) module->Close();
  Find(set).Detach();
}

}  // namespace curio::scenes
