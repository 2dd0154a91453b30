#pragma once

#include "engine/scene/stage/stage.h"

namespace curio {

// For the sources that implement `Object`: applies `change` to the node and the stage, or records the miss.
template <typename Change>
Object Object::Edit(const char* operation, Change change) const {
  if (stage::Node* found = Require(operation)) {
    if constexpr (std::is_invocable_v<Change, stage::Node&>) {
      change(*found);
    } else {
      change(*found, *name_->stage);
    }
  }
  return *this;
}

}  // namespace curio
