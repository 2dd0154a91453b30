/*
 * Turns the heads-up display on and off by calling the show or hide operations of its pieces one
 * by one, and announces the result on the event bus. Showing is announced by a timer once the
 * slides should be over, hiding within the same call. The room nameplate goes straight to the top
 * panel, if that module is found.
 */
#include "game/ui/heads_up.h"

#include "engine/scene/scene.h"
#include "game/ports/hud.h"
#include "game/ports/overlays.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {
constexpr Seconds kSlideTime = 0.3;
}  // namespace

void HeadsUp::ButtonsShow(HeadsUpMode mode) {
  Int<HudOperations>().PanelTopShow();
  if (mode != HeadsUpMode::kTourney) ShowMapButtons();

  const Object timer = scene().Create(Kind::kTimer, "tmr_buttons_show", scene().interface_layer());
  // The callback runs after this function has returned, so it holds its own copy of the timer
  // handle, with which it removes the timer.
  timer.StartTimer(kSlideTime, [this, timer] {
    timer.Delete();
    bus().CallInstantEventHandler("interface:button_showed");
  });
}

// A piece added to ShowMapButtons needs its hide call here as well.
void HeadsUp::ButtonsHide() {
  const HudOperations& hud = Int<HudOperations>();
  Int<OverlayOperations>().DecorEventHide();
  Int<QuestOperations>().PanelQuestsHide();
  Int<QuestOperations>().DailyQuestsHide();
  hud.PanelMorphsHide();
  NameplateRoomHide();
  hud.ButtonBackHide();
  hud.ButtonExitHide();
  hud.ButtonInventoryHide();
  hud.ButtonLaboratoryHide();
  hud.ButtonMTGHide();
  hud.ButtonPetHide();
  hud.ButtonBundleSalesHide();
  hud.ButtonMapHide();
  hud.ButtonNotificationHide();
  hud.ButtonInviteFriendFacebookHide();
  hud.ButtonMailHide();
  hud.PanelButtonsHide();
  bus().CallInstantEventHandler("interface:button_hided");
}

void HeadsUp::NameplateRoomShow(std::string_view room) {
  // Coming from a scene such as ho_dragonskeleton also clears a nameplate that is still up.
  if (GetObjectPrefix(cmn().rooms().GetPrevRoom()) == "ho") {
    NameplateRoomHide();
  } else if (auto* panel = modules().Find<TopPanelPort>("int_panel_top")) {
    panel->ShowCurrentRoom(std::string(room));
  }
}

void HeadsUp::NameplateRoomHide() {
  if (auto* panel = modules().Find<TopPanelPort>("int_panel_top")) panel->HideCurrentRoom();
}

void HeadsUp::ShowMapButtons() {
  const HudOperations& hud = Int<HudOperations>();
  Int<OverlayOperations>().DecorEventShow();
  Int<QuestOperations>().PanelQuestsShow();
  Int<QuestOperations>().DailyQuestsShow();
  hud.ButtonInventoryShow();
  hud.ButtonLaboratoryShow();
  hud.ButtonMTGShow(/*loading=*/true);
  hud.ButtonPetShow();
  hud.ButtonBundleSalesShow();
  hud.ButtonMapShow();
  hud.ButtonNotificationShow();
  hud.ButtonInviteFriendFacebookShow();
  hud.ButtonMailShow();
  hud.PanelButtonsShow();
}

}  // namespace curio
