#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace curio {

class DbQuery;

// The field in which every stored record carries its position in its collection, counted from 0.
inline constexpr std::string_view kItemNumberField = "__item_no__";

// The shape of a result record: for each key a path, a nested query or a further shape.
class DbShape {
 public:
  struct Entry {
    std::string key;
    std::string path;
    std::shared_ptr<const DbQuery> query;
    std::shared_ptr<const DbShape> shape;
  };

  DbShape& Field(std::string_view key, std::string_view path);
  DbShape& Field(std::string_view key, DbQuery nested);
  DbShape& Field(std::string_view key, DbShape nested);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// A question to, or a change of, the document database:
//
//   DbQuery::Find("items:name").Like(name).Select("price")
//   DbQuery::UpdateAll("player/ho:name", changed_fields).Like(scene)
//   DbQuery::FindAll("achievements:name")
//       .Fields({"name", "stages"})
//       .Field("progress", DbQuery::Find("player/achievements:name").Like("achievements.name").Select("count"))
//
// A collection is written "[namespace/]name[:key field]". Criteria test the key field (any of its elements, when it
// holds a list), or the item number when there is none, and matches come in ascending order of that key.
//
// A path is field names and list positions (from 0) joined by dots. It may begin with the query's alias or, when it has
// none, with its collection. In a nested query, a criterion that reads as such a path into the enclosing record stands
// for the value found there.
class DbQuery {
 public:
  enum class Kind { kFind, kFindAll, kInsert, kUpdate, kUpdateAll, kDelete, kDeleteAll, kCreateIfNotExists };

  struct Criteria {
    enum class Form { kEvery, kLike, kExistsIn, kRange };

    Form form = Form::kEvery;
    Value operand;  // The value to equal, the list or path to look in, or the lower bound.
    Value max;
    std::shared_ptr<const DbQuery> query;  // Yields the list to look in.
  };

  // Answers the first match, or nothing.
  static DbQuery Find(std::string_view collection) { return {Kind::kFind, collection}; }
  // Answers the list of all matches.
  static DbQuery FindAll(std::string_view collection) { return {Kind::kFindAll, collection}; }
  // Searches a literal list. With `Index("")` each element is its own key.
  static DbQuery FindAllAmong(Value list) { return {Kind::kFindAll, "", std::move(list)}; }
  // Answers 1.
  static DbQuery Insert(std::string_view collection, Value record);
  // These replace the given fields whole, in the first match or in all, and answer the number of records written.
  static DbQuery Update(std::string_view collection, Value fields);
  static DbQuery UpdateAll(std::string_view collection, Value fields);
  // These answer the number of records removed.
  static DbQuery Delete(std::string_view collection) { return {Kind::kDelete, collection}; }
  static DbQuery DeleteAll(std::string_view collection) { return {Kind::kDeleteAll, collection}; }
  // `items` is the list of records to start with. Key fields need no declaring: any field is indexed at its first use.
  static DbQuery CreateIfNotExists(std::string_view collection, Value items = {});

  // Names the key field apart from the collection.
  DbQuery& Index(std::string_view field);
  DbQuery& As(std::string_view alias);

  DbQuery& Like(Value key);
  // Takes a list of keys or, in a nested query, the path of such a list.
  DbQuery& ExistsIn(Value keys);
  // Takes a `FindAll` that selects one path. Its collection may be the path of a list in the enclosing record.
  DbQuery& ExistsIn(DbQuery keys);
  // Both bounds are included; either may be nothing.
  DbQuery& Between(Value min, Value max);

  // Without any of the following, a match is answered whole.
  // Answers the bare value at a path.
  DbQuery& Select(std::string_view path);
  // Answers a record, of which each call adds keys. A key whose value is not found is left out.
  DbQuery& Fields(std::initializer_list<std::string_view> names);
  DbQuery& Field(std::string_view key, std::string_view path);
  DbQuery& Field(std::string_view key, DbQuery nested);
  DbQuery& Field(std::string_view key, DbShape nested);

  Kind kind() const { return kind_; }
  // Without the key field; empty for a literal list.
  std::string_view collection() const { return collection_; }
  std::string_view key_field() const { return key_field_; }
  std::string_view alias() const { return alias_; }
  const Criteria& criteria() const { return criteria_; }
  std::string_view selected_path() const { return selected_path_; }
  const DbShape& shape() const { return shape_; }
  // The literal list, the record to insert, the fields to write or the first items, by kind.
  const Value& payload() const { return payload_; }

 private:
  DbQuery(Kind kind, std::string_view collection, Value payload = {});

  Kind kind_;
  std::string collection_;
  std::string key_field_;
  std::string alias_;
  Criteria criteria_;
  std::string selected_path_;
  DbShape shape_;
  Value payload_;
};

struct DbAnswer {
  int status = 0;  // 1 when the query ran. One that failed has no result and has changed nothing.
  Value result;

  bool ok() const { return status == 1; }
};

}  // namespace curio
