/*
 * Loads modules by path, builds their layouts and finds them by name. Two lists drive it: loaded
 * modules stay for the run, while the paths of built layouts are cleared for each level. A
 * repeated load therefore makes no second module, but registers the first again and builds its
 * layout if the level lacks it.
 */
#include "game/runtime/modules.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/scene/scene.h"
#include "game/runtime/catalog.h"

namespace curio {

Modules::Modules(Context& context, const Catalog& catalog, LayoutSource& layouts)
    : context_(context), catalog_(catalog), layouts_(layouts) {}

// Modules go in reverse order of loading, so a later one is destroyed while the earlier ones still
// exist.
Modules::~Modules() {
  while (!loaded_.empty()) loaded_.pop_back();
}

Module* Modules::Load(std::string_view path, std::string_view name) {
  if (!CanLoad(path)) return FindModule(name);
  LoadLayout(path);

  if (const auto earlier = std::ranges::find(loaded_, path, &Loaded::path); earlier != loaded_.end()) {
    earlier->registered = true;
  } else {
    const Catalog::Entry& entry = *catalog_.Find(path);
    std::unique_ptr<Module> made = entry.make(context_);
    Module& module = *made;
    // A name in the catalog wins over the one asked for, so Load can answer null for a module it
    // has just made.
    module.name_ = entry.name.empty() ? name : entry.name;
    // Stored before InitModule, so that the module can already be found by name there; `module`
    // stays valid, as only the pointer moves.
    loaded_.push_back({std::string(path), std::move(made)});
    module.InitModule();
  }
  return FindModule(name);
}

Module* Modules::LoadAndInit(std::string_view path, std::string_view name) {
  Module* module = Load(path, name);
  if (module) module->Init();
  return module;
}

bool Modules::CanLoad(std::string_view path) const {
  const Catalog::Entry* entry = catalog_.Find(path);
  return entry && (!entry->name.empty() || layouts_.Find(path));
}

bool Modules::LoadLayout(std::string_view path) {
  const Layout* layout = layouts_.Find(path);
  if (!layout) return false;
  if (std::ranges::find(built_layouts_, path) != built_layouts_.end()) return true;

  // Marked before the build, so a load of the same path from within it does not build twice.
  built_layouts_.emplace_back(path);
  Scene& scene = context_.engine().scene();
  BuildLayout(scene, *layout,
              [&](const std::string& object, const TapWiring& wiring) { binder_(scene.Find(object), wiring); });
  return true;
}

void Modules::Unregister(std::string_view name) {
  for (Loaded& entry : loaded_) {
    if (entry.module->name() == name) entry.registered = false;
  }
}

Module* Modules::FindModule(std::string_view name) const {
  for (const Loaded& entry : loaded_) {
    if (entry.registered && entry.module->name() == name) return entry.module.get();
  }
  return nullptr;
}

}  // namespace curio
