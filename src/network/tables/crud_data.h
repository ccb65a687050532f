#pragma once

#include <concepts>
#include <optional>
#include <type_traits>

#include "engine/reflect/reflect.h"

namespace tarvil::inline network {

/// How a part of a table push is passed around: a record as a `Ref`, a number or a text as itself.
template <class T>
using CrudPart = std::conditional_t<std::derived_from<T, Record>, Ref<T>, T>;

/// A change to one of the tables that the server keeps for the player. Any of the four parts may be absent.
template <class TCreate, class TUpdate, class TDelete>
struct CrudData : Record {
  using Self = CrudData;
  template <class T>
  using Optional = std::conditional_t<std::derived_from<T, Record>, Ref<T>, std::optional<T>>;

  static void Describe(TypeBuilder<Self>& type) {
    type.template Bases<Record>();
    TARVIL_FIELDS(create, update, delete_, list);
  }

  Ref<TCreate> create;
  Optional<TUpdate> update;
  /// The id of the row to remove.
  Optional<TDelete> delete_;
  /// The whole table; it replaces every row, also when it is empty.
  List<Ref<TCreate>> list;
};

}  // namespace tarvil::inline network
