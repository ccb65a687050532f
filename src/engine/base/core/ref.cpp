/*
 * Reports a read through an absent `Ref`, naming the pointer's type without its trailing `*`.
 */
#include "engine/base/core/ref.h"

#include "engine/base/core/errors.h"
#include "engine/base/core/type_name.h"

namespace tarvil::inline engine {

void RefBase::ThrowAbsent(const std::type_info& pointer) {
  std::string name = ShortTypeName(pointer);
  name.pop_back();
  ThrowNull("An absent " + name + " was read.");
}

}  // namespace tarvil::inline engine
