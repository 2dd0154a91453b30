/*
 * Keeps a list of handlers for each notice type and calls them in the order of subscription.
 */
#include "game/runtime/controller.h"

#include <algorithm>
#include <utility>

#include "game/runtime/modules.h"

namespace curio {

void Controller::Init() {
  // The module outlives a level, so handlers from the last one would otherwise still be called.
  handlers_.clear();
  modules().LoadAndInit("assets/content/scripts/controllers/mod_notificationgamecontroller",
                        "notificationgamecontroller");
}

void Controller::Subscribe(const std::string& type, NoticeHandler handler) {
  handlers_[type].push_back(std::move(handler));
}

void Controller::Unsubscribe(const std::string& type, const NoticeHandler& handler) {
  std::vector<NoticeHandler>& handlers = handlers_[type];
  const auto found = std::ranges::find(handlers, handler);
  if (found != handlers.end()) handlers.erase(found);
}

void Controller::Notify(const std::string& type, const Value& params) {
  if (type == "View_MenuStarted" || type == "View_GameStarted") return;
  // Because of the copy, a handler that is removed during this walk before its turn still gets
  // this notice.
  const std::vector<NoticeHandler> handlers = handlers_[type];  // a copy: they may unsubscribe
  for (const NoticeHandler& handler : handlers) handler(type, params);
}

}  // namespace curio
