#pragma once

#include <vector>

#include "core/concern.h"
#include "game/ports/item_records.h"

namespace curio::core {

// Making one item of others, and breaking an item down into essence. A record of "recipies" names its result `name`
// and its `ingredients`, a list of {name, count}; an item that can be broken down has a `disassemble_price`
// {currency, count}.
class Laboratory : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  // Empty for an unknown recipe.
  std::vector<ItemCount> Ingredients(std::string_view recipe) const;

 private:
  Value OnTryCraftItem(const Value& params);
  Value OnTryDisenchantItem(const Value& params);
};

}  // namespace curio::core
