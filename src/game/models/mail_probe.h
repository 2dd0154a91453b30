#pragma once

#include "game/runtime/component.h"

namespace curio {

// A developer's bench for the mail model, which the game never starts: it fetches the letters whenever their number
// changes, traces them, and reads the first of each type.
class MailProbe : public Component {
 public:
  using Component::Component;

  // The mail model must be loaded.
  void Start();

 private:
  void Fetch();
  void TraceAndRead();
};

}  // namespace curio
