#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "game/runtime/component.h"

namespace curio {

class Object;

struct ObjectChange {
  std::string object;
  Callback<void(const Object&)> apply;
};

// Work on many scene objects at once.
class ObjectTools : public Component {
 public:
  using Component::Component;

  // Copies `target` under `attach` (by default the storage node). In the name of each copy, `replace` stands in place
  // of the target's name part, so the children of a template must be named after its root. What goes wrong is traced.
  void ObjectClone(std::string_view target, std::string_view replace, bool recursive = true,
                   std::string_view attach = {});
  void MultiSet(const std::vector<ObjectChange>& changes);

 private:
  bool CheckExists(std::string_view what, std::string_view name);
  bool CheckFree(std::string_view what, std::string_view name);
  void RenameChildren(const Object& parent, std::string_view name_part, std::string_view replace);
};

}  // namespace curio
