#pragma once

#include <string>

#include "game/runtime/component.h"

namespace curio {

// A component that is loaded by path and then known by its registered name. It is made once and lasts for the run,
// while its layout is built anew in each level that loads it.
class Module : public Component {
 public:
  using Component::Component;
  ~Module() override = default;

  // Runs once, when the module is first loaded.
  virtual void InitModule() {}
  // Run by whoever loads the module, as a rule once a level: it starts from the state that the last level left.
  virtual void Init() {}

  // Known from InitModule on, not yet in the constructor.
  const std::string& name() const { return name_; }

 private:
  friend class Modules;

  std::string name_;
};

}  // namespace curio
