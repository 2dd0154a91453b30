/*
 * Builds a cell by copying template objects, working out the names of template, copy and parent
 * from one entry a part.
 */
#include "game/shop/cell_pattern.h"

#include <utility>

#include "game/ui/templates.h"

namespace curio::shop {
namespace {

std::string JoinName(std::string_view prefix, std::string_view base, std::string_view part) {
  return part.empty() ? Concat(prefix, '_', base) : Concat(prefix, '_', base, '_', part);
}

std::string CopyName(const CellPart& part, std::string_view cell) {
  return JoinName(part.made_as.empty() ? part.prefix : part.made_as, cell,
                  part.made_part.empty() ? part.part : part.made_part);
}

}  // namespace

CellPattern::CellPattern(Context& context, std::string base, std::vector<CellPart> parts)
    : UiComponent(context), base_(std::move(base)), parts_(std::move(parts)) {}

Object CellPattern::Create(std::string_view cell, Object place) const {
  Object first;
  for (const CellPart& part : parts_) {
    Object parent = place;
    // The parent is looked up by name, so its part has to stand earlier in the list. For a cell
    // "c_1", "obj_hub" cuts at the first underscore and becomes "obj_c_1_hub".
    if (const std::string_view named = part.parent; !named.empty()) {
      const std::size_t cut = named.find('_');
      parent = Find(JoinName(named.substr(0, cut), cell, cut == named.npos ? "" : named.substr(cut + 1)));
    }
    const Object made = templates().CreateFrom(JoinName(part.prefix, base_, part.part), CopyName(part, cell), parent);
    // Keeps the first copy that exists as the answer.
    if (!first.Exists()) first = made;
  }
  return first;
}

}  // namespace curio::shop
