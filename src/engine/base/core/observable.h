#pragma once

#include <concepts>
#include <utility>

#include "engine/base/core/event.h"
#include "engine/base/text/string.h"

namespace tarvil::inline engine {

/// A value that tells its subscribers: once when they subscribe, and then on each change.
/// One made without a value reads as `T{}` and stays silent until it is first set.
template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T value) : value(std::move(value)), isSet(true) {}

  const T& Get() const { return value; }
  bool HasValue() const { return isSet; }

  /// Tells nobody when the value is equal to the one held.
  void Set(T newValue) {
    if (!isSet || !IsHeld(newValue)) Force(std::move(newValue));
  }
  /// Tells the subscribers in any case.
  void Force(T newValue) {
    value = newValue;
    isSet = true;
    changed.Invoke(newValue);
  }

  Subscription Subscribe(Callback<T> listener) {
    const Subscription subscription = changed.Subscribe(listener);
    if (isSet) Guarded([&] { listener(T(value)); });
    return subscription;
  }
  Subscription Subscribe(const auto& owner, auto function) { return Subscribe({owner, std::move(function)}); }

  /// The later changes, without the value held now.
  Event<T>& Changes() { return changed; }

 private:
  bool IsHeld(const T& other) const {
    if constexpr (std::same_as<T, String>) {
      return value == other && value.IsNull() == other.IsNull();
    } else if constexpr (std::equality_comparable<T>) {
      return value == other;
    } else {
      return false;
    }
  }

  T value{};
  bool isSet = false;
  Event<T> changed;
};

}  // namespace tarvil::inline engine
