#include "game/shop/cell_pattern.h"

#include <utility>

#include "engine/misses.h"
#include "engine/scene/scene.h"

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
    : UiComponent(context), base_(std::move(base)) {
  for (CellPart& part : parts) templates_.push_back({.part = part});
}

void CellPattern::Read() {
  for (Template& entry : templates_) {
    const Object original = Find(JoinName(entry.part.prefix, base_, entry.part.part));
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
    if (const std::string_view named = entry.part.parent; !named.empty()) {
      const std::size_t cut = named.find('_');
      parent = Find(JoinName(named.substr(0, cut), cell, cut == named.npos ? "" : named.substr(cut + 1)));
    }
    const std::string name = CopyName(entry.part, cell);
    Find(name).Delete();
    const Object made = scene().Create(entry.kind, name, *entry.properties, parent);
    if (!first.Exists()) first = made;
  }
  return first;
}

}  // namespace curio::shop
