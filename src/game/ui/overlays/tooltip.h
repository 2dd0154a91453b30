#pragma once

#include <string>

#include "game/ports/overlays.h"
#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// The control "int_popup": a small framed text beside the pointer, or at a given point. The tap layer decides when it
// shows and hides.
class Tooltip : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void PopupShow(const std::string& text, const TooltipParams& params);
  void PopupHide();
  void PopupTransparent(Action action);
  void ReleaseCatcher();

  // Where a frame of that size stands, clear of the pointer and inside the screen.
  Vec2 PlaceBeside(Vec2 pointer, Size frame) const;
  double RightBound() const;
  double NotchDepth() const;
  void LayOutFrame(Size size) const;

  bool hidden_ = false;
};

}  // namespace curio
