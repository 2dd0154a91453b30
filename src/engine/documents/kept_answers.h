#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/value.h"
#include "engine/documents/collection_store.h"
#include "engine/documents/db_query.h"

namespace curio {

// The answers to finds by key in the pack's content, kept for the next time that one is asked. Content changes only as
// a whole, when it is registered or served, which forgets them all. A find by key is most of what the game asks, and
// a kept answer costs little more than a lookup in a hash table.
class KeptAnswers {
 public:
  // Null unless the answer to this query has been kept.
  const Value* Find(const DbQuery& query, ContentAccess access) const;
  // Keeps the answer if the query is a find by key in content that found something.
  void Keep(const DbQuery& query, ContentAccess access, const DbAnswer& answer);
  void Forget();

 private:
  // What a query is but for its key.
  struct Form {
    ContentAccess access;
    std::string collection;
    std::string key_field;
    std::string alias;
    std::string selected_path;
  };
  struct Answer {
    std::uint32_t form;  // in `forms_`
    Value value;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  // Null unless the query is a find by key that may be kept.
  static const Value* KeyOf(const DbQuery& query);
  static bool IsOf(const DbQuery& query, ContentAccess access, const Form& form);

  std::vector<Form> forms_;
  // By key first, since a key is asked in few forms, and forms are many.
  std::unordered_multimap<std::string, Answer, Hash, std::equal_to<>> answers_;
};

}  // namespace curio
