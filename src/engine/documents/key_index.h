#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/value.h"

namespace curio {

// Places of records in their collection.
using Positions = std::vector<std::size_t>;

// Finds the records of a collection by one key field. A record whose field holds a list is found by each element.
// Every answer names a record once, by ascending key (numbers before texts) and then by position.
class KeyIndex {
 public:
  // With an empty field, a record's key is its item number, and any other element is its own key.
  KeyIndex(std::string_view field, const std::vector<Value>& records);

  // Positions must be added in ascending order.
  void Add(const Value& record, std::size_t position);

  const Positions& Equal(const Value& key) const;
  Positions AnyOf(std::vector<Value> keys) const;
  // A bound that is nothing is open.
  Positions Between(const Value& min, const Value& max) const;
  // Records that lack the key come last.
  Positions All() const;

 private:
  struct KeyHash {
    std::size_t operator()(const Value& key) const;
  };

  void AddKey(const Value& key, std::size_t position);
  const std::vector<Value>& SortedKeys() const;
  Positions Gather(std::vector<Value>::const_iterator first, std::vector<Value>::const_iterator last) const;

  std::string field_;
  std::unordered_map<Value, Positions, KeyHash> positions_by_key_;
  Positions keyless_;
  std::size_t record_count_ = 0;
  mutable std::vector<Value> sorted_keys_;  // Brought up to date by the first ordered read after a new key.
};

}  // namespace curio
