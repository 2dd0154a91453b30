#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "base/geometry.h"
#include "engine/device_profile.h"

namespace curio {

struct Options {
  std::string save_directory;
  std::string assets_directory;
  DeviceProfile device;
  std::optional<Size> window_size;
  std::uint64_t seed = 0;
};

struct ExitStatus {
  int code = 0;
};

// The options with their defaults filled in; or, once the help, the version or a complaint is printed, how to exit.
std::variant<Options, ExitStatus> ParseOptions(int argc, char** argv);

}  // namespace curio
