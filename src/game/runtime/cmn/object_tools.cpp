/*
 * Copies a scene object under a new name and applies batches of changes to objects found by name.
 * ObjectClone checks the target, the parent and both names of the copy's root before it alters the
 * scene. The names of the children are checked only as RenameChildren walks down the finished
 * copy.
 */
#include "game/runtime/cmn/object_tools.h"

#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/runtime/names.h"

namespace curio {
namespace {

constexpr std::string_view kCloneSuffix = "_clone";
constexpr std::string_view kErrorTag = "[ ERROR ][ ObjectClone ] ";

// `copy` must end in the clone suffix, which is cut off by length without a look at it.
// "spr_door_clone" with "door" and "gate" gives "spr_gate"; every occurrence of the name part is
// replaced.
std::string FinalName(std::string_view copy, std::string_view name_part, std::string_view replace) {
  copy.remove_suffix(kCloneSuffix.size());
  return ReplaceAll(copy, name_part, replace);
}

}  // namespace

void ObjectTools::ObjectClone(std::string_view target, std::string_view replace, bool recursive,
                              std::string_view attach) {
  const Object parent = attach.empty() ? scene().storage() : Find(attach);
  if (!CheckExists("TARGET", target) || !CheckExists("ATTACH", parent.name())) return;

  const std::string name_part = GetObjectName(target);
  const std::string copy_name = Concat(target, kCloneSuffix);
  const std::string new_name = FinalName(copy_name, name_part, replace);
  // Both names must be free, because the copy first exists under the suffixed name and takes the
  // new one afterwards.
  if (!CheckFree("CLONE", copy_name) || !CheckFree("REPLACE", new_name)) return;

  const Object copy = Find(target).Clone(kCloneSuffix).AttachTo(parent).Rename(new_name);
  if (recursive) {
    RenameChildren(copy, name_part, replace);
  } else {
    // The clone brings the children along, so a copy that is not recursive has to drop them.
    copy.DeleteChildren();
  }
}

void ObjectTools::MultiSet(const std::vector<ObjectChange>& changes) {
  // Applied in list order, so of two changes to the same property of one object the later one
  // stands.
  for (const ObjectChange& change : changes) change.apply(Find(change.object));
}

bool ObjectTools::CheckExists(std::string_view what, std::string_view name) {
  const bool exists = scene().Exists(name);
  if (!exists) trace().Write(Concat(kErrorTag, what, " DOESN'T exist: ", name));
  return exists;
}

bool ObjectTools::CheckFree(std::string_view what, std::string_view name) {
  const bool taken = scene().Exists(name);
  if (taken) trace().Write(Concat(kErrorTag, what, " ALREADY exist: ", name));
  return !taken;
}

void ObjectTools::RenameChildren(const Object& parent, std::string_view name_part, std::string_view replace) {
  for (const Object& child : parent.Children()) {
    const std::string new_name = FinalName(child.name(), name_part, replace);
    // A taken name ends the work on this parent's children only: those already renamed keep their
    // new names, and the loop one level up goes on.
    if (!CheckFree("CHILD REPLACE", new_name)) return;
    RenameChildren(child.Rename(new_name), name_part, replace);
  }
}

}  // namespace curio
