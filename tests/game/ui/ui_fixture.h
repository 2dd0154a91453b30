/*
 * Sets up the ground on which the interface tests stand: a catalog whose menu level loads just the
 * interface modules and the style sheet. The template puts this on top of either test base,
 * filling the catalog in its constructor, before a test launches the game. Its accessors look the
 * services up from the current context at each call, so they stay right after a second launch.
 * Actions made by Note write to one list, which gives tests a single order of events.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "content/screens/map_screen.h"
#include "content/screens/plain_screen.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/register_modules.h"
#include "game/levels/register_modules.h"
#include "game/models/register_modules.h"
#include "game/ports/level_modules.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/controls.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/register_modules.h"
#include "game/ui/screens.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"
#include "support/game_test.h"

namespace curio::test {

// A level that holds the interface framework, the style sheet and nothing else.
class BareLevel : public UiModule, public LevelModule {
 public:
  using UiModule::UiModule;

  void Start(const StartParam& /*param*/) override {
    modules().LoadAndInit("assets/content/interface/mod_int_control", "int_control");
    controls().ControlAdd("int_window", 30);
    modules().LoadAndInit("assets/content/interface/mod_int_events_decor", "int_events_decor");
    modules().LoadLayout("assets/content/interface/style_sheet");
    // Back presses reach this level as a message, and this subscription carries them on to the
    // key's handler.
    SubscribeToMessage("Event_Android_BackPressed", [this] { cmn().back_key().AndroidBackPressed(); });
  }
};

// `Base` is GameTest or Gallery.
template <class Base>
class WithBareLevel : public Base {
 protected:
  // Long enough for any zoom or fade to end.
  static constexpr Seconds kSettle = 0.4;

  WithBareLevel() {
    // Empties the setup's own catalog and keeps a reference to it, so all that follows is added to
    // the setup and nothing of its earlier content stays.
    Catalog& catalog = this->setup.catalog = {};
    database::RegisterModules(catalog);
    models::RegisterModules(catalog);
    ui::RegisterModules(catalog);
    levels::RegisterModules(catalog);
    content::PlainScreen::Register(catalog);
    catalog.Add<content::MapScreen>(PathOfScreen("int_map"), "int_map");
    // The bare level is entered under the menu's path and name.
    catalog.Add<BareLevel>("assets/content/levels/menu/mod_menu", "menu");
  }

  // Base depends on the template parameter, so its members are found only through this->.
  Scene& scene() const { return this->engine().scene(); }
  Windows& windows() const { return WindowsOf(this->context()); }
  WindowQueue& queue() const { return WindowQueueOf(this->context()); }
  Taps& taps() const { return TapsOf(this->context()); }
  LayoutHelpers& layout() const { return LayoutHelpersOf(this->context()); }

  // The switch goes without a fade, so one frame is enough before the room counts as entered.
  void EnterRoom(const std::string& room) {
    scene().Create(Kind::kPlain, room, scene().rooms_hub());
    scene().rooms().SwitchTo(room, /*fade=*/false);
    this->player.Wait(kFrame);
  }

  // An action that adds a line to `log`.
  Action Note(std::string line) {
    // The line is captured by value and may outlive the call, but the action also holds the
    // fixture and must not run after it is gone.
    return [this, line] { log.push_back(line); };
  }

  std::vector<std::string> log;
};

using UiTest = WithBareLevel<GameTest>;

}  // namespace curio::test
