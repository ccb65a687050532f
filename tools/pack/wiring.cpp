#include "pack/wiring.h"

#include <cctype>

#include "engine/base/text/text.h"
#include "engine/reflect/json_mapping.h"
#include "engine/scene/component.h"
#include "pack/component_reference.h"
#include "pack/composer.h"
#include "pack/source_tree.h"

namespace tarvil::pack {
namespace {

constexpr std::string_view kYaml = ".yaml";
constexpr std::string_view kBundlesFolder = "bundles/";
constexpr std::string_view kNotReachedFolders[] = {"shop_tools/test_scenes/", "gallery/"};
// The benches, and the scenes that try one thing out.
constexpr std::string_view kDeveloperScenes[] = {"Bench.scene.yaml", "Test.scene.yaml"};

bool IsInFolderOutsideTheGame(const std::string& file) {
  return std::ranges::any_of(kNotReachedFolders, [&](std::string_view folder) {
    return ("/" + file).find("/" + std::string(folder)) != std::string::npos;
  });
}

/// The code of the benches and galleries, which a player never runs.
bool IsOutsideTheGameCode(const Path& file) {
  return file.filename().string().find("bench") != std::string::npos || IsInFolderOutsideTheGame(file.generic_string());
}

bool IsOutsideTheGame(const std::string& file) {
  return std::ranges::any_of(kDeveloperScenes, [&](std::string_view end) { return file.ends_with(end); }) ||
         IsInFolderOutsideTheGame(file);
}

/// A source with its comments, texts and characters blanked out, and the texts it holds.
struct Code {
  std::string text;
  std::vector<std::string> texts;
};

Code Blanked(std::string_view source) {
  Code code;
  code.text.reserve(source.size());
  size_t at = 0;
  const auto blank = [&](size_t end) {
    for (; at < end && at < source.size(); ++at) code.text += source[at] == '\n' ? '\n' : ' ';
  };
  while (at < source.size()) {
    const char letter = source[at];
    const char next = at + 1 < source.size() ? source[at + 1] : '\0';
    const char before = at > 0 ? source[at - 1] : '\0';
    if (letter == '/' && next == '/') {
      blank(source.find('\n', at));
    } else if (letter == '/' && next == '*') {
      const size_t end = source.find("*/", at + 2);
      blank(end == std::string_view::npos ? end : end + 2);
    } else if (letter == 'R' && next == '"' && !std::isalnum(static_cast<unsigned char>(before))) {
      const size_t open = source.find('(', at);
      const std::string close = ")" + std::string(source.substr(at + 2, open - at - 2)) + "\"";
      const size_t end = source.find(close, open);
      code.texts.emplace_back(source.substr(open + 1, end - open - 1));
      blank(end == std::string_view::npos ? end : end + close.size());
    } else if (letter == '"' || (letter == '\'' && !std::isalnum(static_cast<unsigned char>(before)))) {
      size_t end = at + 1;
      while (end < source.size() && source[end] != letter && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
      if (letter == '"') code.texts.emplace_back(source.substr(at + 1, end - at - 1));
      blank(end + 1);
    } else {
      code.text += letter;
      ++at;
    }
  }
  return code;
}

struct SourceFile {
  std::string name;
  Path stem;
  Code code;
  std::set<std::string, std::less<>> words;
  std::set<std::string, std::less<>> registered;
  std::set<std::string, std::less<>> made;
};

bool IsWordLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

/// Its words, and the single characters between them.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (size_t at = 0; at < text.size();) {
    size_t end = at + 1;
    if (IsWordLetter(text[at])) {
      while (end < text.size() && IsWordLetter(text[end])) ++end;
    }
    if (!std::isspace(static_cast<unsigned char>(text[at]))) tokens.push_back(text.substr(at, end - at));
    at = end;
  }
  return tokens;
}

/// The class of a call `Maker<Name>`, `Maker<area::Name>` or `Maker<template Name>` that starts at `at`; empty when
/// there is none.
std::string_view MadeAt(const std::vector<std::string_view>& tokens, size_t at) {
  // What makes a component: on an object, or as a service on an object of its own.
  static const std::set<std::string_view> kMakers = {"AddComponent",
                                                     "CreateNewSceneObject",
                                                     "CreateServiceFromTemplate",
                                                     "CreateServiceByTypeDontDestroy",
                                                     "AddObject",
                                                     "AddTemplate",
                                                     "Create",
                                                     "GetOrCreate"};
  if (!kMakers.contains(tokens[at]) || at + 3 >= tokens.size() || tokens[at + 1] != "<") return {};
  std::string_view name;
  for (size_t next = at + 2; next < tokens.size(); ++next) {
    if (tokens[next] == ">") return name;
    if (tokens[next] == ":" || tokens[next] == "template") continue;
    if (!IsWordLetter(tokens[next][0])) return {};
    name = tokens[next];
  }
  return {};
}

/// A class is registered with its description, or with its fields alone in one line.
bool IsRegistration(std::string_view token) { return token == "TARVIL_REFLECT" || token == "TARVIL_RECORD"; }

SourceFile ReadSource(const Path& folder, const Path& file) {
  SourceFile source{.name = file.lexically_relative(folder).generic_string(),
                    .stem = Path(file).replace_extension(),
                    .code = Blanked(ReadFile(file).value_or(""))};
  const std::vector<std::string_view> tokens = Tokens(source.code.text);
  for (size_t at = 0; at < tokens.size(); ++at) {
    if (!IsWordLetter(tokens[at][0])) continue;
    source.words.emplace(tokens[at]);
    if (IsRegistration(tokens[at]) && at + 2 < tokens.size() && tokens[at + 1] == "(") {
      source.registered.emplace(tokens[at + 2]);
    }
    if (const std::string_view made = MadeAt(tokens, at); !made.empty()) source.made.emplace(made);
  }
  return source;
}

/// Every class of a component in a composed document.
void ForEachComponent(const Json& objects, const auto& visit) {
  for (const Json& object : objects.Items()) {
    for (const Json& component : object["components"].Items()) {
      for (const JsonMember& member : component.Members()) visit(member.key);
    }
    ForEachComponent(object["children"], visit);
  }
}

/// Every text in a document, where a template's path may stand.
void ForEachText(const Json& json, const auto& visit) {
  if (json.IsText()) visit(json.AsText());
  if (json.IsArray()) {
    for (const Json& item : json.Items()) ForEachText(item, visit);
  }
  if (json.IsObject()) {
    for (const JsonMember& member : json.Members()) ForEachText(member.value, visit);
  }
}

}  // namespace

