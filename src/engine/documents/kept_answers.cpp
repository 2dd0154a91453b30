#include "engine/documents/kept_answers.h"

#include <algorithm>

namespace curio {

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

const Value* KeptAnswers::Find(const DbQuery& query, ContentAccess access) const {
  const Value* key = KeyOf(query);
  if (key == nullptr || answers_.empty()) return nullptr;
  for (auto [answer, end] = answers_.equal_range(key->TextView()); answer != end; ++answer) {
    if (IsOf(query, access, forms_[answer->second.form])) return &answer->second.value;
  }
  return nullptr;
}

void KeptAnswers::Keep(const DbQuery& query, ContentAccess access, const DbAnswer& answer) {
  const Value* key = KeyOf(query);
  // The player's collections change at every write.
  if (key == nullptr || !answer.ok() || answer.result.IsNothing() || query.collection().empty() ||
      CollectionStore::IsWritable(query.collection()) || Find(query, access) != nullptr) {
    return;
  }
  auto form = std::ranges::find_if(forms_, [&](const Form& form) { return IsOf(query, access, form); });
  if (form == forms_.end()) {
    form = forms_.insert(forms_.end(), {access, std::string(query.collection()), std::string(query.key_field()),
                                        std::string(query.alias()), std::string(query.selected_path())});
  }
  answers_.emplace(key->Text(), Answer{static_cast<std::uint32_t>(form - forms_.begin()), answer.result});
}

void KeptAnswers::Forget() {
  forms_.clear();
  answers_.clear();
}

}  // namespace curio
