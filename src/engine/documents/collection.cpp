/*
 * Holds records whose item number always equals their position, and builds an index per field on
 * first request. Each write must keep both in step: inserting extends the indexes, updating drops
 * the affected ones, and removing drops all and renumbers.
 */
#include "engine/documents/collection.h"

#include "engine/documents/db_query.h"
#include "engine/documents/path.h"

namespace curio {

Collection::Collection(std::vector<Value> records) : records_(std::move(records)) { Renumber(); }

const KeyIndex& Collection::IndexOn(std::string_view field) {
  if (const auto found = indexes_.find(field); found != indexes_.end()) return found->second;
  return indexes_.try_emplace(std::string(field), field, records_).first->second;
}

void Collection::Insert(Value record) {
  const std::size_t position = records_.size();
  record.Set(kItemNumberField, position);
  for (auto& [field, index] : indexes_) index.Add(record, position);
  records_.push_back(std::move(record));
}

void Collection::Update(const Positions& positions, const Value& fields) {
  for (const auto& [name, value] : fields.Fields()) {
    // The item number belongs to the collection, so callers cannot overwrite it.
    if (name == kItemNumberField) continue;
    bool changed = false;
    for (const std::size_t position : positions) {
      // Compares before the write below; equal values leave the indexes usable.
      changed = changed || records_[position][name] != value;
      records_[position].Set(name, value);
    }
    if (!changed) continue;
    // An index on "stages.count" depends on the whole field "stages", so the first component
    // decides.
    std::erase_if(indexes_, [&name = name](const auto& index) { return FirstComponent(index.first) == name; });
  }
}

void Collection::Remove(const Positions& positions) {
  if (positions.empty()) return;
  // Blanking first keeps the remaining positions valid until every record is marked.
  for (const std::size_t position : positions) records_[position] = {};
  std::erase(records_, Value());
  indexes_.clear();
  Renumber();
}

void Collection::Renumber() {
  for (std::size_t position = 0; position < records_.size(); ++position) {
    if (records_[position].IsRecord()) records_[position].Set(kItemNumberField, position);
  }
}

}  // namespace curio
