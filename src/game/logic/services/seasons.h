#pragma once

#include <optional>
#include <string>

#include "game/logic/access.h"

namespace curio {

// logic().seasons(): the seasonal event. The interface keeps one season for a whole run, so when an event starts or
// ends the player is told at the next quiet moment and the application restarts.
class Seasons : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void SubscribeEventsStateUpdated();

  // "halloween", "christmas", "spring"... Once an event is found it is the answer for the rest of the run.
  std::optional<std::string> GetCurrentEvent();
  // "dog" during that year of the zodiac, else empty.
  std::string GetYearOfAnimal();

 private:
  void EventsStateUpdated(const Value& change);
  // The bus event to wait for before the player may be interrupted; null when now will do.
  const char* EventThatFreesThePlayer();
  void RaiseWindows();
  void RestartFromEvent();

  std::optional<std::string> event_active_;
};

}  // namespace curio
