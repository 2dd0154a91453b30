#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/runtime/module.h"

namespace curio {

// "controller": starts the in-game notifications, and passes the game logic's notices to whoever subscribed.
class Controller : public Module {
 public:
  using NoticeHandler = Callback<void(const std::string& type, const Value& params)>;

  using Module::Module;

  // Drops all subscriptions.
  void Init() override;

  void Subscribe(const std::string& type, NoticeHandler handler);
  // Of a handler that was subscribed twice, one subscription stays.
  void Unsubscribe(const std::string& type, const NoticeHandler& handler);
  void Notify(const std::string& type, const Value& params = {});
  // The controller answers no requests.
  void Request(const std::string& /*type*/, const Value& /*params*/) {}

 private:
  std::map<std::string, std::vector<NoticeHandler>> handlers_;
};

}  // namespace curio
