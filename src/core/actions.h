#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/concern.h"

namespace curio::core {

// What the pack's data can make happen, written {"action": "give_item", "name": "wand"}. Each concern defines its own
// actions in Connect.
class Actions : public Concern {
 public:
  using Concern::Concern;
  using Handler = Callback<void(const Value& action)>;

  void Define(std::string name, Handler handler);
  // Runs a list of actions in order. One that nobody has defined is a miss.
  void Run(const Value& actions) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace curio::core
