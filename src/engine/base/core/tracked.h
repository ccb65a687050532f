#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace tarvil::inline engine {

class Tracked;

/// What is left of a `Tracked` for those who refer to it: `owner` is null once it is destroyed.
struct Lifeline {
  Tracked* owner;
};

/// The base of whatever handles, callbacks and tasks may outlive. They all let go when it is destroyed.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { EndLife(); }

  bool IsDestroyed() const { return lifeline->owner == nullptr; }
  const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline; }

  /// Keeps the memory in place while the result is held, for the kinds that can be destroyed ahead of being freed.
  virtual std::shared_ptr<const void> Pin() const { return nullptr; }

 protected:
  void EndLife() { lifeline->owner = nullptr; }

 private:
  const std::shared_ptr<Lifeline> lifeline = std::make_shared<Lifeline>(Lifeline{this});
};

class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(const Tracked* target) : lifeline(target ? target->GetLifeline() : nullptr) {}

  Tracked* GetTracked() const { return lifeline ? lifeline->owner : nullptr; }
  explicit operator bool() const { return GetTracked() != nullptr; }

  friend bool operator==(const HandleBase& a, const HandleBase& b) { return a.lifeline == b.lifeline; }
  friend bool operator==(const HandleBase& a, std::nullptr_t) { return !a; }
  /// An arbitrary but lasting order, for use as a key.
  friend bool operator<(const HandleBase& a, const HandleBase& b) { return a.lifeline < b.lifeline; }
  size_t Hash() const { return std::hash<const Lifeline*>()(lifeline.get()); }

 protected:
  [[noreturn]] void ThrowGone() const;

 private:
  std::shared_ptr<Lifeline> lifeline;
};

/// A weak reference that tests false once its target is destroyed, and throws `NullError` when used then.
/// `T` is a `Tracked` class, or an interface that such a class implements.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* target) : HandleBase(ToTracked(target)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : HandleBase(other) {}

  /// The target, or null. Keep the handle, not the pointer.
  T* Get() const {
    if constexpr (std::derived_from<T, Tracked>) {
      return static_cast<T*>(GetTracked());
    } else {
      return dynamic_cast<T*>(GetTracked());
    }
  }
  T* operator->() const {
    if (!*this) ThrowGone();
    return Get();
  }
  T& operator*() const { return *operator->(); }

  /// The same target as another class; unset when it is not one.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(GetTracked());
  }

 private:
  template <class U>
  static const Tracked* ToTracked(U* target) {
    if constexpr (std::derived_from<U, Tracked>) {
      return target;
    } else {
      return dynamic_cast<const Tracked*>(target);
    }
  }
};

template <class T>
Handle(T*) -> Handle<T>;

template <class T>
bool operator==(const HandleBase& handle, T* target) {
  return handle.GetTracked() == dynamic_cast<const Tracked*>(target);
}

}  // namespace tarvil::inline engine

template <class T>
struct std::hash<tarvil::Handle<T>> {
  size_t operator()(const tarvil::Handle<T>& handle) const { return handle.Hash(); }
};
