/*
 * Defines the accessors declared in access.h, each of which asks the context for one level service
 * by its type. Service headers such as controls.h include access.h themselves, so they are
 * included here and not there, which would close a circle of includes.
 */
#include "game/ui/access.h"

#include "game/ui/controls.h"
#include "game/ui/dialogs.h"
#include "game/ui/framework.h"
#include "game/ui/heads_up.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/markup.h"
#include "game/ui/screens.h"
#include "game/ui/scrolls.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/widgets/prices.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio {

// Nothing is cached: each call asks the context again, so the answer belongs to the level of that
// moment. A further service takes a line here, its header above, and in access.h a declaration and
// an accessor.
Controls& ControlsOf(Context& context) { return context.LevelService<Controls>(); }
Dialogs& DialogsOf(Context& context) { return context.LevelService<Dialogs>(); }
Framework& FrameworkOf(Context& context) { return context.LevelService<Framework>(); }
HeadsUp& HeadsUpOf(Context& context) { return context.LevelService<HeadsUp>(); }
LayoutHelpers& LayoutHelpersOf(Context& context) { return context.LevelService<LayoutHelpers>(); }
Markup& MarkupOf(Context& context) { return context.LevelService<Markup>(); }
Prices& PricesOf(Context& context) { return context.LevelService<Prices>(); }
Screens& ScreensOf(Context& context) { return context.LevelService<Screens>(); }
Scrolls& ScrollsOf(Context& context) { return context.LevelService<Scrolls>(); }
Taps& TapsOf(Context& context) { return context.LevelService<Taps>(); }
Templates& TemplatesOf(Context& context) { return context.LevelService<Templates>(); }
WindowQueue& WindowQueueOf(Context& context) { return context.LevelService<WindowQueue>(); }
Windows& WindowsOf(Context& context) { return context.LevelService<Windows>(); }

}  // namespace curio
