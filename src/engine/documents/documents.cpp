/*
 * Puts a table of kept answers in front of a query runner that is built anew for each question
 * over the one collection store. The table is asked first and offered the answer afterwards. It is
 * emptied when content is registered or served, because what it holds came from the content as it
 * stood before.
 */
#include "engine/documents/documents.h"

#include "engine/documents/collection_store.h"
#include "engine/documents/kept_answers.h"
#include "engine/documents/query_runner.h"

#include <utility>

namespace curio {

Documents::Documents(ContentSource& source)
    : store_(std::make_unique<CollectionStore>(source)), kept_(std::make_unique<KeptAnswers>()) {}

Documents::~Documents() = default;

DbAnswer Documents::Run(const DbQuery& query) { return Answer(query, ContentAccess::kRegistered); }

DbAnswer Documents::RunPrivileged(const DbQuery& query) { return Answer(query, ContentAccess::kAll); }

DbAnswer Documents::Answer(const DbQuery& query, ContentAccess access) {
  if (const Value* kept = kept_->Find(query, access)) return {1, *kept};
  DbAnswer answer = QueryRunner(*store_, access).Run(query);
  kept_->Keep(query, access, answer);
  return answer;
}

DbAnswer Documents::Upsert(std::string_view collection, const Value& key, const Value& fields) {
  DbQuery update = DbQuery::UpdateAll(collection, fields);
  if (update.key_field().empty()) return {};
  DbAnswer answer = Run(update.Like(key));
  // An update that matches no record answers 0, and that alone leads to the insert; a failed
  // update is handed back as it is.
  if (!answer.ok() || answer.result.Int() > 0) return answer;
  // The fields are copied so that the key can be added without touching the caller's value.
  return Run(DbQuery::Insert(collection, Value(fields).Set(update.key_field(), key)));
}

void Documents::RegisterReadonly(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) store_->Register(path);
  kept_->Forget();
}

void Documents::ServeContent(std::string_view name, std::vector<Value> records) {
  store_->Serve(name, std::move(records));
  kept_->Forget();
}

Value Documents::Snapshot() const { return store_->Snapshot(); }

// Kept answers may stay, since none of them comes from a writable collection.
void Documents::Restore(const Value& snapshot) { store_->Restore(snapshot); }

}  // namespace curio
