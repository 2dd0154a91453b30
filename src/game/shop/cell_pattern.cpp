#include "game/shop/cell_pattern.h"

#include <utility>

#include "engine/misses.h"
#include "engine/scene/scene.h"

namespace curio::shop {
namespace {

std::string CopyName(const CellPart& part, std::string_view cell) {
  return Concat(part.made_as.empty() ? part.prefix : part.made_as, '_', cell, '_', part.part);
}

}  // namespace

CellPattern::CellPattern(Context& context, std::string base, std::vector<CellPart> parts)
    : UiComponent(context), base_(std::move(base)) {
  for (CellPart& part : parts) templates_.push_back({.part = part});
}

void CellPattern::Read() {
  for (Template& entry : templates_) {
    const Object original = Find(Concat(entry.part.prefix, '_', base_, '_', entry.part.part));
    entry.properties.reset();
    if (!original.Exists()) {
      misses().Record(MissKind::kObject, original.name());
      continue;
    }
    entry.kind = original.kind();
    entry.properties = original.properties();
  }
}

Object CellPattern::Create(std::string_view cell, Object place) const {
  Object first;
  for (const Template& entry : templates_) {
    if (!entry.properties) continue;
    Object parent = place;
    if (!entry.part.parent.empty()) {
      const std::string_view parent_prefix = entry.part.parent.substr(0, entry.part.parent.find('_'));
      const std::string_view parent_part = entry.part.parent.substr(entry.part.parent.find('_') + 1);
      parent = Find(Concat(parent_prefix, '_', cell, '_', parent_part));
    }
    const std::string name = CopyName(entry.part, cell);
    Find(name).Delete();
    const Object made = scene().Create(entry.kind, name, *entry.properties, parent);
    if (!first.Exists()) first = made;
  }
  return first;
}

}  // namespace curio::shop
