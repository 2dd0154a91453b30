/*
 * Shows a floating count when the core reports a changed balance or another part of the game asks
 * for one. Both ways end in Show, which drops muted items and settles the position before passing
 * the popup to the overlay. Positions are kept in screen units divided by the interface scale.
 */
#include "game/logic/services/popups.h"

#include "engine/scene/input.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/events.h"
#include "game/runtime/cmn.h"
#include "game/runtime/names.h"
#include "game/ui/windows.h"

namespace curio {

void Popups::Init() {
  not_showing_popup_.clear();
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &Popups::ItemCountChanged);
  SubscribeToMessage("Event_Logic_PlayerCoinCountChanged", &Popups::ItemCountChanged);
  SubscribeToMessage("Event_Logic_PlayerDiamondCountChanged", &Popups::ItemCountChanged);
}

void Popups::SavePopupPosition(std::optional<Vec2> position) {
  // At an interface scale of 2, a pointer at (200, 100) is saved as (100, 50).
  popup_pos_ = position.value_or(scene().input().pointer()) / cmn().GetInterfaceScale();
}

void Popups::PopupShow(std::string_view target, const PopupItem& item) {
  const Object object = Find(target);
  // popup_pos_ was divided by the scale when it was saved, so only the object's position is
  // divided here.
  Show(object.Exists() ? object.ScreenPosition() / cmn().GetInterfaceScale() : popup_pos_, item);
}

void Popups::Show(std::optional<Vec2> position, const PopupItem& item) {
  if (!IsCanShowPopup(item)) return;
  const auto& is_wheel_open = Int<EventOperations>().DialogTourneywheelIsOpen;
  // The operation may be unpublished, so that is tested before it is called. An open wheel
  // overrides even a given position.
  if (!position || (is_wheel_open.IsPublished() && is_wheel_open()))
    position = cmn().GetScreenSize().Center() / cmn().GetInterfaceScale();
  Int<OverlayOperations>().ExtendedShow(position, item);
}

void Popups::ItemCountChanged(const Value& change) {
  const int delta = change["delta"].Int();
  // A loss shows everywhere, a gain only off the map; a delta of 0 is treated as a gain.
  if (delta < 0 || !IsMapChange()) PopupShow({.name = change["name"].Text(), .count = delta});
}

// On the map a gain arrives as a dropped reward, which shows its own popup when it is collected.
bool Popups::IsMapChange() {
  const std::string window = windows().GetWindowShown();
  if (window == "int_dialog_mail" || window == "int_build" || window == "int_dialog_bundle_sales") return false;
  const std::string& room = scene().rooms().current();
  // Both names begin with "int" and would fail the prefix test below, so they are accepted first.
  if (room == "int_tourney" || room == "int_player_room") return true;
  const std::string prefix = GetObjectPrefix(room);
  return prefix != "ho" && prefix != "int";
}

}  // namespace curio
