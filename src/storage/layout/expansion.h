#pragma once

#include <vector>

#include "storage/layout/element.h"
#include "storage/layout/template_library.h"

namespace curio::storage {

// Resolves the variables, styles, conditions, repeats and templates of a <layout>, and answers its roots. What is left
// is one element an object; of two attributes with one name the later holds. Throws ContentError.
std::vector<Element> ExpandLayout(const Element& layout, const TemplateLibrary& shared);

}  // namespace curio::storage
