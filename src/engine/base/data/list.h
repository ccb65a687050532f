#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {

/// A shared list that can be absent: copies of a `List` are the same list. An absent one reads as empty, and adding
/// to it makes it present. Indexing is checked. Walk over `Copy()` when the loop's body may change the list.
template <class T>
class List {
  static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements");

 public:
  using value_type = T;

  List() = default;
  List(std::nullptr_t) {}
  List(std::initializer_list<T> values) : items(std::make_shared<std::vector<T>>(values)) {}
  List(std::vector<T> values) : items(std::make_shared<std::vector<T>>(std::move(values))) {}

  /// A list that is present and has no elements.
  static List Empty() { return std::vector<T>(); }

  bool IsNull() const { return !items; }
  bool empty() const { return Count() == 0; }
  int Count() const { return items ? static_cast<int>(items->size()) : 0; }
  size_t size() const { return static_cast<size_t>(Count()); }
  T* begin() const { return items ? items->data() : nullptr; }
  T* end() const { return begin() + Count(); }

  T& operator[](std::ptrdiff_t index) const {
    if (!HasIndex(index)) ThrowOutOfRange(index, size());
    return begin()[index];
  }
  T& First() const { return (*this)[0]; }
  T& Last() const { return (*this)[Count() - 1]; }
  bool HasIndex(std::ptrdiff_t index) const { return index >= 0 && index < Count(); }

  T& Add(T value) { return Storage().emplace_back(std::move(value)); }
  void AddRange(const List& more) {
    for (T& value : more.ToVector()) Add(std::move(value));
  }
  void Insert(int index, T value) {
    if (index < 0 || index > Count()) ThrowOutOfRange(index, size());
    auto& storage = Storage();
    storage.insert(storage.begin() + index, std::move(value));
  }
  void RemoveAt(int index) {
    if (!HasIndex(index)) ThrowOutOfRange(index, size());
    items->erase(items->begin() + index);
  }
  /// Removes the first equal element and tells whether there was one.
  bool Remove(const T& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  int RemoveAll(auto matches) { return items ? static_cast<int>(std::erase_if(*items, matches)) : 0; }
  void Clear() {
    if (items) items->clear();
  }

  /// The index of the first match, or -1.
  int FindIndex(auto matches) const {
    for (int i = 0; i < Count(); ++i) {
      if (matches(begin()[i])) return i;
    }
    return -1;
  }
  int IndexOf(const T& value) const {
    return FindIndex([&](const T& item) { return item == value; });
  }
  /// The first match, or `T{}`: an absent record or handle.
  T Find(auto matches) const {
    const int index = FindIndex(matches);
    return index >= 0 ? begin()[index] : T{};
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  bool Any(auto matches) const { return FindIndex(matches) >= 0; }

  List Where(auto matches) const {
    List result = Empty();
    for (const T& item : *this) {
      if (matches(item)) result.Add(item);
    }
    return result;
  }
  auto Select(auto convert) const {
    auto result = List<std::decay_t<std::invoke_result_t<decltype(convert), const T&>>>::Empty();
    for (const T& item : *this) result.Add(std::invoke(convert, item));
    return result;
  }
  /// A copy in the order of `key`; equal elements keep their order.
  template <class Compare = std::less<>>
  List SortedBy(auto key, Compare before = {}) const {
    List result = Copy();
    std::stable_sort(result.begin(), result.end(), [&](const T& a, const T& b) { return before(key(a), key(b)); });
    return result;
  }

  /// A list of its own with the same elements.
  List Copy() const { return ToVector(); }
  std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

  /// True for the same list, not for one with equal elements.
  bool operator==(const List&) const = default;

 private:
  std::vector<T>& Storage() {
    if (!items) items = std::make_shared<std::vector<T>>();
    return *items;
  }

  std::shared_ptr<std::vector<T>> items;
};

}  // namespace tarvil::inline engine
