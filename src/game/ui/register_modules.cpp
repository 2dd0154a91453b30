/*
 * Tells the catalog which class runs each module of the interface. Framework, Controls and Windows
 * are level services, so they are registered through a small wrapper module that starts them; the
 * other classes are registered directly as modules. The strings are the names that the modules are
 * registered under, so renaming one also affects the code that looks it up.
 */
#include "game/ui/register_modules.h"

#include "game/runtime/catalog.h"
#include "game/ui/controls.h"
#include "game/ui/framework.h"
#include "game/ui/overlays/countdowns.h"
#include "game/ui/overlays/info_texts.h"
#include "game/ui/overlays/keyboard.h"
#include "game/ui/overlays/motivation_ticker.h"
#include "game/ui/overlays/note.h"
#include "game/ui/overlays/please_wait.h"
#include "game/ui/overlays/seasonal_dress.h"
#include "game/ui/overlays/system_messages.h"
#include "game/ui/overlays/tabs.h"
#include "game/ui/overlays/tooltip.h"
#include "game/ui/overlays/video_overlay.h"
#include "game/ui/windows.h"

namespace curio::ui {
namespace {

// A service keeps its state in the level. Its module only brings the layout and starts it.
template <class Service>
class ServiceModule : public Module {
 public:
  using Module::Module;

  // The service is fetched from the context on each Init, so the wrapper has no state of its own
  // to reset.
  void Init() override { context().template LevelService<Service>().Init(); }
};

}  // namespace

void RegisterModules(Catalog& catalog) {
  catalog.Add<ServiceModule<Framework>>("assets/content/interface/mod_int_common", "interface");
  catalog.AddInterface<ServiceModule<Controls>>("int_control");
  catalog.AddInterface<ServiceModule<Windows>>("int_window");

  catalog.AddInterface<Countdowns>("int_timer");
  // Must stay equal to Tabs::kName, which callers pass to Find.
  catalog.AddInterface<Tabs>("int_tabs");
  catalog.AddInterface<Tooltip>("int_popup");
  catalog.AddInterface<InfoTexts>("int_popup_info");
  catalog.AddInterface<PleaseWait>("int_please_wait");
  catalog.AddInterface<SystemMessages>("int_system_message");
  catalog.AddInterface<NoteOverlay>("int_note");
  catalog.AddInterface<Keyboard>("int_keyboard");
  catalog.AddInterface<MotivationTicker>("int_motivation_messages");
  catalog.AddInterface<VideoOverlay>("int_dialog_video");
  catalog.AddInterface<SeasonalDress>("int_events");
  catalog.AddInterface<SeasonalCorners>("int_events_decor");
}

}  // namespace curio::ui
