#pragma once

#include <string>
#include <string_view>

#include "game/ui/access.h"

namespace curio::hud {

// The player's avatar and name on a panel, in the objects of the layout template "hud_portrait".
class Portrait : public UiComponent {
 public:
  // `id` is the template's, such as "int_panel_top_lft".
  Portrait(Context& context, std::string id) : UiComponent(context), id_(std::move(id)) {}

  // An avatar of unknown picture kind changes nothing.
  void SetPlayerAvatar(std::string_view avatar) const;
  void SetPlayerName(std::string_view name) const;

 private:
  std::string id_;
};

}  // namespace curio::hud
