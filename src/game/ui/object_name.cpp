/*
 * Derives the name of a template's sibling object by swapping the prefix and adding a suffix.
 */
#include "game/ui/object_name.h"

#include "base/text.h"
#include "game/runtime/names.h"

namespace curio {

std::string ObjectName::Part(std::string_view prefix, std::string_view suffix) const {
  return Concat(prefix, '_', GetObjectName(name_), suffix);
}

}  // namespace curio
