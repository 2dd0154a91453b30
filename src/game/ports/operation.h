#pragma once

#include <cstddef>
#include <tuple>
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
  static_assert(sizeof...(Args) <= 6, "gather the arguments in a struct");
  struct Unused {};
  template <std::size_t kIndex>
  using Arg = std::tuple_element_t<kIndex, std::tuple<Args..., Unused, Unused, Unused, Unused, Unused, Unused>>;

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

  // Trailing arguments that are left out take their type's default value. The parameters are spelt out, not deduced,
  // so that an argument can be written in braces: DialogCommonShow(kind, "nolevel", {.from = "social", .level = 4}).
  Result operator()(Arg<0> a = {}, Arg<1> b = {}, Arg<2> c = {}, Arg<3> d = {}, Arg<4> e = {}, Arg<5> f = {}) const {
    if (!function_) group_->on_unpublished(owner_, name_);
    return Call(std::tie(a, b, c, d, e, f), std::index_sequence_for<Args...>());
  }

 private:
  template <class Given, std::size_t... kIndices>
  Result Call([[maybe_unused]] const Given& given, std::index_sequence<kIndices...>) const {
    return function_(static_cast<Args&&>(std::get<kIndices>(given))...);
  }

  const OperationGroup* group_;
  const char* owner_;
  const char* name_;
  Callback<Result(Args...)> function_;
};

}  // namespace curio
