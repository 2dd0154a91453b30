#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/ports/tutorials.h"
#include "game/runtime/module.h"
#include "game/tutorials/engine/tutorial.h"

namespace curio::tutorials {

// The module "tutorial": the registry of the tutorials, which are written in lessons/. It starts before the quests and
// rewards are loaded, so that their replayed events reach it.
class TutorialEngine : public Module, public TutorialPort {
 public:
  using Module::Module;

  void Init() override;
  void Execute(const std::string& id, const std::string& part, const Value& param) override;

  // Abandons all tutorials until the next level: hides their overlays and gives back what they have hooked.
  void Skip();
  bool IsEnabled() const { return enabled_; }

  // Made at its first use.
  Tutorial& Get(std::string_view id);

 private:
  std::map<std::string, Tutorial, std::less<>> tutorials_;
  bool enabled_ = false;
};

}  // namespace curio::tutorials
