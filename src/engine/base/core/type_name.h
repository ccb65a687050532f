#pragma once

#include <string>
#include <typeinfo>

namespace tarvil::inline engine {

/// "tarvil::social::GiftCounter"
std::string FullTypeName(const std::type_info& type);

/// "GiftCounter": the name without any namespace, also inside template arguments.
std::string ShortTypeName(const std::type_info& type);

}  // namespace tarvil::inline engine
