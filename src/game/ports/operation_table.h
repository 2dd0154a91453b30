#pragma once

#include "base/services.h"
#include "game/ports/operation.h"

namespace curio {

// A set of operation groups, each made empty at its first use. `int` is one such table and `qm` another.
class OperationTable {
 public:
  using UnpublishedHandler = Callback<void(const char* owner, const char* name)>;

  explicit OperationTable(UnpublishedHandler on_unpublished) : on_unpublished_(std::move(on_unpublished)) {}

  template <class Group>
  Group& Get() {
    Group& group = groups_.Get<Group>();
    group.on_unpublished = on_unpublished_;
    return group;
  }

 private:
  UnpublishedHandler on_unpublished_;
  Services groups_;
};

}  // namespace curio
