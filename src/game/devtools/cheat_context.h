#pragma once

#include <optional>
#include <string>

namespace curio::devtools {

// What the cheat panel has seen opened, for the actions that complete it. Each is empty while nothing of its kind is
// open, and lives from its show to its hide or to the action that uses it up.
struct CheatContext {
  std::optional<std::string> running_scene;  // with its skin
  std::optional<std::string> zoom_zone;
  std::optional<std::string> quest;
  std::optional<std::string> daily_quest;
  std::optional<std::string> craft_item;
  std::optional<std::string> catchable_event;
};

}  // namespace curio::devtools
