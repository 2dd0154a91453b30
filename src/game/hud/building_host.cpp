/*
 * Loads a building's content, queues the shared window for it, and attaches the building to that
 * window when its turn comes. current_ names the attached building from Show until the window has
 * closed, and Hide relies on it to announce and detach the right one.
 */
#include "game/hud/building_host.h"

#include "game/database/settings_queries.h"
#include "game/loaders/content_loaders.h"
#include "game/ports/content_modules.h"
#include "game/ports/hud.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio::hud {

void BuildingHost::Init() {
  current_.clear();
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  Find("int_build").SetInputRect(Rect::Centered({screen.w / scale, screen.h / scale}));
  Int<HudOperations>().BuildShow = [this](const std::string& building) { Queue(building); };
  Int<HudOperations>().BuildHide = [this](const std::string& /*building*/, const Action& done) { Hide(done); };
}

void BuildingHost::Queue(std::string building) {
  // The setting swaps the module before loading, so the loader and the later "bld_" name both use
  // the new one.
  if (building == "personaltable" &&
      database().settings().GetLogicSettings("bld_personaltable_new_enabled", false).IsSet()) {
    building = "personaltable_new";
  }
  BuildingLoader* loader = modules().Find<BuildingLoader>("builds");
  if (!loader) return;
  const WindowTriggers triggers = {.trigger_show = [this, building] { Show("bld_" + building); },
                                   .trigger_hide = [this] { Hide({}); }};
  // Queued only once loaded, because Show looks the building's objects up by name.
  loader->Load(building, [this, triggers] { window_queue().AddWindowToQueue("int_build", triggers); });
}

void BuildingHost::Show(const std::string& module) {
  current_ = module;
  Find(module).SetPosition(0, 0).SetZ(1).AttachTo("int_build");
  if (BuildingModule* building = modules().Find<BuildingModule>(module)) building->Show();
  bus().CallInstantEventHandler("interface:build_show", module);
}

void BuildingHost::Hide(const Action& done) {
  // With no building open, done is not run either.
  if (current_.empty()) return;
  bus().CallInstantEventHandler("interface:build_hide", current_);
  windows().WindowHide("int_build", [this, done] {
    // The building is still attached while done runs; current_ is cleared last, since Detach needs
    // its name.
    done();
    Find(current_).Detach();
    current_.clear();
  });
}

}  // namespace curio::hud
