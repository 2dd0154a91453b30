/*
 * Sends deferred messages and registers answers to requests, with a guard round those that carry
 * the cheat prefix.
 */
#include "core/concern.h"

#include <utility>

#include "engine/device.h"
#include "engine/engine.h"

namespace curio::core {

void Concern::SendLater(std::string message, Value params) const {
  engine().Defer([this, message = std::move(message), params = std::move(params)] { MessageSend(message, params); });
}

bool Concern::CheatsEnabled() const { return device().IsDeveloper(); }

void Concern::SetAnswer(std::string_view request, Messages::Responder answer, Callback<bool()> repairing) {
  if (!request.starts_with("Request_Logic_Cheat")) {
    messages().SetResponder(request, std::move(answer));
    return;
  }
  messages().SetResponder(request,
                          [this, answer = std::move(answer), repairing = std::move(repairing)](const Value& params) {
                            // Tested at each request and not at registration, so one request can
                            // be answered while a repair is needed and refused once it is over.
                            return CheatsEnabled() || repairing() ? answer(params) : Refused();
                          });
}

}  // namespace curio::core
