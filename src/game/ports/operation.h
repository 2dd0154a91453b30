#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "base/callback.h"

namespace curio {

// The base of each group of the table `int`, and of each group of the core's functions, `qm`:
//
//   struct ShopOperations : OperationGroup {
//     Operation<void(const std::string& tab)> DialogBankShow{this, "int_dialog_bank", "DialogBankShow"};
//   };
//
// The owning module assigns an operation in its Init; anyone calls it through Int<ShopOperations>().
struct OperationGroup {
  OperationGroup() = default;
  OperationGroup(const OperationGroup&) = delete;
  OperationGroup& operator=(const OperationGroup&) = delete;

  Callback<void(const char* owner, const char* name)> on_unpublished;
};

template <class Signature>
class Operation;

// An operation that is not published does nothing, answers a default value and is a miss.
template <class Result, class... Args>
class Operation<Result(Args...)> {
 public:
  // `owner` is the registered name of the module that publishes it; empty for the core.
  Operation(const OperationGroup* group, const char* owner, const char* name)
      : group_(group), owner_(owner), name_(name) {}
  Operation(const Operation&) = delete;

  Operation& operator=(Callback<Result(Args...)> function) {
    function_ = std::move(function);
    return *this;
  }

  bool IsPublished() const { return !function_.IsEmpty(); }

  Result operator()(Args... args) const {
    if (!function_) group_->on_unpublished(owner_, name_);
    return function_(static_cast<Args&&>(args)...);
  }

  // Trailing arguments that are left out take their type's default value.
  template <class... Given>
  requires(sizeof...(Given) < sizeof...(Args)) Result operator()(Given&&... given) const {
    using Next = std::remove_cvref_t<std::tuple_element_t<sizeof...(Given), std::tuple<Args...>>>;
    return (*this)(static_cast<Given&&>(given)..., Next{});
  }

 private:
  const OperationGroup* group_;
  const char* owner_;
  const char* name_;
  Callback<Result(Args...)> function_;
};

}  // namespace curio
