#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ports/tutorials.h"
#include "game/tutorials/overlay/tip_place.h"
#include "game/ui/access.h"

namespace curio::tutorials {

// Of every fade of an overlay.
inline constexpr Seconds kShowAnimTime = 0.3;
// How far an arrow bobs towards what it points at, and half its length, at the interface's own size.
inline constexpr double kArrowBobReach = 20;
inline constexpr double kArrowHalfLength = 48;

// Dresses the things that an overlay is made of: the text box, the arrows, the tap catcher and the shared dim.
class OverlayPieces : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // The objects of a text box.
  struct TextBox {
    Object hub;
    Object background;
    Object description;
    Object top;
    Object bottom;
    Object button;
  };

  // The layout's own box, which is also the pattern of the copies.
  TextBox PatternBox() const;
  TextBox CopyBox(std::string_view name_part, Object parent) const;
  void FillBox(const TextBox& box, const TutorialOverlay::Text& text, const Action& button) const;
  // Stands the box where its text asks, unless there it would leave the screen or stand over more than a sliver of
  // what the overlay leaves in sight: what its arrows point at, those of them drawn beneath it, the close buttons on
  // the screen, and what its text names, each as far as its own moves take it while they run, such as a dropped
  // reward's hops. Then it stands as near as it is whole on the screen and clear of them, and of the texts and
  // buttons of their screens where it can; and it tells why, one line each.
  std::vector<std::string> PlaceBox(const TextBox& box, const TutorialOverlay& overlay,
                                    const std::vector<Object>& arrows) const;

  // Under its target, or else under `parent`.
  Object AddArrow(std::string_view name, const OverlayArrow& arrow, Object parent) const;
  // Bobs the object towards `ang` and back, for ever.
  void ArrowAnim(Object arrow, double ang) const;

  void ArmCatcher(Object catcher, const Action& on_press) const;

  // The spotlight, the full dim or neither, as the overlay has it.
  void ShowBack(const TutorialOverlay& overlay, double hole_scale) const;
  void HideBack() const;

 private:
  std::vector<InSight> ToLeaveInSight(const TutorialOverlay& overlay, const std::vector<Object>& arrows) const;
  // The texts and buttons of the screens that those stand on, and what frames them, which the box keeps clear of
  // where it moves.
  std::vector<InSight> AboutThem(const std::vector<InSight>& in_sight) const;
  void SetDimPress(const Handler& handler) const;
};

}  // namespace curio::tutorials
