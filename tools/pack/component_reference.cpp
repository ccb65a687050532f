/*
 * Turns the type registry into text: a Markdown reference of components for people, and a plain
 * outline of the described types for comparing programs. ComponentReference names and groups the
 * component classes, then WriteComponent writes each section, creating an instance where it can
 * and printing its stored members as defaults. Types become text through TypeText and Readable,
 * values through Written, which calls itself by way of the helpers for lists, members and special
 * values.
 */
#include "pack/component_reference.h"

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <regex>

#include "engine/assets/asset.h"
#include "engine/base/math/color.h"
#include "engine/base/math/curve.h"
#include "engine/base/math/math.h"
#include "engine/reflect/json_mapping.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"

namespace tarvil::pack {
namespace {

constexpr std::string_view kRoot = "tarvil::";

/// A class template's name as its declarations spell it: `Signal<Vector2>`, `UniEvent<int32>`.
std::string Readable(std::string name) {
  // Applied one after another to the same text: `glm::vec<2, float, (qualifier)0>` becomes
  // `glm::Vector2` and then `Vector2`. The regexes are static so that they are built once and not
  // for each name.
  static const std::pair<std::regex, const char*> kSpellings[] = {
      {std::regex(R"(vec<(\d), float, \(qualifier\)0>)"), "Vector$1"},
      {std::regex(R"(qua<float, \(qualifier\)0>)"), "Quaternion"},
      {std::regex(R"(\b(tarvil|engine|network|core|[a-z_]+)::)"), ""},
      {std::regex(R"(\bint\b)"), "int32"},
      {std::regex(R"(\blong\b)"), "int64"},
      {std::regex(R"( +>)"), ">"},
  };
  for (const auto& [pattern, spelling] : kSpellings) name = std::regex_replace(name, pattern, spelling);
  return name;
}

/// "ui" for `tarvil::ui::FlagView`, and "engine" for `tarvil::engine::Image`, whose namespace is inline.
std::string AreaOf(const Type& type) {
  std::string_view full = type.fullName;
  if (!full.starts_with(kRoot)) return "";
  full.remove_prefix(kRoot.size());
  const size_t end = full.find("::");
  // A `<` before the first `::` means that the separator belongs to a template argument, as in
  // `Signal<tarvil::Vector2>`, so there is no area.
  return end == std::string_view::npos || full.find('<') < end ? "" : std::string(full.substr(0, end));
}

// Has to match the anchor that a Markdown viewer makes of the heading in WriteComponent, or the
// links to bases break: `ui::FlagView` gives `uiflagview`.
std::string Anchor(const std::string& sceneName) {
  std::string anchor;
  for (const char letter : sceneName) {
    if (std::isalnum(static_cast<unsigned char>(letter))) anchor += static_cast<char>(std::tolower(letter));
  }
  return anchor;
}

// Wraps the element's text by kind, down to the innermost type: a list of optional 32-bit integers
// reads `list of int32?`. Enums and classes fall to the default and show their readable name.
std::string TypeText(const Type& type) {
  switch (type.kind) {
    case Type::Kind::Bool:
      return "bool";
    case Type::Kind::Int32:
      return "int32";
    case Type::Kind::Int64:
      return "int64";
    case Type::Kind::Float:
      return "float";
    case Type::Kind::Double:
      return "double";
    case Type::Kind::Text:
      return "text";
    case Type::Kind::Optional:
      return TypeText(*type.element) + "?";
    case Type::Kind::Ref:
      return "Ref<" + TypeText(*type.element) + ">";
    case Type::Kind::Handle:
      return "Handle<" + TypeText(*type.element) + ">";
    case Type::Kind::List:
      return "list of " + TypeText(*type.element);
    case Type::Kind::Map:
      return "map of " + TypeText(*type.key) + " to " + TypeText(*type.element);
    case Type::Kind::Any:
      return "any";
    default:
      return Readable(type.name);
  }
}

std::string Written(Instance value);

std::string EnumeratorName(const Type& type, int32_t value) {
  const Type::Enumerator* enumerator = type.FindEnumerator(value);
  // A number that no enumerator has is shown as itself, such as `7`.
  return enumerator ? enumerator->name : std::to_string(value);
}

/// `[1, 2]` for the elements that have a written form; empty when there are none.
std::string WrittenItems(Instance list) {
  const Type& type = *list.type;
  std::vector<std::string> items;
  for (size_t index = 0; index < type.sequence.count(list.address); ++index) {
    items.push_back(Written({type.element, type.sequence.at(list.address, index)}));
  }
  return items.empty() ? "" : fmt::format("[{}]", fmt::join(items, ", "));
}

/// `{name: value}` for the stored members that have a written form; empty when none has.
std::string WrittenMembers(Instance object) {
  std::vector<std::string> members;
  for (const Member* member : object.type->Members()) {
    if (!member->isStored) continue;
    const Value value = member->Get(object);
    // Members with nothing to show are skipped, so an object made only of such members comes out
    // empty and not as a pair of braces.
    if (const std::string text = Written(value.View()); !text.empty()) members.push_back(member->name + ": " + text);
  }
  return members.empty() ? "" : fmt::format("{{{}}}", fmt::join(members, ", "));
}

/// The form of the engine's values that a scene writes in a way of their own; nothing for any other.
std::optional<std::string> WrittenSpecially(Instance value) {
  const Type& type = *value.type;
  const void* at = value.address;
  // Types are compared by address. A colour whose digits end in FF loses those two: `FF8000FF` is
  // written `#FF8000`, while `FF800080` keeps all eight.
  if (&type == &TypeOf<Color>()) {
    const std::string hex = static_cast<const Color*>(at)->ToHex();
    return "#" + (hex.ends_with("FF") ? hex.substr(0, 6) : hex);
  }
  if (&type == &TypeOf<Vector2>() || &type == &TypeOf<Vector3>() || &type == &TypeOf<Vector4>()) {
    std::vector<std::string> parts;
    for (const Member* member : type.Members()) parts.push_back(Written(member->At(value)));
    return fmt::format("[{}]", fmt::join(parts, ", "));
  }
  if (&type == &TypeOf<Rect>()) {
    const auto& rect = *static_cast<const Rect*>(at);
    return fmt::format("[{}, {}, {}, {}]", rect.min.x, rect.min.y, rect.size.x, rect.size.y);
  }
  if (&type == &TypeOf<CurveKey>()) {
    const auto& key = *static_cast<const CurveKey*>(at);
    return fmt::format("[{}, {}, {}, {}]", key.time, key.value, key.inTangent, key.outTangent);
  }
  if (&type == &TypeOf<Curve>()) {
    const auto& curve = *static_cast<const Curve*>(at);
    // The two named curves are tried first, as one word says it all; a curve that equals neither
    // is written as its list of keys.
    if (curve == Curve::Linear()) return "linear";
    if (curve == Curve::EaseInOut()) return "ease";
    return curve.keys.empty() ? "" : Written(ViewOf(curve.keys));
  }
  if (&type == &TypeOf<SceneReference>()) return static_cast<const SceneReference*>(at)->scenePath.str();
  if (&type == &TypeOf<Quaternion>()) {
    const Vector3 degrees = ToEuler(*static_cast<const Quaternion*>(at));
    return fmt::format("[{}, {}, {}]", degrees.x, degrees.y, degrees.z);
  }
  return std::nullopt;
}

/// The value as a scene would write it, or empty where a scene would leave it out: no value, an empty text or list,
/// a signal without bindings, and any reference to an object.
std::string Written(Instance value) {
  if (!value) return "";
  // Comes before the switch, which would otherwise treat these types by their kind alone. An empty
  // special text is also final and does not go on to the switch.
  if (std::optional<std::string> special = WrittenSpecially(value)) return *std::move(special);
  const Type& type = *value.type;
  const void* at = value.address;
  switch (type.kind) {
    case Type::Kind::Bool:
      return *static_cast<const bool*>(at) ? "true" : "false";
    case Type::Kind::Int32:
      return std::to_string(*static_cast<const int32_t*>(at));
    case Type::Kind::Int64:
      return std::to_string(*static_cast<const int64_t*>(at));
    case Type::Kind::Float:
      return fmt::format("{}", *static_cast<const float*>(at));
    case Type::Kind::Double:
      return fmt::format("{}", *static_cast<const double*>(at));
    case Type::Kind::Text:
      return static_cast<const String*>(at)->str();
    case Type::Kind::Enum:
      return EnumeratorName(type, *static_cast<const int32_t*>(at));
    case Type::Kind::Optional:
    case Type::Kind::Ref:
      return Written(type.Unwrap(at));
    case Type::Kind::List:
      return WrittenItems(value);
    case Type::Kind::Class:
      // A class with a JSON form of its own is dumped in it; the others are written from their
      // stored members.
      return type.writeJson ? type.writeJson(at).Dump() : WrittenMembers(value);
    default:
      // Maps, handles and `Any` values end here, so their default stays blank.
      return "";
  }
}

std::string DefaultText(const Member& member, Instance component) {
  try {
    return Written(member.Get(component).View());
  } catch (const std::exception&) {
    // A getter that throws leaves one cell blank, and the rest of the page is still written.
    return "";
  }
}

// A bare `|` would end the table cell even within backticks, so it gets a backslash. Empty text
// gets no backticks, which leaves the cell blank.
std::string Cell(std::string text) {
  std::string escaped;
  for (const char letter : text) {
    if (letter == '|') escaped += '\\';
    escaped += letter;
  }
  return escaped.empty() ? escaped : "`" + escaped + "`";
}

std::string EnumeratorList(const Type& type) {
  std::string names;
  for (const Type::Enumerator& enumerator : type.enumerators) names += (names.empty() ? "" : ", ") + enumerator.name;
  return names;
}

// Appends one section: heading, bases, then a table of the class's own stored members. Inherited
// ones are left to the linked base's section. `names` must already hold the class, since `at`
// throws for a missing one.
void WriteComponent(std::string& page, const Type& type, const std::map<const Type*, std::string>& names) {
  const std::string& name = names.at(&type);
  page += fmt::format("### {}\n\n", name);
  for (const Type::Base& base : type.bases) {
    const auto found = names.find(base.type);
    // Component is not linked here, as the page's opening text already speaks of it for all of
    // them.
    if (found != names.end() && base.type != &TypeOf<Component>()) {
      page += fmt::format("From [{}](#{}). ", found->second, Anchor(found->second));
    }
  }
  if (!type.lifetime.create) page += "Only a base: a scene names a class derived from it.";
  // The sentence about a base ends in a space, which goes when nothing follows it. With no such
  // sentence the page still ends in the heading's blank line, and the next check adds no second
  // one.
  if (page.ends_with(' ')) page.pop_back();
  if (!page.ends_with("\n\n")) page += "\n\n";

  std::vector<const Member*> stored;
  for (const Member& member : type.ownMembers) {
    if (member.isStored) stored.push_back(&member);
  }
  if (stored.empty()) {
    page += "No fields of its own.\n\n";
    return;
  }

  // `made` owns the object that `component` only points at, so it must outlive the loop below. For
  // a class that cannot be created it stays null.
  std::shared_ptr<void> made;
  if (type.lifetime.create) made = type.lifetime.create();
  const Instance component{&type, made.get()};
  page += "| field | type | default |\n|---|---|---|\n";
  for (const Member* member : stored) {
    std::string typeText = Cell(TypeText(*member->type));
    if (member->type->Is(Type::Kind::Enum)) typeText += ": " + EnumeratorList(*member->type);
    page += fmt::format("| `{}` | {} | {} |\n", member->name, typeText,
                        component ? Cell(DefaultText(*member, component)) : "");
  }
  page += "\n";
}

}  // namespace

// Tries ever longer endings of the full name until the registry gives back this very type. For
// `tarvil::ui::FlagView` these are `FlagView`, then `ui::FlagView`. A TypeError, or another type,
// means that the ending will not do.
std::string SceneName(const Type& type) {
  std::string_view full = type.fullName;
  if (full.starts_with(kRoot)) full.remove_prefix(kRoot.size());
  for (size_t start = full.rfind("::");; start = full.rfind("::", start - 1)) {
    const std::string_view candidate = start == std::string_view::npos ? full : full.substr(start + 2);
    try {
      if (Type::Find(candidate) == &type) return std::string(candidate);
    } catch (const TypeError&) {
    }
    // Reached when the whole name has failed too. The stop at 0 is needed because `start - 1`
    // would wrap round there and begin the search again from the end.
    if (start == std::string_view::npos || start == 0) return Readable(type.name);
  }
}

std::string RegistryOutline() {
  const auto nameOf = [](const Type* type) { return type ? std::string_view(type->fullName) : "-"; };
  std::vector<const Type*> types = Type::AllDescribed();
  // Sorted by name, so that the text does not depend on the order in which the types were
  // registered.
  std::ranges::sort(types, {}, &Type::fullName);
  std::string outline;
  for (const Type* type : types) {
    outline += fmt::format("{} {} {} {}\n", type->fullName, static_cast<int>(type->kind), nameOf(type->element),
                           nameOf(type->key));
    for (const Type::Base& base : type->bases) outline += fmt::format("  from {}\n", nameOf(base.type));
    for (const Type::Enumerator& enumerator : type->enumerators) {
      outline += fmt::format("  = {} {}\n", enumerator.name, enumerator.value);
    }
    for (const Member& member : type->ownMembers) {
      outline += fmt::format("  {} {} {} {}{} (", static_cast<int>(member.kind), member.name, nameOf(member.type),
                             member.isStored ? "stored" : "", member.isStatic ? " static" : "");
      for (const Type* parameter : member.parameters) outline += fmt::format("{}, ", nameOf(parameter));
      // Only the number of default arguments is recorded, so a changed default value does not show
      // here.
      outline += fmt::format(") {}\n", member.defaults ? member.defaults->size() : 0);
    }
  }
  return outline;
}

// Works in two passes: the names are gathered first, because a section may link to a base that is
// written later. The maps keyed by text set the order of areas and classes, while the one keyed by
// address is only for looking names up.
std::string ComponentReference() {
  const Type& root = TypeOf<Component>();
  std::map<const Type*, std::string> names;
  std::map<std::string, std::map<std::string, const Type*>> byArea;
  for (const Type* type : Type::AllDescribed()) {
    if (!type->Is(Type::Kind::Class) || !type->IsA(root)) continue;
    names[type] = SceneName(*type);
    byArea[AreaOf(*type)][names[type]] = type;
  }

  std::string page =
      "# Components\n\n"
      "Made by `tarvil-pack --reference docs/components.md` from the classes that scenes are loaded with; a test "
      "fails when it is out of date. How to write them is in [scenes.md](scenes.md). A type `T?` may be left "
      "unset. An empty default is no value, an empty text or list, no bindings, or no object. Every component also has "
      "`enabled` (true) from [Component](#component).\n\n";
  for (const auto& [area, types] : byArea) {
    // The empty area sorts before any other, so `others` comes first when there is one.
    page += fmt::format("## {}\n\n", area.empty() ? "others" : area);
    for (const auto& type : types | std::views::values) WriteComponent(page, *type, names);
  }
  return page;
}

}  // namespace tarvil::pack
