#pragma once

#include <string>
#include <vector>

#include "ui/bindings/uni_action.h"

namespace tarvil::ui {

/// A chain that is fed one member of a record, or the record itself when no member is named.
struct BindField {
  void Show(const Value& record) const;

  String m_FieldName;
  UniAction m_Action;
  mutable const Member* cachedSourceField = nullptr;
};

// These turn the short form of scene files into steps, checking every name and type. They throw `DocumentError`.

UniAction ReadChain(const Type& argument, const Json& json, JsonReader& reader);
std::vector<BindField> ReadBindFields(const Type& record, const Json& json, JsonReader& reader);

}  // namespace tarvil::ui
