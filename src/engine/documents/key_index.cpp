/*
 * Maps each key value to the ascending positions of the records that have it, and sets aside the
 * positions of records without a usable key. Exact lookups go straight to the map. Ordered reads
 * go through a sorted copy of the keys, rebuilt when it has fallen behind, and Gather then joins
 * the positions of a run of keys into one list without repeats.
 */
#include "engine/documents/key_index.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/documents/path.h"

namespace curio {
namespace {

bool CanBeKey(const Value& value) { return value.IsText() || value.IsNumber() || value.IsFlag(); }

bool KeyLess(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return a.kind() < b.kind();
  if (a.IsText()) return a.TextView() < b.TextView();
  return a.IsFlag() ? a.Flag() < b.Flag() : a.Number() < b.Number();
}

}  // namespace

std::size_t KeyIndex::KeyHash::operator()(const Value& key) const {
  return key.IsText() ? std::hash<std::string_view>()(key.TextView()) : std::hash<double>()(key.Number());
}

KeyIndex::KeyIndex(std::string_view field, const std::vector<Value>& records) : field_(field) {
  positions_by_key_.reserve(records.size());
  for (std::size_t position = 0; position < records.size(); ++position) Add(records[position], position);
}

void KeyIndex::Add(const Value& record, std::size_t position) {
  ++record_count_;
  // An empty path leads to the element itself, so records need this case of their own to be found
  // by item number.
  const Value& key = field_.empty() && record.IsRecord() ? record[kItemNumberField] : ValueAtPath(record, field_);
  if (CanBeKey(key)) return AddKey(key, position);

  const std::vector<Value>& elements = key.Items();
  // This also takes in an empty list, for which none_of is true.
  if (std::ranges::none_of(elements, CanBeKey)) keyless_.push_back(position);
  for (const Value& element : elements) {
    if (CanBeKey(element)) AddKey(element, position);
  }
}

void KeyIndex::AddKey(const Value& key, std::size_t position) {
  Positions& positions = positions_by_key_[key];
  // A list that names a key twice, as ["a", "a"], would add its position twice in a row; looking
  // at the last one is enough because positions come in ascending order.
  if (positions.empty() || positions.back() != position) positions.push_back(position);
}

const Positions& KeyIndex::Equal(const Value& key) const {
  static const Positions kNone;
  const auto found = positions_by_key_.find(key);
  return found == positions_by_key_.end() ? kNone : found->second;
}

Positions KeyIndex::AnyOf(std::vector<Value> keys) const {
  std::ranges::sort(keys, KeyLess);
  return Gather(keys.begin(), keys.end());
}

Positions KeyIndex::Between(const Value& min, const Value& max) const {
  const std::vector<Value>& keys = SortedKeys();
  const auto first = min.IsNothing() ? keys.begin() : std::lower_bound(keys.begin(), keys.end(), min, KeyLess);
  // The search starts at `first`, so bounds in the wrong order give an empty range: with keys 1,
  // 5, 9, a min of 5 and a max of 2, both ends stand at 5.
  const auto last = max.IsNothing() ? keys.end() : std::upper_bound(first, keys.end(), max, KeyLess);
  return Gather(first, last);
}

Positions KeyIndex::All() const {
  Positions all = Between({}, {});
  all.insert(all.end(), keyless_.begin(), keyless_.end());
  return all;
}

const std::vector<Value>& KeyIndex::SortedKeys() const {
  // Keys are added but never removed, so equal sizes mean that the sorted copy is complete.
  if (sorted_keys_.size() != positions_by_key_.size()) {
    sorted_keys_.clear();
    for (const auto& [key, positions] : positions_by_key_) sorted_keys_.push_back(key);
    std::ranges::sort(sorted_keys_, KeyLess);
  }
  return sorted_keys_;
}

Positions KeyIndex::Gather(std::vector<Value>::const_iterator first, std::vector<Value>::const_iterator last) const {
  Positions gathered;
  // A record with the keys "a" and "b" is met twice in a range over both; it keeps the place that
  // "a" gave it.
  std::vector<bool> taken(record_count_);
  for (; first != last; ++first) {
    for (const std::size_t position : Equal(*first)) {
      if (!taken[position]) gathered.push_back(position);
      taken[position] = true;
    }
  }
  return gathered;
}

}  // namespace curio
