/*
 * Gives a component or module base a protected database(), which looks the service up through the
 * context on each call.
 */
#pragma once

#include "game/database/database.h"
#include "game/runtime/module.h"

namespace curio {

template <class Base>
class WithDatabase : public Base {
 public:
  using Base::Base;

 protected:
  // The lookup goes through `this` because Base is a template parameter, so an unqualified
  // context() would not be found in it.
  Database& database() const { return this->context().template RunService<Database>(); }
};

using DataComponent = WithDatabase<Component>;
using DataModule = WithDatabase<Module>;

}  // namespace curio
