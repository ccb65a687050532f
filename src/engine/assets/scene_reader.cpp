/*
 * Builds objects, components and field values from parsed scene and template documents, and
 * resolves the texts in them that refer to objects, components, assets and members. ReadObjects
 * first makes the whole tree through ReadNode, which records ids in objectsById and queues the
 * components, and only then reads the queued fields. Handles and signal bindings both go through
 * FindTarget, which looks up ids in that map and asks the asset library for other paths. Errors
 * are turned into a DocumentError that names the place in the document. The loaders for templates
 * and data assets are registered here too, and each load uses a reader, and so an id map, of its
 * own.
 */
#include "engine/assets/scene_reader.h"

#include <cctype>
#include <unordered_map>

#include "engine/assets/asset_library.h"
#include "engine/base/text/numbers.h"

namespace tarvil::inline engine {
namespace {

constexpr std::string_view kObjectPrefix = "@#";
// Ends a binding's target when the object's own member is meant, not one of its components'.
constexpr std::string_view kObjectItself = ":SceneObject";

/// Runs `read`, and blames `at` for a failure that names no place of its own.
auto Blaming(const Json& at, const auto& read) {
  try {
    return read();
  } catch (const DocumentError&) {
    // Caught first so that the handler below does not wrap it: with nested calls, the inner place
    // is the more exact one.
    throw;
  } catch (const std::exception& error) {
    throw DocumentError(at, error.what());
  }
}

// With `is_transparent`, a string_view can be looked up without building a std::string for it.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

const Type& FindType(const Json& at, std::string_view name) {
  // Every component of every scene names its class, and the classes are all described before the game begins, so
  // each name is looked up once. What is not found is not kept.
  thread_local std::unordered_map<std::string, const Type*, NameHash, std::equal_to<>> found;
  if (const auto known = found.find(name); known != found.end()) return *known->second;
  const Type* type = Blaming(at, [&] { return Type::Find(name); });
  if (!type) throw DocumentError(at, fmt::format("there is no reflected class {}", name));
  found.emplace(name, type);
  return *type;
}

/// The one entry of `{ClassName: values}`.
const JsonMember& OnlyEntry(const Json& json) {
  if (json.Members().size() != 1) throw DocumentError(json, "expected a class's name with its fields under it");
  return json.Members().front();
}

// Tells `{ClassName: values}` from plain fields by the capital after the last colon: in
// "game::Door" that colon is at 5, so "Door" is tested. Without a colon, npos + 1 is 0 and the
// whole key is tested. The cast is needed because isupper is undefined for negative values.
bool NamesAClass(const Json& json) {
  const auto& entries = json.Members();
  if (entries.size() != 1) return false;
  const std::string_view name = std::string_view(entries[0].key).substr(entries[0].key.rfind(':') + 1);
  return !name.empty() && std::isupper(static_cast<unsigned char>(name.front()));
}

Handle<Object> ComponentOf(const Json& at, const SceneObject& object, const Type& wanted) {
  for (const auto& component : object.ComponentSpan()) {
    if (InstanceOf(*component).type->IsA(wanted)) return component.get();
  }
  throw DocumentError(at, fmt::format("{} has no {}", object.GetPath(), wanted.name));
}

/// The components of an object that have a member of that name, or else just the target.
std::vector<Handle<Object>> OwnersOfMember(const Handle<Object>& target, std::string_view name) {
  std::vector<Handle<Object>> owners;
  if (const auto object = target.As<SceneObject>()) {
    for (const auto& component : object->ComponentSpan()) {
      if (InstanceOf(*component).type->FindMember(name)) owners.emplace_back(component.get());
    }
  }
  // Reached for an asset, or when no component has the member. A component's member therefore
  // hides the object's own one of the same name unless the target ends with ":SceneObject".
  if (owners.empty()) owners.push_back(target);
  return owners;
}

/// What stands between a binding's brackets: JSON where it can be, and a plain text otherwise.
Json ParseConstant(const Json& at, std::string_view text) {
  Json constant;
  try {
    constant = Json::Parse(text);
  } catch (const FormatError&) {
    constant = text;
  }
  // Gives the constant the binding's place, so that an error about it can point into the document.
  constant.origin = at.origin;
  return constant;
}

bool ReadSceneReference(SceneReference& reference, const Json& json, JsonReader&) {
  if (!json.IsText()) return false;
  reference.scenePath = json.AsText();
  if (const auto& check = AssetLibrary::Get().checkSceneName) check(json, reference.SceneName());
  return true;
}

Ref<Asset> LoadTemplateFile(const AssetRequest& request) {
  const auto loaded = MakeRef<Template>();
  // Only the first root is kept. A document without objects makes at() throw, so the load fails
  // instead of giving an empty template.
  loaded->root = SceneReader().ReadObjects(request.Document()).at(0);
  return loaded;
}

Ref<Asset> LoadDataAsset(const AssetRequest& request) {
  const Json document = request.Document();
  OnlyEntry(document);
  return SceneReader().Read<Ref<Asset>>(document);
}

const AssetLoader kTemplateLoader(".template", TypeOf<Template>(), LoadTemplateFile);
// Declared as Asset because the class is known only from the document. Bundle::Load lets it
// through for any asset class and checks the result.
const AssetLoader kDataAssetLoader(".asset", TypeOf<Asset>(), LoadDataAsset);

}  // namespace

TARVIL_REFLECT(SceneReference) {
  TARVIL_FIELDS(scenePath);
  TARVIL_METHODS(SceneName);
  type.ReadWith<ReadSceneReference>();
}

String SceneReference::SceneName() const {
  // "levels/Dock.scene" gives "Dock". Other text keeps its full file name, so a scene called
  // "Stage 1.5" is not cut at the dot.
  return EntryExtension(scenePath) == ".scene" ? EntryStem(scenePath) : EntryFileName(scenePath);
}

bool ReadSignalBindings(SignalBase& signal, const Type* argument, const Json& json, JsonReader& reader) {
  if (!json.IsText() && !json.IsArray()) return false;
  // What is read replaces the old bindings, so an empty list leaves none. Values of the wrong kind
  // have returned above with the bindings untouched.
  signal.bindings.clear();
  for (const Json& text : json.IsText() ? std::span(&json, 1) : std::span(json.Items())) {
    signal.bindings.push_back(SceneReader::From(reader).ReadBinding(text, reader.Read<String>(text), argument));
  }
  return true;
}

SceneReader& SceneReader::From(JsonReader& reader) {
  auto* sceneReader = dynamic_cast<SceneReader*>(&reader);
  if (!sceneReader) throw TypeError("Bindings can only be read from scene data.");
  return *sceneReader;
}

// Every object and component is made before any field is read, since fields refer to them in any order.
std::vector<std::shared_ptr<SceneObject>> SceneReader::ReadObjects(const Json& document) {
  std::vector<std::shared_ptr<SceneObject>> roots;
  std::vector<PendingComponent> pending;
  for (const Json& node : document["objects"].Items()) {
    ReadNode(node, *roots.emplace_back(SceneObject::CreateDetached("")), pending);
  }
  // The queue holds pointers into `document`, which must stay unchanged until this loop ends.
  for (const auto& [component, values] : pending) {
    Blaming(*values, [&] { Read(InstanceOf(*component), *values); });
  }
  return roots;
}

void SceneReader::ReadNode(const Json& node, SceneObject& object, std::vector<PendingComponent>& pending) {
  objectsById[node["id"].IntegerOr(0)] = &object;
  ReadInto(object.name, node["name"]);
  ReadInto(object.tag, node["tag"]);
  // Comes before the node's own layer is read, so that one given there wins. The parent's layer is
  // final by now, because children are read last.
  if (const auto parent = object.GetParent()) object.layer = parent->layer;
  ReadInto(object.layer, node["layer"]);
  object.SetActive(Read<std::optional<bool>>(node["active"]).value_or(true));
  object.SetLocalPosition(Read<Vector3>(node["position"]));
  object.SetLocalRotation(Read<Quaternion>(node["rotation"]));
  // A missing scale must mean 1; zeros would shrink the object to nothing.
  object.SetLocalScale(Read<std::optional<Vector3>>(node["scale"]).value_or(Vector3(1)));

  for (const Json& component : node["components"].Items()) {
    const auto& [typeName, values] = OnlyEntry(component);
    const Type& type = FindType(values, typeName);
    // Only made here, not filled: its fields may refer to objects further down the document that
    // do not exist yet.
    pending.push_back({Blaming(values, [&] { return object.AddComponent(type); }), &values});
  }
  for (const Json& child : node["children"].Items()) ReadNode(child, *SceneObject::Create("", &object), pending);
}

bool SceneReader::ReadSpecial(Instance target, const Json& json) {
  switch (target.type->kind) {
    case Type::Kind::Handle:
      return ReadHandle(target, json);
    case Type::Kind::Ref:
      return ReadRef(target, json);
    case Type::Kind::Text:
      // A number in a text field is taken as written out, so 12 becomes "12". Real text returns
      // false here.
      if (json.IsNumber()) *static_cast<String*>(target.address) = json.Dump();
      return json.IsNumber();
    default:
      return false;
  }
}

void SceneReader::OnMemberRead(const Member& member, const Json& json) {
  const auto* marker = member.Find<IsTerm>();
  const auto& check = AssetLibrary::Get().checkTerm;
  if (!marker || !check) return;
  // A single term is treated as a list of one. With the prefix "Common/", "Close" is checked as
  // "Common/Close"; empty text is skipped.
  for (const Json& term : json.IsArray() ? std::span(json.Items()) : std::span(&json, 1)) {
    if (!term.TextOr("").empty()) check(term, fmt::format("{}{}", marker->prefix, term.AsText()));
  }
}

bool SceneReader::ReadHandle(Instance target, const Json& json) {
  if (!json.IsText()) return false;
  const Type& wanted = *target.type->element;
  // For a field that wants an object or component, any asset is accepted at first, since the path
  // may name a template whose root or component is meant.
  Handle<Object> found = FindTarget(json, json.AsText(), wanted.IsA(TypeOf<Asset>()) ? wanted : TypeOf<Asset>());
  if (!InstanceOf(*found).type->IsA(wanted)) {
    const auto object = found.As<SceneObject>();
    if (!object) return false;
    // Lets a field that wants a Door be given as "@#12": object 12 is found first, then its first
    // component of that class.
    found = ComponentOf(json, *object, wanted);
  }
  *static_cast<HandleBase*>(target.address) = found;
  return true;
}

bool SceneReader::ReadRef(Instance target, const Json& json) {
  const Type& wanted = *target.type->element;
  auto& ref = *static_cast<RefBase*>(target.address);
  if (json.IsText() && wanted.IsA(TypeOf<Asset>())) {
    const Ref<Asset> asset = Blaming(json, [&] { return AssetLibrary::Get().Load(json.AsText(), wanted); });
    if (!asset) throw DocumentError(json, fmt::format("there is no {} at {}", wanted.name, json.AsText()));
    // Shares ownership with the library's asset, but points at its `wanted` part and keeps the
    // actual class beside it.
    ref = RefBase({asset.Shared(), Unwrapped(asset).AddressAs(wanted)}, asset.ActualType());
    return true;
  }
  if (!NamesAClass(json)) return false;

  const auto& [typeName, values] = OnlyEntry(json);
  // A lone capitalised key can also be a field of the wanted class; a stored member of that name
  // takes precedence over a class.
  if (const Member* member = wanted.FindMember(typeName); member && member->isStored) return false;
  const Type& actual = FindType(values, typeName);
  Blaming(values, [&] { Read(target.type->Emplace(ref, actual), values); });
  return true;
}

Handle<Object> SceneReader::FindTarget(const Json& at, std::string_view text, const Type& assetType) const {
  // The first colon splits path and class, so "@#12:game::Door" gives "@#12" and the full
  // "game::Door".
  const size_t colon = text.find(':');
  const std::string_view path = text.substr(0, colon);

  Handle<SceneObject> object;
  if (path.starts_with(kObjectPrefix)) {
    const auto found = objectsById.find(ParseInt(path.substr(kObjectPrefix.size())).value_or(-1));
    if (found == objectsById.end()) throw DocumentError(at, "the object referred to has been left out");
    object = found->second;
  } else {
    const auto load = [&](const Type& type) {
      return Blaming(at, [&] { return AssetLibrary::Get().Load(path, type); });
    };
    const Ref<Asset> asset = load(assetType);
    if (!asset) throw DocumentError(at, fmt::format("there is no asset {}; an object is written \"@Name\"", path));
    if (!asset.As<Template>()) return asset.Get();
    // This is the template's own root, shared by all who refer to it, not a live copy.
    object = asset.As<Template>()->Root();
  }
  if (colon == std::string_view::npos) return object;
  return ComponentOf(at, *object, FindType(at, text.substr(colon + 1)));
}

SignalBinding SceneReader::ReadBinding(const Json& at, std::string_view text, const Type* argument) {
  std::optional<Json> constant;
  // For "@#12:Door.Open(3)" the bracket is at 14 and the size 17, so one character from 15 is the
  // constant. It is cut off before the search for the last dot, which could otherwise hit one
  // inside it, as in "(0.5)". The remaining text splits into "@#12:Door" and "Open".
  if (const size_t bracket = text.find('('); bracket != std::string_view::npos && text.ends_with(')')) {
    constant = ParseConstant(at, text.substr(bracket + 1, text.size() - bracket - 2));
    text = text.substr(0, bracket);
  }
  const size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) throw DocumentError(at, "expected a binding such as \"@Object.Member\"");
  const std::string_view name = text.substr(dot + 1);
  std::string_view targetText = text.substr(0, dot);
  const bool meansTheObject = targetText.ends_with(kObjectItself);
  // FindTarget would take the suffix for a component's class and fail.
  if (meansTheObject) targetText.remove_suffix(kObjectItself.size());
  const Handle<Object> target = FindTarget(at, targetText, TypeOf<Asset>());
  const auto object = target.As<SceneObject>();

