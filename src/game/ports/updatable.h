#pragma once

namespace curio {

// A button, screen or dialog that reads its state again when told that something it shows has changed.
class Updatable {
 public:
  virtual ~Updatable() = default;
  virtual void Update() = 0;
};

}  // namespace curio
