#pragma once

#include <optional>
#include <string_view>

#include "game/ui/access.h"
#include "game/ui/object_name.h"

namespace curio {

// Makes objects at run time from the hidden pattern objects of a layout, which have "default" in their names.
class Templates : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // All that can be set on another object, the pointer handlers too. Nothing when the object does not exist.
  std::optional<ObjectProperties> GetObjParamsForSet(ObjectName object) const;

  // One object of the template's kind and properties, without its children. An earlier one of that name is deleted.
  Object CreateFrom(ObjectName original, std::string_view name, ObjectName parent) const;

  // The template with all below it. `pattern` takes the place of the template's name part in each name: a clone of
  // "obj_x_default", holding "spr_x_default_icon", as "x_2" is "obj_x_2", holding "spr_x_2_icon".
  Object CreateObjClone(ObjectName original, std::string_view pattern, ObjectName parent) const;

 private:
  void CloneChildren(const Object& original, const Object& clone, std::string_view name_part,
                     std::string_view pattern) const;
};

}  // namespace curio
