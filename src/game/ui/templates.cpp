/*
 * Copies a pattern object, alone or with its whole subtree, under new names. CreateObjClone makes
 * the root through CreateFrom, and CloneChildren walks down the original and makes each child
 * through the same call, so an earlier object of the same name is deleted at every level.
 */
#include "game/ui/templates.h"

#include "engine/misses.h"
#include "engine/scene/scene.h"
#include "game/runtime/names.h"

namespace curio {

std::optional<ObjectProperties> Templates::GetObjParamsForSet(ObjectName object) const {
  const Object found = Find(object);
  return found.Exists() ? std::optional(found.properties()) : std::nullopt;
}

Object Templates::CreateFrom(ObjectName original, std::string_view name, ObjectName parent) const {
  const auto properties = GetObjParamsForSet(original);
  if (!properties) {
    misses().Record(MissKind::kObject, original);
    return {};
  }
  // Kind and properties are both read before the delete, so they are in hand even if `name` is the
  // original's own name.
  const Kind kind = Find(original).kind();
  Find(name).Delete();
  return scene().Create(kind, name, *properties, parent.view());
}

Object Templates::CreateObjClone(ObjectName original, std::string_view pattern, ObjectName parent) const {
  const Object clone = CreateFrom(original, Concat(GetObjectPrefix(original), '_', pattern), parent);
  CloneChildren(Find(original), clone, GetObjectName(original), pattern);
  return clone;
}

void Templates::CloneChildren(const Object& original, const Object& clone, std::string_view name_part,
                              std::string_view pattern) const {
  for (const Object& child : original.Children()) {
    // A child that is not named after the template, such as a nameless ornament, still needs a name of its own.
    const std::string name = Contains(child.name(), name_part) ? ReplaceAll(child.name(), name_part, pattern)
                                                               : Concat(child.name(), '_', pattern);
    // The child's copy is made first, as an argument, and becomes the parent for the level below.
    CloneChildren(child, CreateFrom(child, name, clone), name_part, pattern);
  }
}

}  // namespace curio
