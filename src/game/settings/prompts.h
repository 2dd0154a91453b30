#pragma once

#include <string>

#include "game/ports/boxes.h"
#include "game/runtime/component.h"

namespace curio::settings {

// The message boxes that these dialogs open over themselves.
class Prompts : public Component {
 public:
  using Component::Component;

  void Show(BoxKind kind, const std::string& subtype, const CommonDialogParams& params) const;
  // A question that either answer closes, before `yes` or `no` runs.
  void Ask(BoxKind kind, const std::string& subtype, Action yes, Action no = {}, CommonDialogParams params = {}) const;
  // An information box with free texts. `acknowledged` takes the place of closing it.
  void Tell(std::string header, std::string description, Action acknowledged = {}) const;
};

}  // namespace curio::settings