std::vector<const Type*> RegisteredComponents() {
  std::vector<const Type*> components;
  const Type& root = TypeOf<Component>();
  for (const Type* type : Type::AllDescribed()) {
    if (type->Is(Type::Kind::Class) && type != &root && type->IsA(root)) components.push_back(type);
  }
  return components;
}

Wiring::Wiring(const std::vector<const Type*>& components, const std::vector<Path>& assetRoots, const Path& codeFolder)
    : components(components) {
  ReadCode(codeFolder);
  ReadScenes(assetRoots);
  MeetThroughOthers();
}

void Wiring::Meet(const Type& type, const std::string& where) { met.try_emplace(&type, where); }

void Wiring::ReadCode(const Path& codeFolder) {
  std::vector<SourceFile> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(codeFolder)) {
    const Path& file = entry.path();
    const bool isCode = file.extension() == ".h" || file.extension() == ".cpp";
    if (entry.is_regular_file() && isCode && !IsOutsideTheGameCode(file.lexically_relative(codeFolder))) {
      sources.push_back(ReadSource(codeFolder, file));
    }
  }
  std::ranges::sort(sources, {}, &SourceFile::name);
  for (const SourceFile& source : sources) codeTexts.insert(source.code.texts.begin(), source.code.texts.end());

  for (const Type* type : components) {
    const std::string_view name = type->name;
    std::set<Path> own;
    for (const SourceFile& source : sources) {
      if (source.registered.contains(name)) own.insert(source.stem);
    }
    const auto isOwn = [&](const SourceFile& source) { return own.contains(source.stem); };
    const auto makes = [&](const SourceFile& source) { return source.made.contains(name); };
    const auto names = [&](const SourceFile& source) { return !isOwn(source) && source.words.contains(name); };
    auto maker =
        std::ranges::find_if(sources, [&](const SourceFile& source) { return !isOwn(source) && makes(source); });
    if (maker != sources.end()) {
      Meet(*type, maker->name);
      continue;
    }
    // It makes itself, or a neighbour in its files makes it: that code runs once another source names it, or once
    // a neighbour is met.
    const auto selfMaker = std::ranges::find_if(sources, [&](const SourceFile& s) { return isOwn(s) && makes(s); });
    if (selfMaker == sources.end()) continue;
    if (const auto named = std::ranges::find_if(sources, names); named != sources.end()) {
      Meet(*type, named->name);
      continue;
    }
    MadeByNeighbours& made = madeByNeighbours.emplace_back(MadeByNeighbours{.type = type, .file = selfMaker->name});
    for (const SourceFile& source : sources) {
      if (isOwn(source)) made.neighbours.insert(source.registered.begin(), source.registered.end());
    }
    made.neighbours.erase(std::string(name));
  }
}

