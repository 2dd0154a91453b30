#pragma once

#include <vector>

#include "engine/layout.h"
#include "storage/layout/element.h"

namespace curio::storage {

// Gives the elements of an expanded layout their meaning: kinds, names, properties and wiring. Throws ContentError.
Layout ReadLayout(const std::vector<Element>& roots);

}  // namespace curio::storage
