/*
 * Wraps the document database in short calls by collection and key, and mends numbers read from a
 * save. The reads run as privileged queries, the writes do not.
 */
#include "core/records.h"

#include <algorithm>
#include <cmath>

#include "engine/documents/documents.h"

namespace curio::core {

std::optional<int> MendedWhole(const Value& value, int least, int most) {
  // A text that spells a number reads as that number, as everywhere else.
  const std::optional<double> number = value.IsText() || value.IsNumber() ? value.AsNumber() : std::nullopt;
  // Only NaN differs from itself, and it becomes `least`. Clamping comes before the cast, because
  // casting a double that int cannot hold is undefined. Within [0, 10], 7.9 gives 7, 12.5 gives 10
  // and -3 gives 0.
  const int whole = number && *number == *number
                        ? static_cast<int>(std::clamp(std::trunc(*number), double(least), double(most)))
                        : least;
  // The text "5" is not a number, so it still yields 5 and can be replaced by a real one.
  if (value.IsNumber() && *number == whole) return std::nullopt;
  return whole;
}

Value Records::Find(std::string_view collection, const Value& key) const {
  return documents_.RunPrivileged(DbQuery::Find(collection).Like(key)).result;
}

Value Records::Single(std::string_view collection) const {
  return documents_.RunPrivileged(DbQuery::Find(collection)).result;
}

std::vector<Value> Records::All(std::string_view collection) const {
  return documents_.RunPrivileged(DbQuery::FindAll(collection)).result.Items();
}

Value Records::Setting(std::string_view key) const { return Find("logic_settings:type", key)["value"]; }

void Records::Put(std::string_view collection, const Value& key, const Value& fields) const {
  documents_.Upsert(collection, key, fields);
}

void Records::PutSingle(std::string_view collection, const Value& fields) const {
  if (documents_.Run(DbQuery::Update(collection, fields)).result.Int() == 0)
    documents_.Run(DbQuery::Insert(collection, fields));
}

void Records::Remove(std::string_view collection, const Value& key) const {
  documents_.Run(DbQuery::DeleteAll(collection).Like(key));
}

}  // namespace curio::core
