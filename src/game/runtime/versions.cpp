/*
 * Splits dotted versions into numbers and tells a server's type from its address, which is
 * stripped of its scheme and looked up in a fixed table.
 */
#include "game/runtime/versions.h"

#include <string>

#include "base/text.h"

namespace curio {
namespace {

struct Server {
  std::string_view address;  // known with either scheme and with none
  std::string_view type;
};

constexpr std::string_view kSchemes[] = {"http://", "https://"};

constexpr Server kServers[] = {
    {"dev1.example.com/curio/", "E_DEV"},         {"dev2.example.com/curio/", "E_DEV"},
    {"dev3.example.com/curio/", "E_DEV"},         {"dev4.example.com/curio/", "E_DEV"},
    {"test.example.com/curio1/", "QA1"},          {"test.example.com/curio2/", "QA2"},
    {"staging.example.com/curio/", "ST"},         {"play.example.com/curio/", "PROD"},
    {"test.example.com/curio_ios1/", "QA1"},      {"test.example.com/curio_ios2/", "QA2"},
    {"staging.example.com/curio_ios/", "ST"},     {"play.example.com/curio_ios/", "PROD"},
    {"test.example.com/curio_android1/", "QA1"},  {"test.example.com/curio_android2/", "QA2"},
    {"staging.example.com/curio_android/", "ST"}, {"play.example.com/curio_android/", "PROD"},
};

std::string_view WithoutScheme(std::string_view address) {
  for (const std::string_view scheme : kSchemes) {
    if (address.starts_with(scheme)) return address.substr(scheme.size());
  }
  return address;
}

}  // namespace

VersionParts GetVersion(std::string_view version) {
  std::vector<std::string> pieces = Split(version, '.');
  // Pads a short version with empty pieces and drops those after the fourth, so the four reads
  // below stay in range: "1.2.3.4.5" loses its 5.
  pieces.resize(4);
  return {ParseNumber(pieces[0]), ParseNumber(pieces[1]), ParseNumber(pieces[2]), ParseNumber(pieces[3])};
}

std::vector<double> GetVersionNumbers(std::string_view version) {
  std::vector<double> numbers;
  for (const std::string& piece : Split(version, '.')) {
    // Pieces that are no number leave no gap: "1.x.3" gives 1 and 3, where GetVersion keeps an
    // absent minor.
    if (const std::optional<double> number = ParseNumber(piece)) numbers.push_back(*number);
  }
  return numbers;
}

std::string_view ServerTypeOf(std::string_view address) {
  for (const Server& server : kServers) {
    // The whole remainder must match, closing slash and letter case included. The view returned
    // refers to the constant table, not to the argument.
    if (server.address == WithoutScheme(address)) return server.type;
  }
  return {};
}

}  // namespace curio
