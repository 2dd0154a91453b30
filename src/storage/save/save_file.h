#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "base/value.h"

namespace curio::storage {

// One SQLite file that holds one state, with its format's version and a checksum. It is open only during a call.
class SaveFile {
 public:
  static constexpr int kVersion = 1;

  struct Contents {
    enum class Status { kEmpty, kWhole, kDamaged };

    Status status = Status::kEmpty;
    Value state;
  };

  explicit SaveFile(std::string name) : name_(std::move(name)) {}

  // Throws SaveError for a file of a newer version, and for one that may be whole but cannot be read just now.
  Contents Read() const;
  // Replaces the state in one transaction. Throws SaveError.
  void Write(std::span<const std::uint8_t> encoded_state) const;
  // Renames the file to a name that is not taken. Throws SaveError.
  void SetAside() const;

 private:
  std::string name_;
};

}  // namespace curio::storage
