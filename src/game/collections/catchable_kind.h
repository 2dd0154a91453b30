#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ports/collections.h"

namespace curio::collections {

enum class Season { kHalloween, kChristmas, kSpring };

// What sets one season's catchable apart from the others: its module, the names of its objects, the quest that lets it
// show, its tool, what a catch tells, and the operations that it publishes.
struct CatchableKind {
  Season season;
  std::string_view module;
  std::string_view kind;  // of the objects' names
  std::string_view quest;
  std::string_view tool;
  std::string_view catch_event;
  std::string_view catch_message;
  std::string_view local_key;
  std::string_view hub;
  int first_variant;
  int last_variant;
  Operation<void(const CatchablePlacement&)> CollectionOperations::*create;
  Operation<std::optional<std::string>()> CollectionOperations::*cheat_group;
  Operation<std::optional<std::string>()> CollectionOperations::*get_last;
  Operation<void(const std::string&)> CollectionOperations::*set_last;
  Operation<void()> CollectionOperations::*tap;
  CatchableCheatState CollectionOperations::*cheat;
};

}  // namespace curio::collections
