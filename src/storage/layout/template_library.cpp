/*
 * Keeps definitions under a title of tag and name, such as "style 'big'", so a template and a
 * style may share a name.
 */
#include "storage/layout/template_library.h"

#include <utility>

namespace curio::storage {
namespace {

std::string Title(const std::string& tag, const std::string& name) { return tag + " '" + name + "'"; }

}  // namespace

void TemplateLibrary::Define(Element definition) {
  if (!IsDefinition(definition)) {
    throw ContentError(definition.place, "expected <template> or <style>, not <" + definition.tag + ">");
  }
  const std::string title = Title(definition.tag, definition.Require("name").value);
  // Looks in this library alone, so a layout may define anew what the shared one already has.
  if (const auto earlier = definitions_.find(title); earlier != definitions_.end()) {
    throw ContentError(definition.place, "the " + title + " is already defined at " + earlier->second.place.ToText());
  }
  definitions_.emplace(title, std::move(definition));
}

const Element& TemplateLibrary::Get(const std::string& tag, const std::string& name, const Place& wanted_at) const {
  const std::string title = Title(tag, name);
  if (const auto found = definitions_.find(title); found != definitions_.end()) return found->second;
  if (shared_ == nullptr) throw ContentError(wanted_at, "unknown " + title);
  // The last library of the chain is the one that throws, so `wanted_at` is passed along to it.
  return shared_->Get(tag, name, wanted_at);
}

}  // namespace curio::storage