  std::vector<SignalBinding> fitting;
  for (const Handle<Object>& candidate : meansTheObject ? std::vector{target} : OwnersOfMember(target, name)) {
    SignalBinding binding{candidate};
    if (TryBind(binding, name, argument, constant)) fitting.push_back(std::move(binding));
  }
  // Exactly one candidate must fit. Two components with a suitable member are an error, so that
  // component order never decides silently.
  if (fitting.size() == 1) return fitting.front();

  const std::string where = object ? object->GetPath().str() : InstanceOf(*target).type->name;
  if (!fitting.empty()) throw DocumentError(at, fmt::format("several components of {} have {}; name one", where, name));
  const std::string given = constant ? constant->Dump() : argument ? argument->name : "no argument";
  throw DocumentError(at, fmt::format("{} has no reflected member {} that takes {}", where, name, given));
}

bool SceneReader::TryBind(SignalBinding& binding, std::string_view name, const Type* argument,
                          const std::optional<Json>& constant) {
  const Type& type = *InstanceOf(*binding.target).type;
  // Without a constant, the member has to suit what the signal passes.
  if (!constant) return (binding.member = type.FindMemberTaking(name, argument)) != nullptr;

  for (const Member* member : type.Members()) {
    // A method without parameters has nowhere to put the constant. The signal's own argument plays
    // no part from here on.
    if (member->name != name || (member->IsMethod() && member->parameters.empty())) continue;
    const Type& taken = member->IsMethod() ? *member->parameters.front() : *member->type;
    if (!member->CanTake(&taken)) continue;
    binding.member = member;
    // The constant is converted now, to the method's first parameter type or the field's type. If
    // that fails, the next member of the name is tried; the caller drops a half-filled binding
    // when this returns false.
    binding.constant = Value::Default(taken);
    if (TryRead(binding.constant.View(), *constant)) return true;
  }
  return false;
}

}  // namespace tarvil::inline engine
