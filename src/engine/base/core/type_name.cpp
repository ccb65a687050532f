/*
 * Demangles a `type_info` into a readable name, from which the short form then cuts the namespace
 * qualifiers.
 */
#include "engine/base/core/type_name.h"

#include <cctype>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace tarvil::inline engine {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence `std::free`; when it fails it gives
  // null, and the mangled name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kAnonymous = "(anonymous namespace)::";
  // Left in, the closing parenthesis would stop the backward scan in `ShortTypeName`.
  for (size_t at; (at = name.find(kAnonymous)) != std::string::npos;) name.erase(at, kAnonymous.size());
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // `std::vector<a::B>` loses `std::` first, then `a::`, and ends as `vector<B>`.
  for (size_t end; (end = name.find("::")) != std::string::npos;) {
    size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(name[begin - 1])) || name[begin - 1] == '_')) --begin;
    name.erase(begin, end + 2 - begin);
  }
  return name;
}

}  // namespace tarvil::inline engine
