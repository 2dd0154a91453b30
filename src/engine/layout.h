#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/properties.h"
#include "engine/tap_wiring.h"

namespace curio {

class Scene;

struct LayoutObject {
  Kind kind = Kind::kPlain;
  std::string name;
  ObjectProperties properties;
  std::optional<TapWiring> tap;
  std::vector<LayoutObject> children;
};

// A module's objects, with all templates expanded.
struct Layout {
  struct Root {
    // "storage", "interface", "rooms" or an object's name; empty for a root that stays detached.
    std::string parent;
    LayoutObject object;
  };

  std::vector<Root> roots;
};

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;

  // Null when the module has no layout. The layout lasts as long as the source.
  virtual const Layout* Find(std::string_view module_path) = 0;
};

using TapBinder = std::function<void(const std::string& object_name, const TapWiring& wiring)>;

// Creates the layout's objects and hands each declared wiring to `binder`, which may be empty. An object whose name
// already exists is left as it is, with everything below it, so building a layout twice changes nothing.
void BuildLayout(Scene& scene, const Layout& layout, const TapBinder& binder);

}  // namespace curio
