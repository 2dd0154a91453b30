#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "engine/documents/collection_store.h"
#include "engine/documents/db_query.h"

namespace curio {

// The answers to finds by key in the pack's content, kept for the next time that one is asked. Content changes only as
// a whole, when it is registered or served, which forgets them all. A find by key is most of what the game asks, and
// a kept answer costs little more than a lookup in a hash table.
//
// The table is laid out for the processor's caches: its slots are small and packed, and the keys' texts and the
// answers lie in arrays of their own, so that a find touches a few lines of memory whatever else the machine runs.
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
  // One kept answer, or a free slot when `answer` is 0.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t answer = 0;     // its place in `answers_`, plus 1
    std::uint32_t key_start = 0;  // in `keys_`
    std::uint16_t key_size = 0;
    std::uint16_t form = 0;  // in `forms_`
  };

  // Null unless the query is a find by key that may be kept.
  static const Value* KeyOf(const DbQuery& query);
  static bool IsOf(const DbQuery& query, ContentAccess access, const Form& form);
  static std::uint32_t HashOf(std::string_view key);

  void Place(const Slot& slot);
  void Grow();

  std::vector<Form> forms_;
  // Open addressing with linear probing; the size is a power of two, and at most three quarters are taken.
  std::vector<Slot> slots_;
  std::string keys_;
  std::vector<Value> answers_;
};

}  // namespace curio
