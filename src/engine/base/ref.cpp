/*
 * Reports a read through an absent pointer, naming its type without the last character of the
 * short name.
 */
#include "engine/base/ref.h"

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

namespace tarvil::inline engine {

void RefBase::ThrowAbsent(const std::type_info& pointer) {
  std::string name = ShortTypeName(pointer);
  name.pop_back();
  ThrowNull("An absent " + name + " was read.");
}

}  // namespace tarvil::inline engine
