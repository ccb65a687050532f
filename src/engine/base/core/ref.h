#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace tarvil::inline engine {

class RefBase {
 public:
  RefBase() = default;
  RefBase(std::shared_ptr<void> target, const std::type_info& actual) : target(std::move(target)), actual(&actual) {}

  explicit operator bool() const { return target != nullptr; }
  const std::shared_ptr<void>& Shared() const { return target; }
  /// The class that the target was made as. Only for a present `Ref`.
  const std::type_info& ActualType() const { return *actual; }

  /// True for the same target, not for an equal one.
  friend bool operator==(const RefBase& a, const RefBase& b) { return a.target == b.target; }
  friend bool operator==(const RefBase& a, std::nullptr_t) { return !a; }

 protected:
  [[noreturn]] static void ThrowAbsent(const std::type_info& pointer);

 private:
  std::shared_ptr<void> target;
  const std::type_info* actual = nullptr;
};

/// A shared record or asset that can be absent. Reading through an absent one throws `NullError`.
///
///     Ref<GiftData> gift = GiftData{.amount = 3};
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires(!std::derived_from<U, RefBase> && std::convertible_to<U*, T*>)
  Ref(U value) : Ref(std::make_shared<U>(std::move(value))) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& shared) : RefBase(std::shared_ptr<T>(shared), shared ? TypeId(*shared) : typeid(U)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) {
    if (other) *this = Ref(other, other.Get());
  }

  T* Get() const { return static_cast<T*>(Shared().get()); }
  T* operator->() const {
    if (!*this) ThrowAbsent(typeid(T*));
    return Get();
  }
  T& operator*() const { return *operator->(); }
  /// A copy of the record, or a blank one when it is absent.
  T OrDefault() const { return *this ? *Get() : T{}; }

  /// The same target as a derived class; absent when it is not one. A plain record must be exactly a `U`.
  template <class U>
  Ref<U> As() const {
    U* derived = nullptr;
    if constexpr (std::is_polymorphic_v<T>) {
      derived = dynamic_cast<U*>(Get());
    } else if (*this && ActualType() == typeid(U)) {
      derived = static_cast<U*>(Get());
    }
    return derived ? Ref<U>(*this, derived) : nullptr;
  }

 private:
  template <class U>
  friend class Ref;

  Ref(const RefBase& owner, T* target) : RefBase(std::shared_ptr<void>(owner.Shared(), target), owner.ActualType()) {}

  static const std::type_info& TypeId(const auto& object) { return typeid(object); }
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace tarvil::inline engine
