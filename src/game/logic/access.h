/*
 * Puts a logic() accessor on top of the interface accessors, for components and modules alike.
 */
#pragma once

#include "game/logic/logic.h"
#include "game/ui/access.h"

namespace curio {

template <class Base>
class WithLogic : public WithUi<Base> {
 public:
  using WithUi<Base>::WithUi;

 protected:
  // `this->` is required: context() comes from a base that depends on the template parameter.
  Logic& logic() const { return LogicOf(this->context()); }
};

using GameComponent = WithLogic<Component>;
using GameModule = WithLogic<Module>;

}  // namespace curio
