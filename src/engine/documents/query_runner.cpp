/*
 * Checks a query as a whole, nested queries included, before any of it runs, then reads or writes.
 * Both ways use Match to turn the criteria into positions through the collection's index on the
 * key field. A read turns each matched position into a result, and passes its record down as a
 * Scope to the queries nested in its shape, whose paths and criteria can then refer to the records
 * around them. Nested queries come back through Read, so the same steps serve at every depth.
 */
#include "engine/documents/query_runner.h"

#include <algorithm>

#include "engine/documents/path.h"

namespace curio {
namespace {

using Kind = DbQuery::Kind;
using Form = DbQuery::Criteria::Form;

DbAnswer Answer(Value result) { return {1, std::move(result)}; }

bool IsRead(const DbQuery& query) { return query.kind() == Kind::kFind || query.kind() == Kind::kFindAll; }

bool IsWellFormed(const DbQuery& query, bool nested);

bool IsWellFormed(const DbShape& shape) {
  return std::ranges::all_of(shape.entries(), [](const DbShape::Entry& entry) {
    // An entry with neither a query nor a shape is a plain path, which needs no check.
    return entry.query ? IsWellFormed(*entry.query, true) : !entry.shape || IsWellFormed(*entry.shape);
  });
}

bool IsWellFormed(const DbQuery::Criteria& criteria, bool nested) {
  if (criteria.form == Form::kLike) return !criteria.operand.IsNothing();
  // One open bound is allowed, but a range open at both ends is refused.
  if (criteria.form == Form::kRange) return !criteria.operand.IsNothing() || !criteria.max.IsNothing();
  if (criteria.form != Form::kExistsIn) return true;
  if (criteria.query) return criteria.query->kind() == Kind::kFindAll && IsWellFormed(*criteria.query, true);
  // Text is accepted only in a nested query, where it can be a path to a list in a record around
  // it; at the top there is no record to look in.
  return criteria.operand.IsList() || (nested && criteria.operand.IsText());
}

bool HasWellFormedPayload(const DbQuery& query) {
  const Value& payload = query.payload();
  switch (query.kind()) {
    case Kind::kInsert:
    case Kind::kUpdate:
    case Kind::kUpdateAll:
      return payload.IsRecord();
    case Kind::kCreateIfNotExists:
      return payload.IsNothing() || (payload.IsList() && std::ranges::all_of(payload.Items(), &Value::IsRecord));
    default:
      // A query without a collection name reads the list in its payload instead.
      return !query.collection().empty() || payload.IsList();
  }
}

bool IsWellFormed(const DbQuery& query, bool nested) {
  // Nested queries may only read, so running a read never changes a collection halfway through.
  if (nested && !IsRead(query)) return false;
  const bool has_shape = !query.shape().entries().empty();
  // A selected path and a shape both decide what the result is, so a query may have one of them at
  // most.
  if (has_shape && (!query.selected_path().empty() || !IsWellFormed(query.shape()))) return false;
  return HasWellFormedPayload(query) && IsWellFormed(query.criteria(), nested);
}

}  // namespace

// The record that a query is looking at, within those of the queries around it.
struct QueryRunner::Scope {
  // A scope refers to its record and to the scope around it without owning them, so it must not
  // outlive the read that made it.
  const Value& record;
  std::string_view name;
  const Scope* outer;

  // Null unless the path begins with the name of this scope or of one around it.
  const Value* FollowNamed(std::string_view path) const {
    const std::string_view first = FirstComponent(path);
    // A name without a dot is left to be read as a field, even if a scope has that name.
    if (first.size() == path.size()) return nullptr;
    // The search goes from the inside outwards, so an inner name hides the same name further out.
    for (const Scope* scope = this; scope; scope = scope->outer) {
      if (scope->name == first) return &ValueAtPath(scope->record, path.substr(first.size() + 1));
    }
    return nullptr;
  }

  const Value& Follow(std::string_view path) const {
    const Value* named = FollowNamed(path);
    return named ? *named : ValueAtPath(record, path);
  }

