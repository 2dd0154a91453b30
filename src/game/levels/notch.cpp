#include "game/levels/notch.h"

#include "engine/device.h"
#include "engine/trace.h"
#include "game/ports/interface.h"
#include "game/runtime/event_bus.h"

namespace curio::levels {
namespace {

constexpr double kPanelMargin = 50;

}  // namespace

void Notch::Init_iPhoneX(std::string_view point) {
  if (point != "level1" || !device().IsIphoneX()) return;
  trace().Write("[Init_iPhoneX] The screen has a notch.");
  bus().AddSubscriber("interface:orientation", [this](const Value& params) { OffsetPanel_iPhoneX(params); });
  CheatPanel().SetX(Int<InterfaceOperations>().GetNotchDepth());
}

void Notch::OffsetPanel_iPhoneX(const Value& params) {
  const double offset = Int<InterfaceOperations>().GetNotchDepth();
  const std::string orientation = params["orientation"].Text(Int<InterfaceOperations>().GetOrientation());
  trace().Write(Concat("private.OffsetPanel_iPhoneX] orientation: ", orientation, " offset_x: ", offset));
  if (!device().IsIphoneX()) return;
  if (orientation == "LandscapeLeft") CheatPanel().SetX(offset + kPanelMargin);
  if (orientation == "LandscapeRight") CheatPanel().SetX(kPanelMargin);
}

}  // namespace curio::levels
