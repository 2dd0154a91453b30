#pragma once

#include <optional>
#include <string>

#include "core/concern.h"
#include "engine/calendar.h"

namespace curio::core {

// Which seasonal event is current: the one of the pack's "events" whose dates hold the day, each year anew, or the one
// that a developer chose with the setting "events.season" ("none" for no event). The answer is written into
// "player/events" {name, isActive} only when it differs from the one written last, so that what a run has set there
// stands until the calendar or the choice moves on.
class Seasons : public Concern {
 public:
  using Concern::Concern;

  void SetUpNewPlayer() override { Decide(); }
  void Start() override { Decide(); }

  // Empty when none is current.
  std::string Current() const;
  // The event whose yearly span holds that local time.
  std::optional<std::string> EventAt(Timestamp local_time) const;

 private:
  void Decide();
};

}  // namespace curio::core
