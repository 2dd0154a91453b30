#pragma once

#include <string_view>

#include "game/runtime/module.h"

namespace curio::legacy {

// Traces the start and the stop of the Christmas event.
class ChristmasEvent : public Module {
 public:
  using Module::Module;

  void Init() override;

 private:
  void UpdateInterface() const { Log("UpdateInterface()"); }
  void LogEvent(std::string_view step, const Value& event) const;
  void Log(std::string_view line) const;
};

}  // namespace curio::legacy
