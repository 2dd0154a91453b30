#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/ports/overlays.h"

namespace curio {

// logic().popups(): the floating counts that tell of a gain or a loss.
class Popups : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();

  // Call it just before an action that changes a count: popups without a target then rise from this point of the
  // screen, by default the pointer's.
  void SavePopupPosition(std::optional<Vec2> position = {});

  // At the saved position.
  void PopupShow(const PopupItem& item) { Show(popup_pos_, item); }
  // At the object, or at the saved position if there is no such object.
  void PopupShow(std::string_view target, const PopupItem& item);
  // At a point in the units of the system-message layer.
  void PopupShow(Vec2 position, const PopupItem& item) { Show(position, item); }
  // Drops that item's popups for the rest of the level, or until PopupShowAgain.
  void PopupNotShow(const PopupItem& item) { not_showing_popup_.insert(item.name); }
  void PopupShowAgain(const PopupItem& item) { not_showing_popup_.erase(item.name); }

 private:
  void Show(std::optional<Vec2> position, const PopupItem& item);
  bool IsCanShowPopup(const PopupItem& item) const { return !not_showing_popup_.contains(item.name); }
  void ItemCountChanged(const Value& change);
  bool IsMapChange();

  std::optional<Vec2> popup_pos_;
  std::set<std::string> not_showing_popup_;
};

}  // namespace curio
