#pragma once

#include "engine/base/core/observable.h"

namespace tarvil::ui {

/// Gives the value, now and at each change, to `output`: a `UniEvent` or a signal that is a member of `owner`.
template <class T>
Subscription Forward(Observable<T>& value, Tracked* owner, const auto& output) {
  return value.Subscribe(owner, [&output](const T& current) { output.Invoke(current); });
}

}  // namespace tarvil::ui
