#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ui/access.h"

namespace curio {

// Display strings name items, places and characters between two marks: "Bring #item_key# to #rm_castlegate#". This
// puts their display names there, bold and in the colour of the text's type: "item", "quest", "task", "character",
// "event", "ach" or "ach_dialog". Any other type gives the plain names.
class Markup : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // For the type "mail", `id` is the text itself. A text with an odd number of marks comes back as it is.
  std::string GetColoredString(std::string_view id, std::string_view type = "item",
                               const std::optional<std::string>& argument = {}) const;
  std::string GetColoredWord(std::string_view word, std::string_view type = "item") const;

 private:
  std::string LookUp(std::string_view id, const std::optional<std::string>& argument) const;
};

}  // namespace curio
