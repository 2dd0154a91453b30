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
    "int_player_room",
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

  const Callback<bool()> is_opened = [this] { return opened_; };
  ScreenHooks& hooks = Int<ScreenHooks>();
  if (name() == "int_player_room") hooks.Is_PR_Opened = is_opened;
}

void PlainScreen::ExitTap() {
  if (name() == "int_monthly_tasks") {
    screens().MonthlyTasksClose();
  } else {
    screens().ScreenClose();
  }
}

}  // namespace curio::content
