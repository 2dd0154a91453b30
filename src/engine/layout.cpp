/*
 * Turns a layout description into scene objects, depth first, and then attaches the finished roots
 * to their parents. Names decide what is built: an existing name cuts off its whole branch.
 */
#include "engine/layout.h"

#include <utility>

#include "engine/scene/scene.h"

namespace curio {
namespace {

// The object is created before its children, which need it as their parent, but its tap is bound
// after theirs. The caller has already checked that this name is free.
Object Build(Scene& scene, const LayoutObject& description, Object parent, const TapBinder& binder) {
  const Object object = scene.Create(description.kind, description.name, description.properties, parent);
  for (const LayoutObject& child : description.children) {
    if (!scene.Exists(child.name)) Build(scene, child, object, binder);
  }
  if (description.tap && binder) binder(description.name, *description.tap);
  return object;
}

// The three layer names are tested first, so an object that bears one of them cannot be reached as
// a parent.
Object FindParent(const Scene& scene, std::string_view name) {
  if (name == "storage") return scene.storage();
  if (name == "interface") return scene.interface_layer();
  if (name == "rooms") return scene.rooms_hub();
  return scene.Find(name);
}

}  // namespace

void BuildLayout(Scene& scene, const Layout& layout, const TapBinder& binder) {
  // Attached last, so that a root may name a parent that is written below it.
  std::vector<std::pair<Object, Object>> attachments;
  for (const Layout::Root& root : layout.roots) {
    // A root that is skipped is not attached again either, so it stays wherever the game has since
    // moved it.
    if (scene.Exists(root.object.name)) continue;
    const Object object = Build(scene, root.object, Object(), binder);
    if (!root.parent.empty()) attachments.emplace_back(object, FindParent(scene, root.parent));
  }
  for (const auto& [object, parent] : attachments) object.AttachTo(parent);
}

}  // namespace curio
