#pragma once

#include <string>

#include "game/database/access.h"

namespace curio::legacy {

// Starts and stops seasonal events by the conditions of their records, firing "start_event:<name>" or
// "stop_event:<name>" with the record. It looks again whenever a date window opens or closes.
class EventsModel : public DataModule {
 public:
  using DataModule::DataModule;

  void Init() override;

 private:
  void Evaluate(const Value& event);
  bool CheckDate(const Value& event, const Value& condition);
  void CompleteIfStarted(const std::string& quest);
};

}  // namespace curio::legacy
