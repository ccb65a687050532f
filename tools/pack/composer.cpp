/*
 * Turns source documents into trees of nodes with ids and writes these out as JSON. Expand builds
 * one object: if it uses a template, Use builds that first, and Apply then lays the object's own
 * settings, components, overrides and children over it. Each use of a file gets a Scope, whose
 * number marks the references written there; they are resolved once the file's objects are in
 * place. Ids and scope numbers come from one counter, which starts again with each scene or
 * template.
 */
#include "pack/composer.h"

#include <algorithm>

#include "engine/assets/archive.h"
#include "engine/reflect/json_mapping.h"
#include "pack/importer.h"
#include "pack/substitution.h"

namespace tarvil::pack {
namespace {

constexpr const char* kThemeFile = "theme.yaml";
constexpr std::string_view kSettings[] = {"name", "active", "layer", "tag", "position", "rotation", "scale"};
constexpr std::string_view kStructure[] = {"use",  "when",       "unless",   "slot",
                                           "rect", "components", "children", "overrides"};

bool IsObjectKey(std::string_view key) {
  return std::ranges::count(kSettings, key) > 0 || std::ranges::count(kStructure, key) > 0;
}

void Require(bool holds, const Json& at, std::string_view expected) {
  if (!holds) throw DocumentError(at, fmt::format("expected {}, found {}", expected, Describe(at.GetKind())));
}

void RefuseOtherKeys(const Json& source) {
  for (const auto& [key, value] : source.Members()) {
    if (!IsObjectKey(key)) throw DocumentError(value, fmt::format("an object has no key {}", key));
  }
}

const Json::Array& ListIn(const Json& json, std::string_view what) {
  Require(json.IsNull() || json.IsArray(), json, what);
  return json.Items();
}

void SetOrigins(Json& json, uint32_t origin) {
  json.origin = origin;
  if (json.IsArray()) std::ranges::for_each(json.EditItems(), [&](Json& item) { SetOrigins(item, origin); });
  if (json.IsObject()) std::ranges::for_each(json.EditMembers(), [&](auto& entry) { SetOrigins(entry.value, origin); });
}

/// `Class` or `{Class: fields}`
JsonMember ReadComponent(const Json& entry) {
  Require(entry.IsText() || entry.Members().size() == 1, entry, "a component: one class name with its fields under it");
  JsonMember component = entry.IsText() ? JsonMember{entry.AsText()} : entry.Members().front();
  Require(component.value.IsNull() || component.value.IsObject(), component.value, "the component's fields");
  component.value.EditMembers();
  component.value.origin = entry.origin;
  return component;
}

/// Only what the node had before this source can be merged into, so one list may hold a class twice.
void MergeComponents(Node& node, Json::Object incoming) {
  auto inherited = static_cast<std::ptrdiff_t>(node.components.size());
  for (auto& [name, fields] : incoming) {
    // Taken anew each round, because adding and erasing invalidate iterators. The search stops at
    // `inherited`: on a node with one Image, `[Image, Button, Button]` changes that Image and adds
    // two Buttons.
    const auto end = node.components.begin() + inherited;
    const auto existing = std::ranges::find(node.components.begin(), end, name, &JsonMember::key);
    const bool isWanted = IsWanted(fields);
    fields.Remove("when");
    fields.Remove("unless");

    if (existing == end) {
      // A name with a leading `+` does not match the inherited class, so `+Image` adds a second
      // Image; the sign is dropped here.
      if (isWanted) node.components.push_back({name.substr(name.starts_with('+')), std::move(fields)});
    } else if (isWanted) {
      for (const auto& [key, value] : fields.Members()) {
        if (!value.IsNull()) existing->value[key] = value;
      }
    } else {
      // An unwanted entry takes the inherited component away, and the bound moves down with it so
      // that it still excludes what this source added.
      node.components.erase(existing);
      --inherited;
    }
  }
  // Other components look for the rectangle as they are attached.
  std::ranges::stable_partition(node.components, [](const JsonMember& entry) { return entry.key == "RectTransform"; });
}

Json Document(const auto& roots) {
  Json::Array objects;
  for (const Node& root : roots) objects.push_back(root.ToJson());
  return {{"objects", std::move(objects)}};
}

}  // namespace

Composer::Composer(SourceTree& sources) : sources(sources) {
  if (sources.Has(kThemeFile)) theme = ResolveTheme(sources.Document(kThemeFile));
}

Json Composer::ComposeScene(const std::string& file) {
  // The top node only holds the others: it takes id 1, the file's scope takes 2, and the objects
  // count from 3.
  Node top{.id = lastId = 1};
  Scope scope{++lastId};
  AddChildren(top, Substitute(sources.Document(file), nullptr, theme), scope);
  ResolveReferences(top, scope.file);
  return Document(top.children);
}

Json Composer::ComposeTemplate(const std::string& file) {
  Json use = file;
  use.origin = sources.StartOf(file).origin;
  return Document(std::array{Use(use, nullptr, lastId = 1)});
}

Json Composer::ComposeDataAsset(const std::string& file) { return Substitute(sources.Document(file), nullptr, theme); }

Node Composer::Expand(const Json& source, Scope& scope, int id) {
  Require(source.IsObject(), source, "an object");
  Node node{.id = id};
  if (source.Has("use")) {
    Json arguments;
    for (const auto& [key, value] : source.Members()) {
      if (!IsObjectKey(key)) arguments[key] = value;
    }
    // References in the arguments belong to the calling file, so they are marked with its number
    // before they enter the template, whose scope has another.
    MarkReferences(arguments, scope.file, id);
    node = Use(source["use"], arguments, id);
  } else {
    RefuseOtherKeys(source);
  }
  // Comes after the template, so that the object's own keys win. The name is checked last because
  // the template may supply it.
  Apply(node, source, scope);
  if (!node.settings.Has("name")) throw DocumentError(source, "an object needs a name");
  return node;
}

Node Composer::Use(const Json& use, const Json& arguments, int id) {
  std::string file;
  // A copy, because `params` is removed from it below, while an imported source is kept for later
  // uses.
  Json source = TemplateSource(use, file);
  if (std::ranges::count(filesInUse, file) > 0) throw DocumentError(use, file + " uses itself");
  filesInUse.push_back(file);
  // Pops the file on a throw too. The list holds only the files now being expanded, so a template
  // may be used twice side by side but not within itself.
  const ScopeGuard leave([this] { filesInUse.pop_back(); });

  Json parameters = Substitute(source.Get("params"), nullptr, theme);
  for (const auto& [name, value] : arguments.Members()) {
    if (!parameters.Has(name)) throw DocumentError(value, fmt::format("{} has no parameter {}", file, name));
    // A null argument leaves the default in force.
    if (!value.IsNull()) parameters[name] = value;
  }
  // Expand would refuse this key, or pass it on as an argument if the root uses a template itself.
  source.Remove("params");

  Scope scope{++lastId};
  Node root = Expand(Substitute(source, parameters, theme), scope, id);
  ResolveReferences(root, scope.file);
  // Set only after the template's own children have been added, so that this slot takes the
  // caller's children and not those.
  if (scope.slot != 0 && scope.slot != id) root.slot = scope.slot;
  return root;
}

const Json& Composer::TemplateSource(const Json& use, std::string& file) {
  Require(use.IsText(), use, "a template's path");
  const auto isThere = [&](std::string_view extension) {
    file = use.AsText() + std::string(use.AsText().ends_with(extension) ? "" : extension);
    return sources.Has(file);
  };
  // `file` is rewritten at each attempt: `ui/button` is tried as `ui/button.yaml`, then with each
  // importer's extension until a file is there.
  if (isThere(".yaml")) return sources.Document(file);

  for (const Importer* importer : Importer::All()) {
    if (!isThere(importer->extension)) continue;
    if (!imported.contains(file)) {
      Json source = importer->import(sources.Bytes(file), std::string(EntryWithoutExtension(file)));
      // Gives every imported value the start of the file as its origin, so that an error about one
      // can point there.
      SetOrigins(source, sources.StartOf(file).origin);
      imported[file] = std::move(source);
    }
    return imported[file];
  }
  throw DocumentError(use, "there is no template " + use.AsText());
}

void Composer::Apply(Node& node, const Json& source, Scope& scope) {
  for (const std::string_view key : kSettings) {
    if (!source[key].IsNull()) node.settings[key] = source[key];
  }
  if (source["slot"].BoolOr(false)) scope.slot = node.id;

  Json::Object components;
  if (!source["rect"].IsNull()) {
    Require(source["rect"].IsObject(), source["rect"], "a rectangle's fields");
    components.push_back({"RectTransform", source["rect"]});
  }
  for (const Json& entry : ListIn(source["components"], "a list of components")) {
    components.push_back(ReadComponent(entry));
  }
  for (JsonMember& component : components) MarkReferences(component.value, scope.file, node.id);
  MergeComponents(node, std::move(components));

  // Overrides go before children, so they reach what the node already had and not the objects
  // added next to it in the same source.
  ApplyOverrides(node, source["overrides"], scope);
  AddChildren(node, source["children"], scope);
}

void Composer::AddChildren(Node& node, const Json& children, Scope& scope) {
  // Slots can chain: if node 3 names slot 5 and node 5 names slot 8, the children go to node 8. A
  // slot that is gone matters only when there is a child to add.
  Node* parent = &node;
  while (parent && parent->slot != 0) parent = parent->FindById(parent->slot);
  for (const Json& child : ListIn(children, "a list of objects")) {
    if (!parent) throw DocumentError(child, "the template's slot has been removed");
    if (IsWanted(child)) parent->children.push_back(Expand(child, scope, ++lastId));
  }
}

void Composer::ApplyOverrides(Node& node, const Json& overrides, Scope& scope) {
  Require(overrides.IsNull() || overrides.IsObject(), overrides, "changes by object name");
  for (const auto& [path, changes] : overrides.Members()) {
    Node* target = node.FindBelow(changes, path);
    if (!target) throw DocumentError(changes, "the template has no object named " + path);
    Require(changes.IsObject() && !changes.Has("use"), changes, "the keys to change, without use");
    RefuseOtherKeys(changes);
    if (IsWanted(changes)) {
      // The caller's scope is passed on, so references in the changes belong to the file that
      // wrote them.
      Apply(*target, changes, scope);
    } else {
      node.RemoveDescendant(target->id);
    }
  }
}

}  // namespace tarvil::pack
