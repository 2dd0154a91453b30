/*
 * Assembles descriptions of queries without running them. A factory fixes the kind, collection and
 * payload; the chained calls then fill in key field, criteria and result shape, each returning the
 * same object. Nested queries and shapes are held through shared pointers to constant objects, so
 * copies of a query share them.
 */
#include "engine/documents/db_query.h"

#include <algorithm>

namespace curio {

// Each entry fills just one of path, query and shape. Entries are appended in call order, and a
// repeated key is not merged.
DbShape& DbShape::Field(std::string_view key, std::string_view path) {
  entries_.push_back({std::string(key), std::string(path), nullptr, nullptr});
  return *this;
}

DbShape& DbShape::Field(std::string_view key, DbQuery nested) {
  entries_.push_back({std::string(key), {}, std::make_shared<const DbQuery>(std::move(nested)), nullptr});
  return *this;
}

DbShape& DbShape::Field(std::string_view key, DbShape nested) {
  entries_.push_back({std::string(key), {}, nullptr, std::make_shared<const DbShape>(std::move(nested))});
  return *this;
}

// Splits at the first colon: "items:name" gives "items", then skips 5 + 1 characters to reach
// "name". For plain "items" the minimum caps the start at 5, leaving an empty key field. The
// collection must be initialized before the key field, which uses its length; the members'
// declaration order ensures that.
DbQuery::DbQuery(Kind kind, std::string_view collection, Value payload)
    : kind_(kind),
      collection_(collection.substr(0, collection.find(':'))),
      key_field_(collection.substr(std::min(collection_.size() + 1, collection.size()))),
      payload_(std::move(payload)) {}

DbQuery DbQuery::Insert(std::string_view collection, Value record) {
  return {Kind::kInsert, collection, std::move(record)};
}

DbQuery DbQuery::Update(std::string_view collection, Value fields) {
  return {Kind::kUpdate, collection, std::move(fields)};
}

DbQuery DbQuery::UpdateAll(std::string_view collection, Value fields) {
  return {Kind::kUpdateAll, collection, std::move(fields)};
}

DbQuery DbQuery::CreateIfNotExists(std::string_view collection, Value items) {
  return {Kind::kCreateIfNotExists, collection, std::move(items)};
}

// Replaces a key field already given after the colon.
DbQuery& DbQuery::Index(std::string_view field) {
  key_field_ = field;
  return *this;
}

DbQuery& DbQuery::As(std::string_view alias) {
  alias_ = alias;
  return *this;
}

DbQuery& DbQuery::Like(Value key) {
  criteria_.form = Criteria::Form::kLike;
  criteria_.operand = std::move(key);
  return *this;
}

// Replaces the whole criteria, as the other overload and the range do, so criteria do not combine:
// the last call counts.
DbQuery& DbQuery::ExistsIn(Value keys) {
  criteria_ = {Criteria::Form::kExistsIn, std::move(keys), {}, nullptr};
  return *this;
}

DbQuery& DbQuery::ExistsIn(DbQuery keys) {
  criteria_ = {Criteria::Form::kExistsIn, {}, {}, std::make_shared<const DbQuery>(std::move(keys))};
  return *this;
}

// A bound that is nothing is stored as given.
DbQuery& DbQuery::Between(Value min, Value max) {
  criteria_ = {Criteria::Form::kRange, std::move(min), std::move(max), nullptr};
  return *this;
}

DbQuery& DbQuery::Select(std::string_view path) {
  selected_path_ = path;
  return *this;
}

// Each name serves as both key and path, so "stages" is answered under "stages". Repeated calls
// add to the same shape.
DbQuery& DbQuery::Fields(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) shape_.Field(name, name);
  return *this;
}

DbQuery& DbQuery::Field(std::string_view key, std::string_view path) {
  shape_.Field(key, path);
  return *this;
}

DbQuery& DbQuery::Field(std::string_view key, DbQuery nested) {
  shape_.Field(key, std::move(nested));
  return *this;
}

DbQuery& DbQuery::Field(std::string_view key, DbShape nested) {
  shape_.Field(key, std::move(nested));
  return *this;
}

}  // namespace curio
