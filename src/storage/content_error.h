#pragma once

#include <stdexcept>
#include <string>

namespace curio::storage {

// A place in a content file. Lines count from 1; 0 stands for the file as a whole.
struct Place {
  std::string file;
  int line = 0;

  std::string ToText() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

// A mistake in the content pack. `what()` is the whole message for the user: "file:line: problem", or the problem
// alone where it names its place itself.
class ContentError : public std::runtime_error {
 public:
  ContentError(const Place& place, const std::string& problem)
      : std::runtime_error(place.file.empty() ? problem : place.ToText() + ": " + problem) {}
};

}  // namespace curio::storage
