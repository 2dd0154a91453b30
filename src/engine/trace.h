#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace curio {

// Diagnostic lines, for developers. Without a sink they go nowhere.
class Trace {
 public:
  using Sink = std::function<void(std::string_view line)>;

  explicit Trace(Sink sink = {}) : sink_(std::move(sink)) {}

  void Write(std::string_view line) const {
    if (sink_) sink_(line);
  }

 private:
  Sink sink_;
};

}  // namespace curio
