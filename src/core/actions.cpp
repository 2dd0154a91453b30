/*
 * Carries out lists of actions in order, passing each one whole to the handler defined for its
 * "action" name.
 */
#include "core/actions.h"

#include "engine/misses.h"

namespace curio::core {

// Defining a name again replaces its handler.
void Actions::Define(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }

void Actions::Run(const Value& actions) const {
  for (const Value& action : actions.Items()) {
    const auto handler = handlers_.find(action["action"].TextView());
    if (handler == handlers_.end()) {
      // An unknown action is recorded as a miss, and the rest still run.
      misses().Record(MissKind::kOperation, Concat("action ", action.Describe()));
    } else {
      handler->second(action);
    }
  }
}

}  // namespace curio::core
