#include "core/concern.h"

#include <utility>

#include "engine/engine.h"

namespace curio::core {

void Concern::SendLater(std::string message, Value params) const {
  engine().Defer([this, message = std::move(message), params = std::move(params)] { MessageSend(message, params); });
}

}  // namespace curio::core
