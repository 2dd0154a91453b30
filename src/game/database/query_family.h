#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace curio {

class DbQuery;
class Engine;

// What the families of named queries share. They keep nothing: every call reads the database afresh, and a query that
// fails reads as one that found nothing. A record whose fields are its reader's business is answered as a Value.
class QueryFamily {
 public:
  explicit QueryFamily(Engine& engine) : engine_(engine) {}

 protected:
  Engine& engine() const { return engine_; }

  Value Run(const DbQuery& query) const;
  // The value at `path` in the record with that key; the whole record without a path.
  Value Lookup(std::string_view collection, const Value& key, std::string_view path = {}) const;
  // Likewise, in a collection of one record.
  Value Single(std::string_view collection, std::string_view path = {}) const;
  std::vector<Value> All(std::string_view collection) const;
  std::vector<Value> Rows(const DbQuery& query) const;

  // Converts a record that may be missing.
  template <class Parse>
  static auto IfFound(const Value& record, Parse parse) -> std::optional<decltype(parse(record))> {
    if (record.IsNothing()) return std::nullopt;
    return parse(record);
  }

  template <class Parse>
  static auto Each(const std::vector<Value>& records, Parse parse) {
    std::vector<decltype(parse(records.front()))> parsed;
    parsed.reserve(records.size());
    for (const Value& record : records) parsed.push_back(parse(record));
    return parsed;
  }

 private:
  Engine& engine_;
};

}  // namespace curio
