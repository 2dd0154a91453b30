#pragma once

#include <string>
#include <string_view>

#include "game/ui/access.h"

namespace curio::settings {

struct HelpCategory {
  std::string name;
  std::string link;  // empty for none
};

// What stands under a description's text, in a row of its own.
enum class HelpFooter { kNone, kLink, kLogin };

// Makes the objects of the help list from the layout's patterns. Each child of the list takes one row.
class HelpRows : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // `toggle` runs at a tap on the row or on its arrow.
  Object ListTipsCreateCategory(const Object& list, std::string_view name, bool open, const Action& toggle) const;
  // Answers how many rows the description takes.
  int ListTipsCreateDescription(const Object& list, std::string_view name, HelpFooter footer, Action open_link) const;
  Object CreateLinkButton(const Object& parent, std::string_view name, Action tap) const;
  // A button under the list; one that exists is left as it is.
  void ListTipCreateButton(std::string_view type, Action tap) const;

  // Turns the arrow of a category that has just opened or closed, and unfolds its description.
  void AnimateToggle(std::string_view name, bool open) const;
  // Moves a row into the place that it has since a category above it opened or closed.
  static void SlideIn(const Object& row, bool from_above);

 private:
  Object Part(std::string_view prefix, std::string_view name, std::string_view part = {}) const;
  void ShowLogin(const Object& description, double y) const;
};

}  // namespace curio::settings
