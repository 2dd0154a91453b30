/*
 * Turns the shared lookup helpers into DbQuery objects and passes them all through Run, which asks
 * the engine's documents and hands on the result alone. A caller of Run therefore gets no separate
 * sign that a write failed.
 */
#include "game/database/query_family.h"

#include "engine/documents/documents.h"
#include "engine/engine.h"

namespace curio {

Value QueryFamily::Run(const DbQuery& query) const { return engine_.documents().Run(query).result; }

Value QueryFamily::Lookup(std::string_view collection, const Value& key, std::string_view path) const {
  return Run(DbQuery::Find(collection).Like(key).Select(path));
}

Value QueryFamily::Single(std::string_view collection, std::string_view path) const {
  return Run(DbQuery::Find(collection).Select(path));
}

std::vector<Value> QueryFamily::All(std::string_view collection) const { return Rows(DbQuery::FindAll(collection)); }

std::vector<Value> QueryFamily::Rows(const DbQuery& query) const { return Run(query).Items(); }

}  // namespace curio
