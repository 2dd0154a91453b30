/*
 * Lets one class serve several screens: Register adds it once for each name in kScreens, and
 * name() then tells an instance which objects to look up, which screen to report as opened and how
 * to close.
 */
#include "content/screens/plain_screen.h"

#include "game/ports/overlays.h"
#include "game/runtime/catalog.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/screens.h"

namespace curio::content {
namespace {

constexpr const char* kScreens[] = {
    "int_event",
    "int_monthly_tasks",
};

}  // namespace

void PlainScreen::Register(Catalog& catalog) {
  for (const char* screen : kScreens) catalog.Add<PlainScreen>(PathOfScreen(screen), screen);
}

void PlainScreen::Init() {
  opened_ = false;
  modules().LoadLayout("assets/content/interface/plain_screens");
  // The room is stretched to a phone's screen, but the page keeps its proportions.
  Find(name() + "_page").SetScale(cmn().screen().CorrectInterfaceScale());
  Int<OverlayOperations>().EventChangeScreen(name());
  Find(name())
      .SetHandler(Trigger::kOpened,
                  [this] {
                    opened_ = true;
                    screens().ScreenOpenBeg(GetObjectName(name()));
                  })
      .SetHandler(Trigger::kClosed, [this] {
        opened_ = false;
        screens().ScreenCloseEnd();
      });
}

void PlainScreen::ExitTap() {
  // The monthly tasks are closed by a call of their own, and any other name in kScreens takes the
  // general one.
  if (name() == "int_monthly_tasks") {
    screens().MonthlyTasksClose();
  } else {
    screens().ScreenClose();
  }
}

}  // namespace curio::content
