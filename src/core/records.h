#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace curio {
class Documents;
}

namespace curio::core {

// A value from a save as a whole number within [least, most]: a number, or a text that spells one, is cut towards
// zero and held within them, and anything else stands for `least`. Empty when the value is that number already.
std::optional<int> MendedWhole(const Value& value, int least, int most);

// The core's plain way to the database. It reads the pack's collections whether or not the layer has registered them.
// Where a key is taken, the collection names its key field: "player/items:name".
class Records {
 public:
  explicit Records(Documents& documents) : documents_(documents) {}

  // The whole record, or nothing.
  Value Find(std::string_view collection, const Value& key) const;
  // Of a collection that has one record.
  Value Single(std::string_view collection) const;
  std::vector<Value> All(std::string_view collection) const;
  // The value of a logic setting.
  Value Setting(std::string_view key) const;

  // These write the given fields, and make the record if there is none.
  void Put(std::string_view collection, const Value& key, const Value& fields) const;
  void PutSingle(std::string_view collection, const Value& fields) const;
  void Remove(std::string_view collection, const Value& key) const;

 private:
  Documents& documents_;
};

}  // namespace curio::core
