#pragma once

#include "core/concern.h"

namespace curio::core {

// Offers the pack's "packets" {name, size, bundled} and "features" {name, on} through the engine's content service.
// A feature that was switched before the start keeps its state.
class ContentService : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
};

}  // namespace curio::core
