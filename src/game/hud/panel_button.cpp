/*
 * Reports a button's glow over the bus, cutting the prefix off its name by length alone, so the
 * module's name must begin with "int_button_".
 */
#include "game/hud/panel_button.h"

#include "game/runtime/event_bus.h"

namespace curio::hud {
namespace {
constexpr std::string_view kModulePrefix = "int_button_";
}  // namespace

void PanelButton::ReportGlow(bool lit) const {
  bus().CallInstantEventHandler(lit ? "interface:btn_notify_show" : "interface:btn_notify_hide",
                                Record{{"btn_name", name().substr(kModulePrefix.size())}});
}

}  // namespace curio::hud
