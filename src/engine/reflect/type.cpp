/*
 * Keeps the registry of reflected types and does the work that needs only their descriptions:
 * finding types and members by name, moving addresses between a class and its bases, and reading,
 * writing and calling members. An Instance pairs an address with the type it is valid for, and
 * AddressAs moves it to a base before a member is touched. Values are stored through Type::Assign,
 * which relies on Accepts to have ruled out what does not fit. Registry lookups share one mutex,
 * while the contents of a Type are read without it, so a type has to be filled in before others
 * use it.
 */
#include "engine/reflect/type.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <typeindex>
#include <unordered_map>

#include "engine/base/core/errors.h"
#include "engine/base/core/type_name.h"
#include "engine/reflect/value.h"

namespace tarvil::inline engine {
namespace {

/// Whether `name` is the whole of `fullName` or its end after a "::". Types are looked up by name for every component
/// of every scene that is read, so this makes no strings.
bool IsNamedBy(std::string_view fullName, std::string_view name) {
  // With "ui::FlagView" asked for, "tarvil::ui::FlagView" leaves "tarvil::" and fits, while
  // "gui::FlagView" leaves "g" and does not.
  if (!fullName.ends_with(name)) return false;
  const std::string_view before = fullName.substr(0, fullName.size() - name.size());
  return before.empty() || before.ends_with("::");
}

// The mutex guards both maps and is not recursive, so nothing done under it may call Declare or
// Find again.
struct Registry {
  std::mutex mutex;
  // Entries are never erased and a rehash does not move them, so pointers to a Type stay valid, as
  // do the views of its name that serve as keys below.
  std::unordered_map<std::type_index, Type> types;
  std::multimap<std::string_view, const Type*> byName;
};

// Never destroyed, because static values of reflected types are destroyed through it.
Registry& TheRegistry() {
  static Registry& registry = *new Registry;
  return registry;
}

void* Shift(void* address, std::ptrdiff_t offset) { return static_cast<std::byte*>(address) + offset; }

std::string_view NameOf(const Type* type) { return type ? std::string_view(type->name) : "no value"; }

// Depth first, own members before those of the bases, which is how a derived class hides a name. A
// member that `fits` turns down does not end the search, so a base's member of the same name can
// still be found.
const Member* FindMemberWhere(const Type& type, std::string_view name, const auto& fits) {
  for (const Member& member : type.ownMembers) {
    if (member.name == name && fits(member)) return &member;
  }
  for (const Type::Base& base : type.bases) {
    if (const Member* member = FindMemberWhere(*base.type, name, fits)) return member;
  }
  return nullptr;
}

// The ref points at its `declared` part, which need not be where the object starts. With that part
// at offset 16 of the actual class, the address is moved back by 16. When the actual class is not
// described or does not list `declared` among its bases, the view stays at the declared part.
Instance UnwrapRef(const RefBase& ref, const Type& declared) {
  if (!ref) return {};
  const Type* actual = ref.ActualType() == declared.id ? &declared : Type::Find(ref.ActualType());
  const auto offset = actual ? actual->OffsetOf(declared) : std::nullopt;
  if (!offset) return {&declared, ref.Shared().get()};
  return {actual, Shift(ref.Shared().get(), -*offset)};
}

// The actual class is preferred. Failing that, the address of the Tracked part is moved back to
// the start of `declared`, which works only when `declared` has Tracked among its described bases.
Instance UnwrapHandle(const HandleBase& handle, const Type& declared) {
  Tracked* target = handle.GetTracked();
  if (!target) return {};
  if (const Instance actual = InstanceOf(*target)) return actual;
  const auto offset = declared.OffsetOf(TypeOf<Tracked>());
  if (!offset) throw TypeError(ShortTypeName(typeid(*target)) + " is not reflected.");
  return {&declared, Shift(target, -*offset)};
}

}  // namespace

// Any Ref is constructed, copied and destroyed as a RefBase, so the class it points at matters
// only through `element`.
Type& reflection::DeclareRef(const std::type_info& id, const Type& element) {
  Type& type = Type::Declare(id, Type::Kind::Ref);
  DescribeLifetime<RefBase>(type);
  type.element = &element;
  return type;
}

Type& reflection::DeclareHandle(const std::type_info& id, const Type& element) {
  Type& type = Type::Declare(id, Type::Kind::Handle);
  DescribeLifetime<HandleBase>(type);
  type.element = &element;
  return type;
}

void* Instance::AddressAs(const Type& base) const {
  // Tested before the type is used, because an empty Instance has a null type as well.
  if (!address) ThrowNull("An absent " + base.name + " was used.");
  const auto offset = type->OffsetOf(base);
  if (!offset) throw TypeError(type->name + " is not a " + base.name + ".");
  return Shift(address, *offset);
}

Instance InstanceOf(const Tracked& object) {
  const Type* type = Type::Find(typeid(object));
  // The cast to void yields the start of the whole object, which is what the type found by its
  // dynamic typeid describes; `&object` is only its Tracked part.
  return type ? Instance{type, const_cast<void*>(dynamic_cast<const void*>(&object))} : Instance{};
}

// Three parameters with one default leave two that must be given.
size_t Member::RequiredParameters() const { return parameters.size() - (defaults ? defaults->size() : 0); }

Instance Member::At(Instance object) const {
  if (!IsField()) throw TypeError(owner->name + "." + name + " is not a field.");
  // The offset counts from the start of `owner`, which may be a base of the object's class, so the
  // address is moved there first.
  return {type, Shift(object.AddressAs(*owner), static_cast<std::ptrdiff_t>(offset))};
}

Value Member::Get(Instance object) const {
  if (!CanRead()) throw TypeError(owner->name + "." + name + " cannot be read.");
  return IsField() ? Value(At(object)) : get(object.AddressAs(*owner), nullptr);
}

void Member::Set(Instance object, const Value& value) const {
  if (!CanWrite()) throw TypeError(owner->name + "." + name + " cannot be set.");
  if (IsField()) return type->Assign(At(object).address, value.View());
  set(object.AddressAs(*owner), &value);
}

Value Member::Call(Instance object, std::span<const Value> arguments) const {
  if (!IsMethod() || arguments.size() < RequiredParameters() || arguments.size() > parameters.size()) {
    throw TypeError(fmt::format("{}.{} cannot be called with {} arguments.", owner->name, name, arguments.size()));
  }
  void* self = isStatic ? nullptr : object.AddressAs(*owner);
  if (arguments.size() == parameters.size()) return call(self, arguments.data());

  std::vector<Value> all(arguments.begin(), arguments.end());
  // Only the defaults of the missing parameters are added, counted from the end: with three
  // parameters, two defaults and two arguments, just the last default. The check above ensures
  // that there are enough of them.
  all.insert(all.end(), defaults->end() - static_cast<std::ptrdiff_t>(parameters.size() - all.size()), defaults->end());
  return call(self, all.data());
}

// Null fits only a method that can be called with nothing. A method without parameters takes any
// value, since Take then leaves it out; otherwise the first parameter must accept the value and
// the rest must have defaults.
bool Member::CanTake(const Type* argument) const {
  if (!IsMethod()) return argument && CanWrite() && type->Accepts(*argument);
  if (!argument || parameters.empty()) return RequiredParameters() == 0;
  return RequiredParameters() <= 1 && parameters.front()->Accepts(*argument);
}

void Member::Take(Instance object, const Value& value) const {
  if (!IsMethod()) return Set(object, value);
  Call(object, {&value, value.GetType() && !parameters.empty() ? 1u : 0u});
}

Type::Type(const std::type_info& id, Kind kind)
    : id(id), kind(kind), name(ShortTypeName(id)), fullName(FullTypeName(id)) {}

Type& Type::Declare(const std::type_info& id, Kind kind) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  // The Type is built inside the map, as its once_flag can be neither copied nor moved. For an id
  // already present nothing changes, so the kind of the first declaration stays.
  const auto [entry, isNew] = registry.types.try_emplace(id, id, kind);
  if (isNew) registry.byName.emplace(entry->second.name, &entry->second);
  return entry->second;
}