  // What a nested query's criterion stands for: the value it leads to if it is a path, otherwise itself.
  const Value& Resolve(const Value& operand) const {
    const std::string_view path = operand.TextView();
    if (const Value* named = FollowNamed(path)) return *named;
    // If the record has a field "food", the operand "food.id" stands for the value at that path,
    // even when the path leads nowhere; if it has none, the operand stands for the text "food.id"
    // itself.
    return record.Has(FirstComponent(path)) ? ValueAtPath(record, path) : operand;
  }
};

DbAnswer QueryRunner::Run(const DbQuery& query) {
  if (!IsWellFormed(query, false)) return {};
  return IsRead(query) ? Read(query, nullptr) : Write(query);
}

DbAnswer QueryRunner::Read(const DbQuery& query, const Scope* outer) {
  if (query.collection().empty()) {
    Collection literal(query.payload().Items());
    return Answer(ReadFrom(literal, query, outer));
  }
  Collection* collection = store_.ForReading(query.collection(), access_);
  return collection ? Answer(ReadFrom(*collection, query, outer)) : DbAnswer();
}

DbAnswer QueryRunner::Write(const DbQuery& query) {
  const std::string_view name = query.collection();
  const Kind kind = query.kind();
  if (!CollectionStore::IsWritable(name)) return {};
  if (kind == Kind::kCreateIfNotExists) {
    // The payload, nothing or a list of records, goes along for the store to use as it makes the
    // collection.
    store_.ForWriting(name, query.payload());
    return Answer(1);
  }
  if (kind == Kind::kInsert) {
    store_.ForWriting(name).Insert(query.payload());
    return Answer(1);
  }

  Collection& collection = *store_.ForReading(name, access_);
  Positions scratch;
  const auto matches = Match(collection, query, nullptr, scratch);
  // A copy, since the write may drop the index that the matches point into.
  Positions targets(matches.begin(), matches.end());
  // These two kinds touch one record at most: the first in the order that Match gives.
  if ((kind == Kind::kUpdate || kind == Kind::kDelete) && targets.size() > 1) targets.resize(1);
  if (kind == Kind::kUpdate || kind == Kind::kUpdateAll) {
    collection.Update(targets, query.payload());
  } else {
    collection.Remove(targets);
  }
  // The count of records touched; Documents::Upsert inserts when it is 0.
  return Answer(targets.size());
}

Value QueryRunner::ReadFrom(Collection& collection, const DbQuery& query, const Scope* outer) {
  const std::string_view name = query.alias().empty() ? query.collection() : query.alias();
  const auto result_at = [&](std::size_t position) {
    // The collection goes by its alias if the query gives one, so nested paths must then begin
    // with the alias and not with the collection's name.
    return ResultOf(query, Scope{collection.records()[position], name, outer});
  };
  Positions scratch;
  const auto matches = Match(collection, query, outer, scratch);
  if (query.kind() == Kind::kFind) return matches.empty() ? Value() : result_at(matches.front());

  std::vector<Value> results;
  results.reserve(matches.size());
  for (const std::size_t position : matches) {
    // A record whose selected path leads nowhere is left out, so the list can be shorter than the
    // matches. A find for one record does not look further in that case: it answers nothing.
    if (Value result = result_at(position); !result.IsNothing()) results.push_back(std::move(result));
  }
  return results;
}

std::span<const std::size_t> QueryRunner::Match(Collection& collection, const DbQuery& query, const Scope* outer,
                                                Positions& scratch) {
  const DbQuery::Criteria& criteria = query.criteria();
  const KeyIndex& index = collection.IndexOn(query.key_field());
  switch (criteria.form) {
    case Form::kLike:
      // This span points into the index and leaves `scratch` empty, so it must be used before the
      // collection changes. The other forms fill `scratch`, which the caller therefore has to keep
      // alive as long as the span.
      return index.Equal(outer ? outer->Resolve(criteria.operand) : criteria.operand);
    case Form::kExistsIn:
      scratch = index.AnyOf(ListedKeys(criteria, outer).Items());
      break;
    case Form::kRange:
      scratch = index.Between(criteria.operand, criteria.max);
      break;
    case Form::kEvery:
      scratch = index.All();
      break;
  }
  return scratch;
}

Value QueryRunner::ListedKeys(const DbQuery::Criteria& criteria, const Scope* outer) {
  // Without an inner query the operand is the list of keys, or in a nested query a path to it.
  if (!criteria.query) return outer ? outer->Resolve(criteria.operand) : criteria.operand;

  const DbQuery& keys = *criteria.query;
  // The name of the inner query's collection is first tried as a path from the record around it.
  // If that record has a list under "parts", an inner query on "parts" goes through that list, and
  // the store is asked only when there is no such list.
  if (outer && outer->Follow(keys.collection()).IsList()) {
    Collection inner(outer->Follow(keys.collection()).Items());
    return ReadFrom(inner, keys, outer);
  }
  return Read(keys, outer).result;
}

Value QueryRunner::ResultOf(const DbQuery& query, const Scope& scope) {
  if (!query.selected_path().empty()) return scope.Follow(query.selected_path());
  return query.shape().entries().empty() ? scope.record : Shaped(query.shape(), scope);
}

Value QueryRunner::Shaped(const DbShape& shape, const Scope& scope) {
  Record result;
  for (const DbShape::Entry& entry : shape.entries()) {
    if (entry.query) {
      // The nested query sees this record as the scope around it. If its read fails, the entry is
      // set to the result of an empty answer and the rest of the shape is still filled.
      result.Set(entry.key, Read(*entry.query, &scope).result);
    } else if (entry.shape) {
      // An inner shape only groups entries, so it works on the same record and opens no scope.
      result.Set(entry.key, Shaped(*entry.shape, scope));
    } else {
      result.Set(entry.key, scope.Follow(entry.path));
    }
  }
  return result;
}

}  // namespace curio
