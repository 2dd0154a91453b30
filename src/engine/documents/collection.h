#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "engine/documents/key_index.h"

namespace curio {

// Records in order, each carrying its item number, with an index for every key field that has been asked for.
class Collection {
 public:
  explicit Collection(std::vector<Value> records = {});

  const std::vector<Value>& records() const { return records_; }
  // Valid until the next write.
  const KeyIndex& IndexOn(std::string_view field);

  void Insert(Value record);
  void Update(const Positions& positions, const Value& fields);
  void Remove(const Positions& positions);

 private:
  void Renumber();

  std::vector<Value> records_;
  std::map<std::string, KeyIndex, std::less<>> indexes_;
};

}  // namespace curio
