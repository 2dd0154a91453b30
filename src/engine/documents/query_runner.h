#pragma once

#include <span>
#include <string_view>

#include "engine/documents/collection_store.h"
#include "engine/documents/db_query.h"

namespace curio {

// Gives a query its meaning.
class QueryRunner {
 public:
  QueryRunner(CollectionStore& store, ContentAccess access) : store_(store), access_(access) {}

  DbAnswer Run(const DbQuery& query);

 private:
  struct Scope;

  DbAnswer Read(const DbQuery& query, const Scope* outer);
  DbAnswer Write(const DbQuery& query);
  Value ReadFrom(Collection& collection, const DbQuery& query, const Scope* outer);
  // The answer points into the index or into `scratch`, so that a lookup by key allocates nothing.
  std::span<const std::size_t> Match(Collection& collection, const DbQuery& query, const Scope* outer,
                                     Positions& scratch);
  Value ListedKeys(const DbQuery::Criteria& criteria, const Scope* outer);
  Value ResultOf(const DbQuery& query, const Scope& scope);
  Value Shaped(const DbShape& shape, const Scope& scope);

  CollectionStore& store_;
  ContentAccess access_;
};

}  // namespace curio
