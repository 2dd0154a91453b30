#pragma once

#include <stdexcept>

namespace curio::storage {

// The save cannot be used and has been left as it is. `what()` is the whole message for the user.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace curio::storage
