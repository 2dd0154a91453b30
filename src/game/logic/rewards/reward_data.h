#pragma once

#include <optional>
#include <string>

#include "base/value.h"

namespace curio {

// One reward, as its drop, its flight and the tutorials see it.
struct RewardData {
  std::optional<int> id;  // the reward of an automatic slot has none, and no type
  std::string name;       // the item
  int count = 1;
  std::string res;
  std::string type;  // the item's

  // "spr_<name>_<id>", with "A" for no id.
  std::string SpriteName() const;

  // As the parameter of "logic:reward_drop".
  Value ToValue() const;
  static RewardData FromValue(const Value& value);
};

}  // namespace curio
