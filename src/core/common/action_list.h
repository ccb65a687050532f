#pragma once

#include <map>

#include "engine/base/core/callback.h"
#include "engine/base/data/list.h"
#include "engine/base/text/string.h"

namespace tarvil::inline core {

/// Callbacks kept by key, each at most once under a key.
template <class T>
class ActionList {
 public:
  void AddEvent(const String& key, const Callback<T>& callback) {
    List<Callback<T>>& callbacks = dictionaryEvents[key];
    callbacks.RemoveAll([](const Callback<T>& known) { return !known; });
    if (!callbacks.Contains(callback)) callbacks.Add(callback);
  }

  void RemoveEvent(const String& key, const Callback<T>& callback) {
    const auto found = dictionaryEvents.find(key);
    if (found == dictionaryEvents.end()) return;
    found->second.Remove(callback);
    if (found->second.empty()) dictionaryEvents.erase(found);
  }

  /// A callback that throws ends the calls, and the caller gets the exception.
  void Invoke(const String& key, const T& value) const {
    const auto found = dictionaryEvents.find(key);
    if (found == dictionaryEvents.end()) return;
    for (const Callback<T>& callback : found->second.Copy()) callback(value);
  }

 private:
  std::map<String, List<Callback<T>>> dictionaryEvents;
};

}  // namespace tarvil::inline core
