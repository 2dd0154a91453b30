#pragma once

#include <string_view>

#include "core/concern.h"

namespace curio::core {

// Opens the pages that settings and help ask for: the store's, support, the privacy policy and the terms of service.
// Each has its address in the configuration, as "<page>.url". A page without one is answered with
// "Event_Application_OfflinePage" {page}, and the game shows its own text for it.
class WebPages : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  void Open(std::string_view page);
};

}  // namespace curio::core
