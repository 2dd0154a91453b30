#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace curio {

// A part is absent when the version has no such piece or the piece is not a number.
struct VersionParts {
  std::optional<double> major;
  std::optional<double> minor;
  std::optional<double> bagfix;
  std::optional<double> build;

  bool operator==(const VersionParts&) const = default;
};

// The first four pieces of a dotted version.
VersionParts GetVersion(std::string_view version);
// All its pieces that are numbers, in order.
std::vector<double> GetVersionNumbers(std::string_view version);

// "E_DEV", "QA1", "QA2", "ST" or "PROD"; empty for an address that is not one of ours.
std::string_view ServerTypeOf(std::string_view address);

}  // namespace curio
