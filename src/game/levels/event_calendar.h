#pragma once

#include <string>
#include <vector>

#include "game/database/access.h"

namespace curio::levels {

// Tells the running seasonal event by the dates of the "events" collection and the device's clock. The game itself goes
// by the player's events instead, which the core keeps.
class EventCalendar : public DataComponent {
 public:
  // Reads the dates at "Event_Db_Ready".
  explicit EventCalendar(Context& context);

  // The first event that runs now, or "no_events". Asking before the dates have come gives up on them.
  std::string GetCurrentEvent();

 private:
  void ReadEvents();

  std::vector<Value> events_;
};

}  // namespace curio::levels
