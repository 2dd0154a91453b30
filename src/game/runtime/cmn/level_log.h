#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "game/runtime/component.h"

namespace curio {

// The level's diagnostics: a log kept in memory, which the cheat panel can send to the server, and the trace hooks.
class LevelLog : public Component {
 public:
  using Component::Component;

  // Adds a line, stamped with the local date and time.
  void DbgLog(std::string_view text);
  std::string GetLog() const;
  // Sends the text with the next heartbeat.
  void SendGameLog(std::string_view text);

  // Writes a value to the trace, a line a field.
  void VarDump(const Value& value);

  // Hooks for the chatty modules. They are silent in every build: give them a body while hunting a fault.
  void DbgPrint(std::string_view /*text*/) const {}
  void LogTrace(std::string_view /*text*/) const {}

 private:
  std::vector<std::string> lines_;
};

}  // namespace curio