const Type* Type::Find(const std::type_info& id) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  const auto found = registry.types.find(id);
  // An entry exists as soon as anything declares the type, so being present is not enough.
  return found != registry.types.end() && found->second.isDescribed ? &found->second : nullptr;
}

const Type* Type::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  // The short name is the key: "ui::FlagView" is looked up as "FlagView". Without a colon, rfind
  // gives npos, which plus one wraps to 0 and keeps the whole name.
  const auto [first, last] = registry.byName.equal_range(name.substr(name.rfind(':') + 1));
  const Type* found = nullptr;
  for (const Type* type : std::ranges::subrange(first, last) | std::views::values) {
    if (!type->isDescribed || !IsNamedBy(type->fullName, name)) continue;
    if (found) throw TypeError(fmt::format("{} may mean {} or {}", name, found->fullName, type->fullName));
    found = type;
  }
  return found;
}

std::vector<const Type*> Type::AllDescribed() {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  std::vector<const Type*> types;
  // Comes out sorted by short name, the order of the multimap.
  for (const auto& [name, type] : registry.byName) {
    if (type->isDescribed) types.push_back(type);
  }
  return types;
}

std::optional<std::ptrdiff_t> Type::OffsetOf(const Type& base) const {
  if (this == &base) return 0;
  for (const Base& direct : bases) {
    // Offsets add up along the path: a base at 16 inside a direct base at 8 is at 24. The first
    // path found counts.
    if (const auto offset = direct.type->OffsetOf(base)) return direct.offset + *offset;
  }
  return std::nullopt;
}

