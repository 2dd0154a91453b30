/*
 * Wires three buttons on the bottom edge to their screens and offers their show, hide and state
 * calls to the rest of the HUD. The laboratory button also has a lock, which is worked out again
 * at each show.
 */
#include "game/hud/buttons/corner_buttons.h"

#include "game/logic/quests/quests.h"
#include "game/ui/screens.h"

namespace curio::hud {
namespace {

constexpr int kMapPlace = 0;
constexpr int kLaboratoryPlace = 1;
constexpr int kInventoryPlace = 2;

}  // namespace

void MapButton::Init() {
  InitButton([this] { screens().MapOpen(); });
  PlaceOnBottomEdge(kMapPlace);
  HudOperations& hud = Int<HudOperations>();
  hud.ButtonMapShow = [this](bool /*force*/) {
    root().SetInput(false);
    SlideIn();
  };
  hud.ButtonMapHide = [this] { SlideOut(); };
  hud.GetButtonMapState = [this] { return state(); };
}

void InventoryButton::Init() {
  InitButton([this] { screens().InventoryOpen(); });
  PlaceOnBottomEdge(kInventoryPlace);
  HudOperations& hud = Int<HudOperations>();
  hud.ButtonInventoryShow = [this] { SlideIn(); };
  hud.ButtonInventoryHide = [this] { SlideOut(); };
  hud.GetButtonInventoryState = [this] { return state(); };
}

void LaboratoryButton::Init() {
  InitButton([this] { Tap(); });
  PlaceOnBottomEdge(kLaboratoryPlace);
  unlock_level_ = UnlockLevel("laboratory_unlock_level");
  HudOperations& hud = Int<HudOperations>();
  hud.ButtonLaboratoryShow = [this] { Show(); };
  hud.ButtonLaboratoryHide = [this] { SlideOut(); };
  hud.GetButtonLaboratoryState = [this] { return state(); };
}

void LaboratoryButton::Show() {
  UpdateLock(PlayerLevel());
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &LaboratoryButton::OnLevelUp);
  SlideIn();
}

void LaboratoryButton::UpdateLock(int level) {
  // Reaching the level is enough: with an unlock level of 5, level 4 is locked and level 5 is not.
  locked_ = level < unlock_level_;
  SetLocked(locked_);
}

void LaboratoryButton::Tap() {
  // The lock follows the level alone, but opening also needs the quest completed. Failing either
  // one queues the same box, with the unlock level.
  if (locked_ || !logic().quests().IsQuestCompleted("tap_btn_laboratory")) {
    QueueNoLevelBox("laboratory", unlock_level_);
  } else {
    screens().LaboratoryOpen();
  }
}

}  // namespace curio::hud
