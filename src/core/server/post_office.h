#pragma once

#include <vector>

#include "core/concern.h"

namespace curio::core {

// The server's side of the mail. Letters to the player wait in "social/server_letters" until they are read or expire.
// Letters to others go no further than "social/sent_letters".
class PostOffice : public Concern {
 public:
  using Concern::Concern;

  // Takes {from, subject, text, attach}, and gives it an id and its dates.
  void Deliver(Value letter);
  int UnreadCount() const { return static_cast<int>(Unread().size()); }

  // Carries out one record of the heartbeat's section "message", adding to the section's answer.
  void Handle(const Value& request, Value& answer);

 private:
  std::vector<Value> Unread() const;
};

}  // namespace curio::core
