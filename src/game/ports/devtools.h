#pragma once

namespace curio {

// The module "review", the screenshot review tool.
class ReviewPort {
 public:
  virtual ~ReviewPort() = default;

  virtual void UnsubscribeCheatKeyPressed() = 0;
};

}  // namespace curio
