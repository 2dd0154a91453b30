#pragma once

#include <string>

#include "game/ui/access.h"

namespace curio::content {

// What the buildings of the map share: the window's cross, the information button that tells the building's rules in
// a common message box, and buttons that stand at a point of the game field on every screen.
class BuildingPage : public UiComponent {
 public:
  // `id` is the dialog's, "bld_<name>" or longer; `building` names the map object.
  BuildingPage(Context& context, std::string building, std::string id);

  void Init();
  void Close() const;
  // Both stand the object at the point of the game field, or `beside` it in the window's own units: a lesson points
  // at the object from such a point by offsets that grow with the interface, not with the field, which a wide
  // screen stretches.
  void PlaceOnField(std::string_view object, Vec2 field, Vec2 beside = {}) const;
  // Moves `frame` so that `object`, which it holds, stands there.
  void HoldOnField(std::string_view frame, std::string_view object, Vec2 field, Vec2 beside = {}) const;
  // Takes `command` from the player: the core answers, and a refusal says why with a buzz.
  Value Ask(std::string_view request, const Value& params = {}) const;

 private:
  Vec2 InWindow(Vec2 field) const;
  void ShowInfo() const;

  std::string building_;
  std::string id_;
};

// The picture of the die shared by the troupe and the card table: the face of a throw (1 to 6), or before any throw
// the die at rest.
std::string DiePicture(int face = 0);

}  // namespace curio::content
