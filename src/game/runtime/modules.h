#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "game/runtime/module.h"

namespace curio {

class Catalog;
class LayoutSource;
struct TapWiring;

// The loaded modules of a run, by registered name.
class Modules {
 public:
  using WiringBinder = Callback<void(const Object& object, const TapWiring& wiring)>;

  Modules(Context& context, const Catalog& catalog, LayoutSource& layouts);
  ~Modules();

  // Makes the module at `path` unless it is loaded, and builds its layout unless this level has it. Answers the module
  // that is then registered under `name`, or null. Init is the caller's to run.
  Module* Load(std::string_view path, std::string_view name);
  // Load, then Init when the module came.
  Module* LoadAndInit(std::string_view path, std::string_view name);
  // Whether Load would find something at that path.
  bool CanLoad(std::string_view path) const;
  // Builds a layout that belongs to no module, once a level. False when there is none at that path.
  bool LoadLayout(std::string_view path);

  // Null until that module is loaded, or when it is no T: this is also the presence test.
  template <class T = Module>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindModule(name));
  }
  bool IsLoaded(std::string_view name) const { return FindModule(name) != nullptr; }

  // Makes the name unreachable until it is loaded again. The module lives on, since its handlers may still be held.
  void Unregister(std::string_view name);

  // Is handed the tap wiring that layouts declare.
  void SetWiringBinder(WiringBinder binder) { binder_ = std::move(binder); }

  // The scene was emptied: each layout is built again at its next load.
  void ForgetLayouts() { built_layouts_.clear(); }

 private:
  struct Loaded {
    std::string path;
    std::unique_ptr<Module> module;
    bool registered = true;
  };

  Module* FindModule(std::string_view name) const;

  Context& context_;
  const Catalog& catalog_;
  LayoutSource& layouts_;
  WiringBinder binder_;
  std::vector<Loaded> loaded_;
  std::vector<std::string> built_layouts_;
};

}  // namespace curio