bool Type::Accepts(const Type& source) const {
  switch (kind) {
    case Kind::Any:
      return true;
    case Kind::Optional:
      return this == &source || element->Accepts(source);
    case Kind::Ref:
    case Kind::Handle:
      return source.kind == kind && source.element->IsA(*element);
    default:
      return source.IsA(*this);
  }
}

void Type::Assign(void* to, Instance from) const {
  if (kind == Kind::Any) {
    *static_cast<Value*>(to) = Value(from);
  } else if (!from || !Accepts(*from.type) || !lifetime.assign) {
    throw TypeError(fmt::format("{} cannot be stored as {}.", NameOf(from.type), name));
  } else if (from.type == this || kind == Kind::Handle) {
    // A handle is copied whole even from one of another class, since it is read through its
    // Tracked target and needs no address moved.
    lifetime.assign(to, from.address);
  } else if (kind == Kind::Optional) {
    // For an optional, append replaces what it held with a fresh default value, which is then
    // assigned.
    element->Assign(sequence.append(to), from);
  } else if (kind == Kind::Ref) {
    const auto& source = *static_cast<const RefBase*>(from.address);
    // The new ref shares ownership with the source but points at the base part, and keeps the
    // actual type so that Unwrap can find its way back. Accepts has shown that the offset exists.
    void* target = source ? Shift(source.Shared().get(), *from.type->element->OffsetOf(*element)) : nullptr;
    *static_cast<RefBase*>(to) = source ? RefBase({source.Shared(), target}, source.ActualType()) : RefBase();
  } else {
    // Only the base part of a derived object is copied.
    lifetime.assign(to, from.AddressAs(*this));
  }
}

const std::vector<const Member*>& Type::Members() const {
  // Gathered once, with pointers into `ownMembers`. The type and its bases must be complete by the
  // first call: a member added later would be missing here, and could move those already pointed
  // at.
  std::call_once(membersGathered, [this] {
    for (const Base& base : bases) std::ranges::copy(base.type->Members(), std::back_inserter(members));
    for (const Member& member : ownMembers) members.push_back(&member);
  });
  return members;
}

const Member* Type::FindMember(std::string_view memberName) const {
  return FindMemberWhere(*this, memberName, [](const Member&) { return true; });
}

const Member* Type::FindMemberTaking(std::string_view memberName, const Type* argument) const {
  return FindMemberWhere(*this, memberName, [&](const Member& member) { return member.CanTake(argument); });
}

const Type::Enumerator* Type::FindEnumerator(int32_t value) const {
  // Null for a value without a name of its own, such as a combination of flags; of several names
  // for one value the first is given.
  const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
  return found == enumerators.end() ? nullptr : &*found;
}

Instance Type::Unwrap(const void* value) const {
  switch (kind) {
    case Kind::Ref:
      return UnwrapRef(*static_cast<const RefBase*>(value), *element);
    case Kind::Handle:
      return UnwrapHandle(*static_cast<const HandleBase*>(value), *element);
    case Kind::Optional:
      // Goes on into the element, so an optional Ref gives the record itself.
      return sequence.isAbsent(value) ? Instance{} : element->Unwrap(sequence.at(const_cast<void*>(value), 0));
    case Kind::Any:
      return static_cast<const Value*>(value)->Unwrap();
    default:
      return {this, const_cast<void*>(value)};
  }
}

Instance Type::Emplace(RefBase& ref, const Type& actual) const {
  if (!actual.lifetime.create) throw TypeError(actual.name + " is abstract or not reflected.");
  const std::shared_ptr<void> object = actual.lifetime.create();
  const Instance instance{&actual, object.get()};
  // AddressAs throws when `actual` does not derive from the element, and does so before `ref`
  // changes. The pointer shares ownership of the whole object while pointing at its element part.
  ref = RefBase({object, instance.AddressAs(*element)}, actual.id);
  return instance;
}

}  // namespace tarvil::inline engine
