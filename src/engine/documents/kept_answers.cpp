/*
 * Remembers answers in a hash table with linear probing, spread over arrays that refer to one
 * another by place. Find walks the slots from the key's hash until it meets a match or a free
 * slot, while Keep appends the answer and the key's text and places a slot for them, growing the
 * table first if it is too full. Nothing is removed singly, so a free slot proves that a key is
 * absent.
 */
#include "engine/documents/kept_answers.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace curio {
namespace {

constexpr std::size_t kFirstSlots = 64;
// A slot holds the key's size and the form's place in 16 bits, so a key or form beyond these
// limits is left unkept.
constexpr std::size_t kMostKeySize = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kMostForms = std::numeric_limits<std::uint16_t>::max();

}  // namespace

const Value* KeptAnswers::KeyOf(const DbQuery& query) {
  const DbQuery::Criteria& criteria = query.criteria();
  const bool by_key = query.kind() == DbQuery::Kind::kFind && criteria.form == DbQuery::Criteria::Form::kLike &&
                      criteria.operand.IsText() && query.shape().entries().empty();
  return by_key ? &criteria.operand : nullptr;
}

bool KeptAnswers::IsOf(const DbQuery& query, ContentAccess access, const Form& form) {
  return form.access == access && form.collection == query.collection() && form.key_field == query.key_field() &&
         form.alias == query.alias() && form.selected_path == query.selected_path();
}

std::uint32_t KeptAnswers::HashOf(std::string_view key) {
  const std::size_t hash = std::hash<std::string_view>()(key);
  return static_cast<std::uint32_t>(hash ^ (hash >> 32U));
}

const Value* KeptAnswers::Find(const DbQuery& query, ContentAccess access) const {
  const Value* key = KeyOf(query);
  // Without answers there may be no slots either, and the mask below would wrap around.
  if (key == nullptr || answers_.empty()) return nullptr;
  const std::string_view text = key->TextView();
  const std::uint32_t hash = HashOf(text);
  const std::size_t mask = slots_.size() - 1;
  // The walk ends because Keep leaves at least a quarter of the slots free.
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.answer == 0) return nullptr;
    if (slot.hash == hash && std::string_view(keys_).substr(slot.key_start, slot.key_size) == text &&
        IsOf(query, access, forms_[slot.form])) {
      // This points into the array, so it holds only until the next Keep or Forget.
      return &answers_[slot.answer - 1];
    }
  }
}

void KeptAnswers::Keep(const DbQuery& query, ContentAccess access, const DbAnswer& answer) {
  const Value* key = KeyOf(query);
  // The player's collections change at every write.
  if (key == nullptr || !answer.ok() || answer.result.IsNothing() || query.collection().empty() ||
      CollectionStore::IsWritable(query.collection()) || key->TextView().size() > kMostKeySize ||
      Find(query, access) != nullptr) {
    return;
  }
  auto form = std::ranges::find_if(forms_, [&](const Form& form) { return IsOf(query, access, form); });
  if (form == forms_.end()) {
    if (forms_.size() >= kMostForms) return;
    form = forms_.insert(forms_.end(), {access, std::string(query.collection()), std::string(query.key_field()),
                                        std::string(query.alias()), std::string(query.selected_path())});
  }
  // With 64 slots, the 48th answer still fits (192 > 192 is false) and the 49th doubles the table
  // (196 > 192). An empty table grows here too, since 4 > 0.
  if ((answers_.size() + 1) * 4 > slots_.size() * 3) Grow();
  const std::string_view text = key->TextView();
  answers_.push_back(answer.result);
  // The slot is made after the answer is appended, so that the count is its place plus 1, and
  // before the text is, so that the size of `keys_` is where the text will start.
  Place({HashOf(text), static_cast<std::uint32_t>(answers_.size()), static_cast<std::uint32_t>(keys_.size()),
         static_cast<std::uint16_t>(text.size()), static_cast<std::uint16_t>(form - forms_.begin())});
  keys_ += text;
}

void KeptAnswers::Place(const Slot& slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = slot.hash & mask;
  while (slots_[at].answer != 0) at = (at + 1) & mask;
  slots_[at] = slot;
}

void KeptAnswers::Grow() {
  std::vector<Slot> slots(std::max(kFirstSlots, slots_.size() * 2));
  slots.swap(slots_);
  // A slot's place depends on the table's size, so each taken one is placed anew; its stored hash
  // spares reading the key again.
  for (const Slot& slot : slots) {
    if (slot.answer != 0) Place(slot);
  }
}

void KeptAnswers::Forget() {
  forms_.clear();
  slots_.clear();
  keys_.clear();
  answers_.clear();
}

}  // namespace curio
