#include "core/concern.h"
#include "core/core.h"

namespace curio::core {

// In the order in which they connect, start and tick.
std::vector<Concern*> Core::MakeConcerns() {
  std::vector<Concern*> all;
  return all;
}

}  // namespace curio::core
