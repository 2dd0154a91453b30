#pragma once

#include <string>

#include "game/ui/access.h"
#include "game/ui/object_name.h"

namespace curio {

// Runs a number up in the first parameter of a text, in ten steps or fewer and within half a second.
class CountUp : public UiComponent {
 public:
  // `timer` names the timer object, which is made under the storage node unless the layout has it.
  CountUp(Context& context, std::string timer);

  // Takes the place of a count that is running. `done` runs a tick after the last step, or at once if none is needed.
  void Start(ObjectName text, double from, double to, Action done = {});
  // The number stays where it is, and `done` does not run.
  void Stop();

 private:
  void Step(const Object& text, double value, double to, double step, const Action& done);

  std::string timer_;
};

}  // namespace curio
