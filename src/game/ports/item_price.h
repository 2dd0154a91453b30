#pragma once

#include <string>

namespace curio {

// A price, as the item that is paid ("coin", "diamond"...) and how many of it.
struct ItemPrice {
  std::string currency;
  int count = 0;

  bool operator==(const ItemPrice&) const = default;
};

}  // namespace curio
