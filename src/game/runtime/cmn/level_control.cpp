/*
 * Changes levels by leaving a request with the context, and saves or restarts the application by
 * sending it messages.
 */
#include "game/runtime/cmn/level_control.h"

#include <optional>
#include <string>

#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio {

void LevelControl::LevelSwitch(std::string_view level, const Value& param) {
  // Ends the message subscriptions that LevelSubscriptions holds for this level before the switch
  // is requested.
  bus().CallEventHandler("unsubscribe");
  std::optional<std::string> text = param.AsText();
  // A flag is spelled out here; a value that yields no text leaves the new level without a
  // parameter.
  if (param.IsFlag()) text = param.Flag() ? "true" : "false";
  context().RequestLevelSwitch({std::string(level), text});
}

void LevelControl::LoadLevelModules(std::string_view level, std::initializer_list<std::string_view> rooms) {
  for (const std::string_view room : rooms) {
    cmn().LoadRoom(Concat("assets/content/levels/", level, "/", room, "/mod_", GetObjectName(room)), room);
  }
}

void LevelControl::SaveGame(Callback<void(const Value&)> saved) {
  // Subscribes before the command goes out, so that even an immediate answer is heard.
  if (saved) SubscribeOnce("Event_Application_Saved", std::move(saved));
  MessageSend("Command_Application_Save");
}

void LevelControl::RestartApplication() { MessageSend("Command_Application_Restart"); }

void LevelControl::RestartGame(std::string_view param) {
  LevelStart start;
  if (param == "menu") start.param = "menu";
  context().RequestLevelSwitch(start);
}

}  // namespace curio
