#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace curio {

// A parameter that takes an object or its name. Like a view, it is not to be kept.
class ObjectName {
 public:
  ObjectName(const char* name) : name_(name) {}
  ObjectName(std::string_view name) : name_(name) {}
  ObjectName(const std::string& name) : name_(name) {}
  ObjectName(const Object& object) : name_(object.name()) {}

  operator std::string_view() const { return name_; }
  std::string_view view() const { return name_; }
  std::string str() const { return std::string(name_); }

  // The object of the same name part: Part("spr", "_focus") of "btn_ok" is "spr_ok_focus".
  std::string Part(std::string_view prefix, std::string_view suffix = {}) const;

 private:
  std::string_view name_;
};

}  // namespace curio
