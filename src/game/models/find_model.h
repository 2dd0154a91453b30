#pragma once

#include "game/runtime/modules.h"

namespace curio {

// FindModel<MailModel>(modules()). Null until the model is loaded: the content model comes with the first start, the
// others with the first boot of the game level.
template <class Model>
Model* FindModel(const Modules& modules) {
  return modules.Find<Model>(Model::kName);
}

}  // namespace curio
