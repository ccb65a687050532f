/*
 * Walks a plain copy by the kind of each type it meets and replaces what it still shares with the
 * original. References and lists get storage of their own first, then their contents are walked in
 * turn, while handles are only looked up in the copy map.
 */
#include "engine/reflect/deep_copy.h"

#include "engine/reflect/value.h"

namespace tarvil::inline engine {
namespace {

void UnshareRef(Instance value, const CopyMap& copies) {
  auto& ref = *static_cast<RefBase*>(value.address);
  const RefBase shared = ref;
  const Instance original = value.type->Unwrap(&shared);
  // An empty reference, or one to a type that cannot be assigned, stays as it is.
  if (!original || !original.type->lifetime.assign) return;
  // `shared` still holds the original here, because emplacing replaces what `ref` points at before
  // the assignment reads from it.
  const Instance copy = value.type->Emplace(ref, *original.type);
  copy.type->lifetime.assign(copy.address, original.address);
  Unshare(copy, copies);
}

void UnshareList(Instance list, const CopyMap& copies) {
  const Type::Sequence& sequence = list.type->sequence;
  if (sequence.isAbsent(list.address)) return;
  // Taken before `renew`, since the loop reads the old items through it while the list fills anew.
  const Value shared(list);
  sequence.renew(list.address);
  for (size_t i = 0; i < sequence.count(shared.View().address); ++i) {
    const Instance item{list.type->element, sequence.append(list.address)};
    item.type->Assign(item.address, {item.type, sequence.at(shared.View().address, i)});
    Unshare(item, copies);
  }
}

void Remap(HandleBase& handle, const CopyMap& copies) {
  if (const auto copy = copies.find(handle.GetTracked()); copy != copies.end()) handle = HandleBase(copy->second);
}

}  // namespace

void Unshare(Instance value, const CopyMap& copies) {
  if (!value) return;
  switch (value.type->kind) {
    case Type::Kind::Handle:
      return Remap(*static_cast<HandleBase*>(value.address), copies);
    case Type::Kind::Ref:
      return UnshareRef(value, copies);
    case Type::Kind::Optional:
    case Type::Kind::List:
      return UnshareList(value, copies);
    case Type::Kind::Any:
      return Unshare(static_cast<Value*>(value.address)->View(), copies);
    case Type::Kind::Map:
      return value.type->mapping.forEach(
          value.address, [&](const void*, void* item) { Unshare({value.type->element, item}, copies); });
    case Type::Kind::Class:
      // Properties are passed over, so no getter or setter runs.
      for (const Member* member : value.type->Members()) {
        if (member->IsField()) Unshare(member->At(value), copies);
      }
      return;
    default:
      return;
  }
}

}  // namespace tarvil::inline engine
