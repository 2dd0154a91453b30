/*
 * Builds module names from a prefix and loads them, and drives one shared blocker object that is
 * attached to the interface layer to take input and detached to release it.
 */
#include "game/ui/dialogs.h"

#include "engine/scene/scene.h"
#include "game/ports/tutorials.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"

namespace curio {

void Dialogs::DialogAdd(std::string_view name) { Add(Concat("int_dialog_", name)); }

void Dialogs::BuildAdd() { Add("int_build"); }

void Dialogs::UniversalBlockerActivate(bool active) {
  // A tutorial on show rules the back key itself.
  const auto* tutorial = modules().Find<TutorialOverlayPort>("int_tutorial");
  // While the tutorial shows, a call with false leaves the back key alone too.
  if (!tutorial || !tutorial->IsShown()) cmn().back_key().EnableAndroidBackButton(!active);

  const Size screen = cmn().GetScreenSize();
  const Object blocker = Find(kUniversalBlocker).SetInputRect({0, 0, screen.w, screen.h});
  if (active) {
    blocker.AttachTo(scene().interface_layer());
  } else {
    blocker.Detach();
  }
}

void Dialogs::Add(std::string_view module) {
  modules().LoadAndInit(Concat("assets/content/interface/mod_", module), module);
}

}  // namespace curio
