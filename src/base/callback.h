#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace curio {

namespace detail {
struct Callable {
  virtual ~Callable() = default;
};
}  // namespace detail

template <class Signature>
class Callback;

// A function held as a value, made for handlers. It differs from std::function where handlers need it to:
//  - it stays alive while it runs, so it may replace itself or delete whatever holds it;
//  - calling an empty one does nothing and answers a default value;
//  - it can be made from a function that ignores the arguments and takes none;
//  - copies are cheap, share the function, and compare equal.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires(!std::is_same_v<Function, Callback> &&
           (std::is_invocable_r_v<Result, Function&, Args...> || std::is_invocable_r_v<Result, Function&>))
      Callback(Function function) {
    if constexpr (requires { function.IsEmpty(); }) {
      if (function.IsEmpty()) return;
    }
    target_.reset(static_cast<detail::Callable*>(new Holder<Function>(std::move(function))));
  }

  Result operator()(Args... args) const {
    if (!target_) return Result();
    const std::shared_ptr<detail::Callable> running = target_;
    return static_cast<Target&>(*running).Call(static_cast<Args&&>(args)...);
  }

  bool IsEmpty() const { return !target_; }
  explicit operator bool() const { return !IsEmpty(); }
  bool operator==(const Callback& other) const { return target_ == other.target_; }

 private:
  struct Target : detail::Callable {
    virtual Result Call(Args... args) = 0;
  };

  template <class Function>
  struct Holder final : Target {
    explicit Holder(Function&& held) : function(static_cast<Function&&>(held)) {}

    Result Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_r_v<Result, Function&, Args...>) {
        return static_cast<Result>(function(static_cast<Args&&>(args)...));
      } else {
        return static_cast<Result>(function());
      }
    }

    Function function;
  };

  std::shared_ptr<detail::Callable> target_;
};

using Action = Callback<void()>;

}  // namespace curio
