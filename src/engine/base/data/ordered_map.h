#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace tarvil::inline engine {

/// A map that iterates in the order in which its keys were added. Entries stay in place while others come and go.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> values) {
    for (const auto& [key, value] : values) (*this)[key] = value;
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) (*this)[key] = value;
  }
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(OrderedMap other) {
    entries.swap(other.entries);
    index.swap(other.index);
    return *this;
  }

  bool empty() const { return entries.empty(); }
  size_t size() const { return entries.size(); }
  int Count() const { return static_cast<int>(entries.size()); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  bool Contains(const Key& key) const { return index.contains(key); }
  Mapped* Find(const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  const Mapped* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  /// The value under `key`, or `fallback`: by default an absent record or handle, or 0.
  Mapped Get(const Key& key, Mapped fallback = {}) const {
    const Mapped* value = Find(key);
    return value ? *value : fallback;
  }
  /// The value under `key`, added at the end when the key is new.
  Mapped& operator[](const Key& key) {
    if (Mapped* value = Find(key)) return *value;
    index.emplace(key, entries.emplace(entries.end(), key, Mapped{}));
    return entries.back().second;
  }

  bool Remove(const Key& key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    const auto entry = found->second;
    index.erase(found);
    entries.erase(entry);
    return true;
  }
  void Clear() { *this = {}; }

 private:
  std::list<value_type> entries;
  std::map<Key, typename std::list<value_type>::iterator> index;
};

}  // namespace tarvil::inline engine
