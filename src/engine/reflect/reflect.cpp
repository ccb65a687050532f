/*
 * Fills a `Type` with members and enumerators during registration. Later steps find a member again
 * by name to add to it, so it must be registered first.
 */
#include "engine/reflect/reflect.h"

#include <cctype>
#include <ranges>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine::reflection {
namespace {

std::string_view StoredName(std::string_view name) {
  // Removes one underscore only: `delete_` becomes `delete`, the name that `Mark` must then use.
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

}  // namespace

void Builder::AddField(std::string_view name, const Type& fieldType, size_t offset) {
  Member& member = AddMember(Member::Kind::Field, StoredName(name));
  member.type = &fieldType;
  member.offset = offset;
  member.isStored = true;
}

void Builder::AddEnumerator(std::string_view name, int32_t value) {
  type.enumerators.push_back({std::string(StoredName(name)), value});
}

void Builder::Mark(std::string_view memberName, std::any marker) {
  Latest(memberName).markers.push_back(std::move(marker));
}

std::string Builder::PropertyName(std::string_view capitalised) {
  std::string name(capitalised);
  name[0] = static_cast<char>(std::tolower(name[0]));
  return name;
}

Member& Builder::AddMember(Member::Kind kind, std::string_view name) {
  return type.ownMembers.emplace_back(Member{.kind = kind, .name = std::string(name), .owner = &type});
}

Member& Builder::Latest(std::string_view memberName) {
  // Searches from the newest, so among overloads of one name, a marker or defaults go to the one
  // registered last.
  for (Member& member : type.ownMembers | std::views::reverse) {
    if (member.name == memberName) return member;
  }
  throw TypeError(fmt::format("{} has no member {} yet.", type.name, memberName));
}

}  // namespace tarvil::inline engine::reflection
