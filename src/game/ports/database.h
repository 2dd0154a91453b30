#pragma once

#include <optional>
#include <string>

namespace curio {

// What the runtime, one floor below, asks of the module "database".
class DatabasePort {
 public:
  virtual ~DatabasePort() = default;

  virtual std::optional<std::string> GetActiveEvent() = 0;
};

}  // namespace curio
