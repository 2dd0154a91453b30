/*
 * Gives components and modules short accessors to the interface services of the current level. A
 * class derived from UiComponent or UiModule calls, say, taps(), which passes its context to
 * TapsOf, and that asks the context for the service.
 */
#pragma once

#include "game/database/access.h"

namespace curio {

// References need no more than these declarations. A source file that calls a service's methods
// includes that service's own header, as dialog_window.cpp does with taps.h.
class Controls;
class Dialogs;
class Framework;
class HeadsUp;
class LayoutHelpers;
class Markup;
class Prices;
class Screens;
class Scrolls;
class Taps;
class Templates;
class WindowQueue;
class Windows;

// These also serve code that holds a Context but does not derive from WithUi.
Controls& ControlsOf(Context& context);
Dialogs& DialogsOf(Context& context);
Framework& FrameworkOf(Context& context);
HeadsUp& HeadsUpOf(Context& context);
LayoutHelpers& LayoutHelpersOf(Context& context);
Markup& MarkupOf(Context& context);
Prices& PricesOf(Context& context);
Screens& ScreensOf(Context& context);
Scrolls& ScrollsOf(Context& context);
Taps& TapsOf(Context& context);
Templates& TemplatesOf(Context& context);
WindowQueue& WindowQueueOf(Context& context);
Windows& WindowsOf(Context& context);

// Adds the interface framework's services. They belong to the level: ask at each use and keep no reference.
template <class Base>
class WithUi : public WithDatabase<Base> {
 public:
  using WithDatabase<Base>::WithDatabase;

 protected:
  // `this->` is needed because the base class depends on the template parameter, and a bare
  // context() would not be looked up there. The accessors are const yet give a mutable service, so
  // const methods such as DialogWindow::FitCloseButton can use them.
  Controls& controls() const { return ControlsOf(this->context()); }
  Dialogs& dialogs() const { return DialogsOf(this->context()); }
  Framework& framework() const { return FrameworkOf(this->context()); }
  HeadsUp& heads_up() const { return HeadsUpOf(this->context()); }
  LayoutHelpers& layout() const { return LayoutHelpersOf(this->context()); }
  Markup& markup() const { return MarkupOf(this->context()); }
  Prices& prices() const { return PricesOf(this->context()); }
  Screens& screens() const { return ScreensOf(this->context()); }
  Scrolls& scrolls() const { return ScrollsOf(this->context()); }
  Taps& taps() const { return TapsOf(this->context()); }
  Templates& templates() const { return TemplatesOf(this->context()); }
  WindowQueue& window_queue() const { return WindowQueueOf(this->context()); }
  Windows& windows() const { return WindowsOf(this->context()); }
};

using UiComponent = WithUi<Component>;
using UiModule = WithUi<Module>;

}  // namespace curio
