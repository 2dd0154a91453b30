#pragma once

#include <map>
#include <string>
#include <string_view>

#include "storage/layout/element.h"

namespace curio::storage {

// The <template> and <style> definitions in reach of a layout.
class TemplateLibrary {
 public:
  // A layout's own library extends the pack's, which must outlive it. Its definitions hide those of the pack.
  explicit TemplateLibrary(const TemplateLibrary* shared = nullptr) : shared_(shared) {}

  static bool IsDefinition(const Element& element) { return element.tag == "template" || element.tag == "style"; }

  // Throws ContentError if the element is no definition or its name is taken.
  void Define(Element definition);

  // The "template" or "style" of that name. Throws ContentError about `wanted_at` if there is none.
  const Element& Get(const std::string& tag, const std::string& name, const Place& wanted_at) const;

 private:
  const TemplateLibrary* shared_;
  std::map<std::string, Element> definitions_;
};

}  // namespace curio::storage
