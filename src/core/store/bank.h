#pragma once

#include "core/concern.h"

namespace curio::core {

// The bank's offers: the pack's "lots".
class Bank : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnGetBankLotsInfo();
};

}  // namespace curio::core
