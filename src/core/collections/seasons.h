#pragma once

#include <optional>
#include <string>

#include "core/concern.h"
#include "engine/calendar.h"

namespace curio::core {

// Which seasonal event is current: the one of the pack's "events" whose dates hold the day, each year anew, or the one
// that a developer chose with the setting "events.season" ("none" for no event). The answer is written into
// "player/events" {name, isActive} only when it differs from the one written last, so that what a run has set there
// stands until the calendar or the choice moves on. While the game runs, a day that ends the event or begins another
// is told once by "Event_Events_StateUpdated" {event_name, started}; the game restarts on it, and the start decides.
class Seasons : public Concern {
 public:
  using Concern::Concern;

  void SetUpNewPlayer() override { Decide(); }
  void Start() override;
  void Tick(double seconds) override;

  // Empty when none is current.
  std::string Current() const;
  // The event whose yearly span holds that local time.
  std::optional<std::string> EventAt(Timestamp local_time) const;

 private:
  void Decide();

  // The event that the run holds, while the date decides it.
  std::optional<std::string> watched_;
  Timestamp next_look_ = 0;
};

}  // namespace curio::core
