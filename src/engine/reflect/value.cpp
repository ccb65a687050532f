/*
 * Holds one value of any copyable reflected type, in its own bytes or on the heap when it is
 * larger. Copies are made in two steps through the type's lifetime functions, construct and then
 * assign, and `type` is set only while there is a value to destroy.
 */
#include "engine/reflect/value.h"

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {

Type& reflection::Declare(std::type_identity<Value>) { return DeclareValue<Value>(Type::Kind::Any); }

Value::Value(Instance source) {
  // A view of another Value is looked through, so that values do not nest.
  if (source && source.type->Is(Type::Kind::Any)) source = static_cast<const Value*>(source.address)->View();
  if (!source) return;
  Construct(*source.type);
  type->lifetime.assign(View().address, source.address);
}

Value& Value::operator=(const Value& other) {
  // The copy comes first, since `other` may live inside what this one holds.
  const Value copy(other);
  Reset();
  if (copy.type) {
    Construct(*copy.type);
    type->lifetime.assign(View().address, copy.View().address);
  }
  return *this;
}

Value Value::Default(const Type& type) {
  Value value;
  value.Construct(type);
  return value;
}

Instance Value::View() const {
  if (!type) return {};
  return {type, large ? large.get() : const_cast<std::byte*>(small)};
}

bool Value::IsAbsent() const {
  if (!Unwrap()) return true;
  // Texts and lists unwrap to themselves even when null, so they need a test of their own.
  if (type->Is(Type::Kind::Text)) return static_cast<const String*>(View().address)->IsNull();
  return type->Is(Type::Kind::List) && type->sequence.isAbsent(View().address);
}

void Value::Construct(const Type& newType) {
  if (!newType.lifetime.construct) throw TypeError(newType.name + " is not a reflected value that can be copied.");
  if (newType.size > kInlineSize) large = std::make_unique<std::byte[]>(newType.size);
  newType.lifetime.construct(large ? large.get() : small);
  // Set last: if constructing throws, nothing is left to destroy.
  type = &newType;
}

void Value::Reset() {
  if (type) type->lifetime.destroy(View().address);
  type = nullptr;
  large.reset();
}

}  // namespace tarvil::inline engine
