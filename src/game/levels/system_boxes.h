#pragma once

#include <string>

#include "game/ports/boxes.h"
#include "game/ui/access.h"

namespace curio::levels {

// The message boxes that speak for the application rather than for the game. A box that is asked for while another of
// its kind is open would be ignored, so each caller chooses how to get past that.
class SystemBoxes : public UiComponent {
 public:
  // The depth of the waiting screen behind an error box.
  static constexpr int kWaitingDepth = 10;
  static constexpr double kTopmost = 1'000'000;

  using UiComponent::UiComponent;

  void Show(BoxKind kind, const std::string& subtype, const CommonDialogParams& params = {});
  void Queue(BoxKind kind, const std::string& subtype, const CommonDialogParams& params);
  // For what cannot wait: closes the open box of that kind, wherever it stands on the stack.
  void Replace(BoxKind kind, const std::string& subtype, const CommonDialogParams& params);
  // For what can: runs `show` once no box of that kind is open, be it in a later level.
  void WhenFree(BoxKind kind, const Action& show);

  void Hide(BoxKind kind);
  void HideIfOpen(BoxKind kind);
  // Hides the box and the waiting screen behind it.
  void Dismiss(BoxKind kind);
  void DismissAndQuit(BoxKind kind);
  bool IsOnTop(BoxKind kind) const;

  // Brings the windows above all else, and back.
  void RaiseLayers();
  void RestoreLayers(double controls_depth = 0);
  // The waiting screen and the raised layers together.
  void BlockGame();

  // On a phone an update is had from the store: opens it and answers true.
  bool SendToStore();

 private:
  bool IsOpen(BoxKind kind) const;
};

}  // namespace curio::levels
