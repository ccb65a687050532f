#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/core/tracked.h"

namespace tarvil::inline engine {

class CallbackBase {
 public:
  /// False when nothing is set or the owner is destroyed.
  explicit operator bool() const { return target && (!target->owner || target->owner->owner); }

  /// Equal are copies of one callback, and callbacks to the same method of the same owner or to the same function.
  friend bool operator==(const CallbackBase& a, const CallbackBase& b) {
    if (a.target == b.target) return true;
    return a.target && b.target && a.target->identity != Identity{} && a.target->identity == b.target->identity &&
           a.target->owner == b.target->owner;
  }

 protected:
  using Identity = std::array<std::byte, 2 * sizeof(void*)>;

  struct Target {
    virtual ~Target() = default;
    std::shared_ptr<Lifeline> owner;
    Identity identity{};
  };

  template <class Function>
  static Identity IdentityOf(const Function& function) {
    Identity identity{};
    if constexpr (std::is_pointer_v<Function> || std::is_member_pointer_v<Function>) {
      std::memcpy(identity.data(), &function, sizeof function);
    }
    return identity;
  }

  std::shared_ptr<const Target> target;

  template <class...>
  friend class Event;
};

/// Something to call later. Calling an unset one, or one whose owner is destroyed, does nothing.
/// The function may leave out all the arguments, and its result (a task, say) is dropped.
///
///     {this, &Shop::OnReply}                      a method: comparable, so it can be removed again
///     {this, [this, id](int n) { Show(id, n); }}  a lambda that ends with its owner
///     [](int n) { ... }                           a lambda that captures nothing that can go away
template <class... Args>
class Callback : public CallbackBase {
  template <class Function, class... Bound>
  static constexpr bool kAccepts = std::disjunction_v<std::is_invocable<Function&, Bound..., const Args&...>,
                                                      std::is_invocable<Function&, Bound...>>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::derived_from<Function, CallbackBase> && kAccepts<Function>)
  Callback(Function function) {
    Bind(nullptr, std::move(function));
  }

  template <std::derived_from<Tracked> Owner, class Function>
    requires(std::is_member_function_pointer_v<Function> ? kAccepts<Function, Owner*> : kAccepts<Function>)
  Callback(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Bind(owner->GetLifeline(), function, owner);
    } else {
      Bind(owner->GetLifeline(), std::move(function));
    }
  }

  template <class Owner, class Function>
  Callback(const Handle<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

  void operator()(const Args&... args) const {
    // The function may replace this very callback while it runs.
    if (const auto running = target; *this) static_cast<const Typed&>(*running).Call(args...);
  }

 private:
  struct Typed : Target {
    virtual void Call(const Args&... args) const = 0;
  };

  template <class Function>
  struct Holder final : Typed {
    explicit Holder(Function function) : function(std::move(function)) {}
    void Call(const Args&... args) const override { function(args...); }
    mutable Function function;
  };

  template <class Function, class... Bound>
  void Bind(std::shared_ptr<Lifeline> owner, Function function, Bound... bound) {
    const Identity identity = IdentityOf(function);
    auto call = [function = std::move(function), bound...](const Args&... args) mutable {
      if constexpr (std::is_invocable_v<Function&, Bound..., const Args&...>) {
        static_cast<void>(std::invoke(function, bound..., args...));
      } else {
        static_cast<void>(std::invoke(function, bound...));
      }
    };
    auto* holder = new Holder<decltype(call)>(std::move(call));
    holder->owner = std::move(owner);
    holder->identity = identity;
    target.reset(static_cast<Target*>(holder));
  }

  template <class...>
  friend class Event;
};

}  // namespace tarvil::inline engine