void Wiring::MeetThroughOthers() {
  std::map<std::string_view, const Type*> byName;
  for (const Type* type : components) byName.emplace(type->name, type);
  size_t count = 0;
  do {
    count = met.size();
    MeetBases();
    for (const MadeByNeighbours& made : madeByNeighbours) {
      const bool isNeighbourMet = std::ranges::any_of(made.neighbours, [&](const std::string& neighbour) {
        const auto type = byName.find(neighbour);
        return type != byName.end() && met.contains(type->second);
      });
      if (isNeighbourMet) Meet(*made.type, made.file);
    }
  } while (met.size() != count);
}

void Wiring::ReadScenes(const std::vector<Path>& assetRoots) {
  SourceTree sources(assetRoots);
  Composer composer(sources);
  std::map<std::string, std::string> templates;  // by path, their files
  std::vector<std::string> reached;
  for (const auto& name : sources.Files() | std::views::keys) {
    if (!name.ends_with(kYaml) || IsOutsideTheGame(name) || name == "theme.yaml") continue;
    const std::string entry = name.substr(0, name.size() - kYaml.size());
    if (entry.ends_with(".terms") || name.starts_with("server/") || name == "bundles/bundles.yaml") continue;
    if (entry.ends_with(".scene") || entry.ends_with(".asset")) {
      reached.push_back(name);
    } else if (sources.Document(name).Has("params")) {
      continue;
    } else if (name.starts_with(kBundlesFolder)) {
      // The game loads a bundle's objects by the bundle's name and their own, which no file spells as a path.
      reached.push_back(name);
    } else {
      templates.emplace(entry, name);
    }
  }
  for (const std::string& text : codeTexts) {
    if (const auto found = templates.find(text); found != templates.end()) {
      reached.push_back(found->second);
      templates.erase(found);
    }
  }

  for (size_t next = 0; next < reached.size(); ++next) {
    const std::string file = reached[next];
    const bool isDataAsset = file.ends_with(".asset.yaml");
    const Json composed = isDataAsset                     ? composer.ComposeDataAsset(file)
                          : file.ends_with(".scene.yaml") ? composer.ComposeScene(file)
                                                          : composer.ComposeTemplate(file);
    // With the templates that it uses expanded, so that what they name counts too.
    ForEachText(composed, [&](const std::string& text) {
      if (const auto found = templates.find(text); found != templates.end()) {
        reached.push_back(found->second);
        templates.erase(found);
      }
    });
    if (isDataAsset) continue;
    ForEachComponent(composed["objects"], [&](const std::string& className) {
      if (const Type* type = Type::Find(className)) Meet(*type, file);
    });
  }
}

void Wiring::MeetBases() {
  std::vector<std::pair<const Type*, std::string>> derived(met.begin(), met.end());
  while (!derived.empty()) {
    const auto [type, where] = derived.back();
    derived.pop_back();
    for (const Type::Base& base : type->bases) {
      if (met.try_emplace(base.type, where).second) derived.emplace_back(base.type, where);
    }
  }
}

std::vector<std::string> Wiring::Faults(const Path& leftOutList) const {
  std::map<std::string, const Type*, std::less<>> byName;
  for (const Type* type : components) byName.emplace(SceneName(*type), type);

  std::vector<std::string> faults;
  std::map<std::string, int, std::less<>> listed;
  const std::string listName = leftOutList.filename().string();
  const std::vector<std::string> lines = Split(ReadFile(leftOutList).value_or(""), '\n');
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string line = Trim(lines[index]);
    if (line.empty() || line.starts_with('#')) continue;
    const std::string at = fmt::format("{}:{}", listName, index + 1);
    const size_t colon = line.find(": ");
    const std::string name = Trim(std::string_view(line).substr(0, colon));
    if (colon == std::string_view::npos || Trim(std::string_view(line).substr(colon + 2)).empty()) {
      faults.push_back(fmt::format("{}: {} needs a reason: `Name: why it stays out of play`", at, name));
      continue;
    }
    const auto [earlier, isNew] = listed.emplace(name, static_cast<int>(index + 1));
    const auto type = byName.find(name);
    if (!isNew) {
      faults.push_back(fmt::format("{}: {} is listed before, on line {}", at, name, earlier->second));
    } else if (type == byName.end()) {
      faults.push_back(fmt::format("{}: {} is not a registered component", at, name));
    } else if (const auto place = met.find(type->second); place != met.end()) {
      faults.push_back(fmt::format("{}: {} is listed as left out of play, but {} uses it", at, name, place->second));
    }
  }
  for (const auto& [name, type] : byName) {
    if (!met.contains(type) && !listed.contains(name)) {
      faults.push_back(
          fmt::format("{}: no game scene places it and no game code makes it; wire it, or list it in {} "
                      "with the reason it stays out of play",
                      name, listName));
    }
  }
  return faults;
}

}  // namespace tarvil::pack
