#include "pack/wiring.h"

#include <cctype>

#include "engine/base/text/text.h"
#include "engine/reflect/json_mapping.h"
#include "engine/scene/component.h"
#include "pack/bundle_plan.h"
#include "pack/component_reference.h"
#include "pack/composer.h"
#include "pack/source_tree.h"

namespace tarvil::pack {
namespace {

constexpr std::string_view kYaml = ".yaml";
constexpr std::string_view kBundlesFolder = "bundles/";
const std::string kBundlePlan = "bundles/bundles.yaml";
constexpr std::string_view kNotReachedFolders[] = {"shop_tools/test_scenes/", "gallery/"};
// The code of the scenes that try one thing out, beside the battle's and the content's.
constexpr std::string_view kTestSceneCode[] = {"battle/tools/", "content/tools/"};
// The benches, and the scenes that try one thing out.
constexpr std::string_view kDeveloperScenes[] = {"Bench.scene.yaml", "Test.scene.yaml"};

bool IsInFolder(const std::string& file, std::string_view folder) {
  return ("/" + file).find("/" + std::string(folder)) != std::string::npos;
}

bool IsInFolderOutsideTheGame(const std::string& file) {
  return std::ranges::any_of(kNotReachedFolders, [&](std::string_view folder) { return IsInFolder(file, folder); });
}

/// The code of the benches, galleries and test scenes, which a player never runs.
bool IsOutsideTheGameCode(const Path& file) {
  const std::string name = file.generic_string();
  return file.filename().string().find("bench") != std::string::npos || IsInFolderOutsideTheGame(name) ||
         std::ranges::any_of(kTestSceneCode, [&](std::string_view folder) { return IsInFolder(name, folder); });
}

bool IsOutsideTheGame(const std::string& file) {
  return std::ranges::any_of(kDeveloperScenes, [&](std::string_view end) { return file.ends_with(end); }) ||
         IsInFolderOutsideTheGame(file);
}

bool IsWordLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

/// A source with its comments, texts, characters and `#if 0` blocks blanked out, and the texts it holds. Each text
/// leaves a `"` where it begins, so that the n-th `"` of `text` stands for `texts[n]`.
struct Code {
  std::string text;
  std::vector<std::string> texts;
};

/// The length of a raw text's opening (`R"`, `u8R"`, `LR"`...) at `at`, or 0.
size_t RawOpening(std::string_view source, size_t at) {
  if (at > 0 && IsWordLetter(source[at - 1])) return 0;
  for (const std::string_view opening : {"R\"", "u8R\"", "uR\"", "UR\"", "LR\""}) {
    if (source.substr(at).starts_with(opening)) return opening.size();
  }
  return 0;
}

/// Where the `#if 0` that begins the line at `at` stops leaving code out: past its `#endif`, or at its `#else` or
/// `#elif`. `npos` when the line is no such directive.
size_t PastDisabledBlock(std::string_view source, size_t at) {
  const auto directive = [&](size_t line) {
    size_t from = source.find_first_not_of(" \t", line);
    if (from == std::string_view::npos || source[from] != '#') return std::string_view();
    from = source.find_first_not_of(" \t", from + 1);
    if (from == std::string_view::npos) return std::string_view();
    const size_t end = source.find('\n', from);
    return source.substr(from, end == std::string_view::npos ? end : end - from);
  };
  const auto isWord = [](std::string_view line, std::string_view word) {
    return line.starts_with(word) && (line.size() == word.size() || !IsWordLetter(line[word.size()]));
  };
  const std::string_view first = directive(at);
  if (!isWord(first, "if") || Trim(first.substr(2)) != "0") return std::string_view::npos;
  int depth = 0;
  for (size_t line = source.find('\n', at); line != std::string_view::npos; line = source.find('\n', line)) {
    ++line;
    const std::string_view next = directive(line);
    if (isWord(next, "if") || isWord(next, "ifdef") || isWord(next, "ifndef")) {
      ++depth;
    } else if (isWord(next, "endif") && depth-- == 0) {
      return source.find('\n', line);
    } else if ((isWord(next, "else") || isWord(next, "elif")) && depth == 0) {
      return line;
    }
  }
  return source.size();
}

Code Blanked(std::string_view source) {
  Code code;
  code.text.reserve(source.size());
  size_t at = 0;
  const auto blank = [&](size_t end) {
    for (; at < end && at < source.size(); ++at) code.text += source[at] == '\n' ? '\n' : ' ';
  };
  const auto blankText = [&](size_t end) {
    code.text += '"';
    ++at;
    blank(end);
  };
  bool isLineStart = true;
  while (at < source.size()) {
    const char letter = source[at];
    const char next = at + 1 < source.size() ? source[at + 1] : '\0';
    const char before = at > 0 ? source[at - 1] : '\0';
    const size_t rawOpening = RawOpening(source, at);
    if (isLineStart && letter == '#') {
      const size_t lineStart = source.rfind('\n', at) == std::string_view::npos ? 0 : source.rfind('\n', at) + 1;
      if (const size_t end = PastDisabledBlock(source, lineStart); end != std::string_view::npos) {
        blank(end);
        continue;
      }
    }
    isLineStart = letter == '\n' || (isLineStart && (letter == ' ' || letter == '\t'));
    if (letter == '/' && next == '/') {
      blank(source.find('\n', at));
    } else if (letter == '/' && next == '*') {
      const size_t end = source.find("*/", at + 2);
      blank(end == std::string_view::npos ? end : end + 2);
    } else if (rawOpening != 0) {
      const size_t quote = at + rawOpening - 1;
      const size_t open = source.find('(', quote);
      const std::string close = ")" + std::string(source.substr(quote + 1, open - quote - 1)) + "\"";
      const size_t end = open == std::string_view::npos ? open : source.find(close, open);
      code.texts.emplace_back(end == std::string_view::npos ? "" : source.substr(open + 1, end - open - 1));
      blankText(end == std::string_view::npos ? end : end + close.size());
    } else if (letter == '"' || (letter == '\'' && !std::isalnum(static_cast<unsigned char>(before)))) {
      size_t end = at + 1;
      while (end < source.size() && source[end] != letter && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
      if (letter == '"') {
        code.texts.emplace_back(source.substr(at + 1, std::min(end, source.size()) - at - 1));
        blankText(end + 1);
      } else {
        blank(end + 1);
      }
    } else {
      code.text += letter;
      ++at;
    }
  }
  return code;
}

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

/// The calls that hand a scene's name or an asset's path to the loader. A way of loading that is missing here
/// leaves what it loads unreached, so the check then fails rather than passes.
bool IsLoad(std::string_view token) {
  static const std::set<std::string_view> kLoads = {
      "Load",           "LoadAsync",        "CanLoad",       "ReadAhead",    "LoadScene",
      "LoadSceneAsync", "LoadScenesAction", "SetSceneFocus", "LoadTemplate", "LoadAsset"};
  return kLoads.contains(token);
}

/// Where the bracket that opens at `at` closes; the end when it does not.
size_t Closing(const std::vector<std::string_view>& tokens, size_t at) {
  const std::string_view open = tokens[at];
  const std::string_view close = open == "(" ? ")" : open == "<" ? ">" : "}";
  int depth = 0;
  for (size_t next = at; next < tokens.size(); ++next) {
    if (tokens[next] == open) ++depth;
    if (tokens[next] == close && --depth == 0) return next;
  }
  return tokens.size();
}

/// A class is registered with its description, or with its fields alone in one line.
bool IsRegistration(std::string_view token) { return token == "TARVIL_REFLECT" || token == "TARVIL_RECORD"; }

bool IsClassKey(std::string_view token) { return token == "class" || token == "struct" || token == "union"; }

struct SourceFile {
  std::string name;
  Path stem;
  /// The classes that it names, those that it only declares or defines aside.
  std::set<std::string, std::less<>> words;
  std::set<std::string, std::less<>> registered;
  /// The classes that it defines: `class Name {` or `struct Name : Base`.
  std::set<std::string, std::less<>> declared;
  /// Each class that it makes, with the classes whose code makes it there: those whose code calls the function
  /// of no class that makes it, and none where that function's callers are not in this source.
  std::vector<std::pair<std::string_view, std::set<std::string_view>>> made;
  /// What it hands to the loader: texts, and the names of the values that it hands over.
  std::vector<std::string> loaded;
  std::set<std::string_view> loadedNames;
  /// The sources that it includes, by their names.
  std::set<std::string> includes;
  /// A name given a text where it is declared or set: `name = "..."`, `name{"..."}`, `.name = "..."`.
  std::vector<std::pair<std::string_view, std::string>> givenTexts;
  Code code;
};

/// Follows the braces of a source, to tell whose code a token is in.
class Scopes {
 public:
  void Step(const std::vector<std::string_view>& tokens, size_t at) {
    const std::string_view token = tokens[at];
    const std::string_view before = at > 0 ? tokens[at - 1] : std::string_view();
    const std::string_view after = at + 1 < tokens.size() ? tokens[at + 1] : std::string_view();
    if (token == "{") return Open();
    if (token == "}") return Close();
    if (blocks > 0) return;
    if (token == ";") {
      isNamespaceNext = false;
      classNext = {};
    } else if (token == "namespace") {
      isNamespaceNext = true;
    } else if (IsClassKey(token) && at + 2 < tokens.size() && IsWordLetter(after[0])) {
      const std::string_view then = tokens[at + 2];
      if (then == "{" || then == ":" || then == "final") classNext = after;
    } else if (IsWordLetter(token[0]) && after == "(") {
      // The head of a function whose body may follow.
      if (before == ":" && at >= 3 && tokens[at - 2] == ":") {
        owner = {tokens[at - 3], false};
      } else if (!classes.empty() && braces.back() == Brace::Class) {
        owner = {classes.back(), false};
      } else if (before != ":" && before != "," && before != "." && before != "-") {
        owner = {token, true};
      }
    }
  }

  /// Whose code this is: a class's, or a function's of no class. Empty outside both.
  struct Owner {
    std::string_view name;
    bool isFunction = false;
  };
  Owner Current() const {
    if (blocks > 0) return owner;
    return classes.empty() ? Owner() : Owner{classes.back(), false};
  }
  bool IsInBody() const { return blocks > 0; }

 private:
  enum class Brace { Namespace, Class, Block };

  void Open() {
    if (blocks > 0) {
      ++blocks;
      braces.push_back(Brace::Block);
    } else if (isNamespaceNext) {
      braces.push_back(Brace::Namespace);
    } else if (!classNext.empty()) {
      braces.push_back(Brace::Class);
      classes.push_back(classNext);
    } else {
      ++blocks;
      braces.push_back(Brace::Block);
    }
    isNamespaceNext = false;
    classNext = {};
  }

  void Close() {
    if (braces.empty()) return;
    if (braces.back() == Brace::Block) --blocks;
    if (braces.back() == Brace::Class) classes.pop_back();
    braces.pop_back();
  }

  std::vector<Brace> braces;
  std::vector<std::string_view> classes;
  int blocks = 0;
  bool isNamespaceNext = false;
  std::string_view classNext;
  Owner owner;
};

/// The classes whose code runs that of `owner`, following the calls of functions of no class within one source.
std::set<std::string_view> ClassesRunning(Scopes::Owner owner,
                                          const std::multimap<std::string_view, Scopes::Owner>& callers) {
  std::set<std::string_view> classes;
  std::set<std::string_view> functions;
  std::vector<Scopes::Owner> next = {owner};
  while (!next.empty()) {
    const Scopes::Owner at = next.back();
    next.pop_back();
    if (!at.isFunction) {
      classes.insert(at.name);
      continue;
    }
    if (!functions.insert(at.name).second) continue;
    const auto [begin, end] = callers.equal_range(at.name);
    // Called from elsewhere, or from nowhere.
    if (begin == end) classes.insert({});
    for (auto caller = begin; caller != end; ++caller) next.push_back(caller->second);
  }
  return classes;
}

SourceFile ReadSource(const Path& folder, const Path& file) {
  SourceFile source{.name = file.lexically_relative(folder).generic_string(),
                    .stem = Path(file).replace_extension(),
                    .code = Blanked(ReadFile(file).value_or(""))};
  const std::vector<std::string_view> tokens = Tokens(source.code.text);
  std::vector<size_t> textAt(tokens.size(), 0);
  for (size_t at = 0, count = 0; at < tokens.size(); ++at) textAt[at] = tokens[at] == "\"" ? count++ : count;
  const auto textOf = [&](size_t at) -> const std::string& { return source.code.texts.at(textAt[at]); };

  Scopes scopes;
  std::vector<std::pair<std::string_view, Scopes::Owner>> madeIn;
  std::multimap<std::string_view, Scopes::Owner> callers;
  for (size_t at = 0; at < tokens.size(); ++at) {
    scopes.Step(tokens, at);
    const std::string_view token = tokens[at];
    const std::string_view before = at > 0 ? tokens[at - 1] : std::string_view();
    const std::string_view after = at + 1 < tokens.size() ? tokens[at + 1] : std::string_view();
    if (!IsWordLetter(token[0])) continue;
    // Declaring a class, or defining it, does not name it.
    if (IsClassKey(before) && (after == ";" || after == "{" || after == ":" || after == "final")) {
      if (after != ";") source.declared.emplace(token);
    } else {
      source.words.emplace(token);
    }
    if (IsRegistration(token) && at + 2 < tokens.size() && after == "(") source.registered.emplace(tokens[at + 2]);
    if (const std::string_view made = MadeAt(tokens, at); !made.empty()) madeIn.emplace_back(made, scopes.Current());
    if (after == "(" && scopes.IsInBody()) callers.emplace(token, scopes.Current());
    if (after == "=" || after == "{" || after == "(") {
      if (at + 2 < tokens.size() && tokens[at + 2] == "\"") source.givenTexts.emplace_back(token, textOf(at + 2));
    }
    if (token == "include" && before == "#" && after == "\"") source.includes.insert(textOf(at + 1));
    if (IsLoad(token) && at + 1 < tokens.size()) {
      size_t open = at + 1;
      if (tokens[open] == "<") open = Closing(tokens, open) + 1;
      if (open >= tokens.size() || tokens[open] != "(") continue;
      const size_t close = Closing(tokens, open);
      for (size_t inside = open + 1; inside < close; ++inside) {
        if (tokens[inside] == "\"") source.loaded.push_back(textOf(inside));
        if (IsWordLetter(tokens[inside][0])) source.loadedNames.insert(tokens[inside]);
      }
    }
  }
  for (const auto& [made, owner] : madeIn) source.made.emplace_back(made, ClassesRunning(owner, callers));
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

/// Every text in a document, where a scene's name or an asset's path may stand.
void ForEachText(const Json& json, const auto& visit) {
  if (json.IsText()) visit(json.AsText());
  if (json.IsArray()) {
    for (const Json& item : json.Items()) ForEachText(item, visit);
  }
  if (json.IsObject()) {
    for (const JsonMember& member : json.Members()) ForEachText(member.value, visit);
  }
}

/// Every text of a composed scene or template but its objects' own names, which no load takes.
void ForEachTextOfObjects(const Json& objects, const auto& visit) {
  for (const Json& object : objects.Items()) {
    for (const JsonMember& member : object.Members()) {
      if (member.key == "children") {
        ForEachTextOfObjects(member.value, visit);
      } else if (member.key != "name") {
        ForEachText(member.value, visit);
      }
    }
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
  std::map<std::string_view, const SourceFile*> byName;
  for (const SourceFile& source : sources) byName.emplace(source.name, &source);
  // A value that a source hands over has its text there, in its namesake or in a header that it includes.
  for (const SourceFile& loader : sources) {
    loadedTexts.insert(loader.loaded.begin(), loader.loaded.end());
    if (loader.loadedNames.empty()) continue;
    std::set<std::string_view> seen = {loader.name};
    std::vector<const SourceFile*> included = {&loader};
    for (size_t next = 0; next < included.size(); ++next) {
      for (const std::string& name : included[next]->includes) {
        const auto found = byName.find(name);
        if (found != byName.end() && seen.insert(name).second) included.push_back(found->second);
      }
    }
    for (const SourceFile& source : sources) {
      if (source.stem != loader.stem && !seen.contains(source.name)) continue;
      for (const auto& [name, text] : source.givenTexts) {
        if (loader.loadedNames.contains(name)) loadedTexts.insert(text);
      }
    }
  }

  std::set<std::string, std::less<>> componentNames;
  for (const Type* type : components) componentNames.emplace(type->name);
  for (const Type* type : components) {
    const std::string_view name = type->name;
    std::set<Path> own;
    for (const SourceFile& source : sources) {
      if (source.registered.contains(name) || source.declared.contains(name)) own.insert(source.stem);
    }
    const auto isOwn = [&](const SourceFile& source) { return own.contains(source.stem); };
    const auto makes = [&](const SourceFile& source) {
      return std::ranges::any_of(source.made, [&](const auto& made) { return made.first == name; });
    };
    if (const auto maker = std::ranges::find_if(sources, [&](const auto& s) { return !isOwn(s) && makes(s); });
        maker != sources.end()) {
      Meet(*type, maker->name);
      continue;
    }
    // Its own files make it: in the code of another component, which must be met, or in its own or a plain
    // function's, which runs once another source names it.
    const auto namedBy = [&](std::string_view word) {
      return std::ranges::find_if(sources,
                                  [&](const auto& other) { return !isOwn(other) && other.words.contains(word); });
    };
    for (const SourceFile& source : sources) {
      if (!isOwn(source)) continue;
      for (const auto& [made, owners] : source.made) {
        if (made != name) continue;
        for (const std::string_view owner : owners) {
          if (owner != name && componentNames.contains(owner)) {
            madeByOthers.push_back({.type = type, .file = source.name, .maker = std::string(owner)});
          } else if (const auto named = namedBy(name); named != sources.end()) {
            Meet(*type, named->name);
          } else if (const auto ownerNamed = owner.empty() ? sources.end() : namedBy(owner);
                     ownerNamed != sources.end()) {
            Meet(*type, ownerNamed->name);
          }
        }
      }
    }
  }
}

void Wiring::MeetThroughOthers() {
  std::map<std::string_view, const Type*> byName;
  for (const Type* type : components) byName.emplace(type->name, type);
  size_t count = 0;
  do {
    count = met.size();
    MeetBases();
    for (const MadeByOther& made : madeByOthers) {
      const auto maker = byName.find(made.maker);
      if (maker != byName.end() && met.contains(maker->second)) Meet(*made.type, made.file);
    }
  } while (met.size() != count);
}

void Wiring::ReadScenes(const std::vector<Path>& assetRoots) {
  SourceTree sources(assetRoots);
  Composer composer(sources);
  const BundlePlan plan = sources.Has(kBundlePlan) ? BundlePlan::Read(sources.Document(kBundlePlan)) : BundlePlan();
  // What the game can load, by its path, and scenes also by their name in lower case, as the loader finds them.
  std::map<std::string, std::string, std::less<>> loadable;
  std::map<std::string, std::string, std::less<>> scenesByName;
  std::vector<std::string> reached;
  for (const auto& name : sources.Files() | std::views::keys) {
    if (!name.ends_with(kYaml) || name == "theme.yaml" || name == kBundlePlan || name.starts_with("server/")) continue;
    std::string entry = name.substr(0, name.size() - kYaml.size());
    if (entry.ends_with(".terms") || (!entry.ends_with(".scene") && sources.Document(name).Has("params"))) continue;
    if (name.starts_with(kBundlesFolder)) {
      // A bundle that the plan does not list is never packed.
      const size_t folderEnd = name.find('/', kBundlesFolder.size());
      if (!plan.Has(name.substr(kBundlesFolder.size(), folderEnd - kBundlesFolder.size()))) continue;
      // The game loads a bundle's objects by the bundle's name and their own, which no file spells as a path.
      if (!entry.ends_with(".scene")) {
        reached.push_back(name);
        continue;
      }
    }
    if (entry.ends_with(".scene")) {
      entry.resize(entry.size() - std::string_view(".scene").size());
      scenesByName.emplace(ToLower(Path(entry).filename().string()), name);
    } else if (entry.ends_with(".asset")) {
      entry.resize(entry.size() - std::string_view(".asset").size());
    }
    loadable.emplace(entry, name);
  }

  const auto reachFile = [&](auto& files, std::string_view key) {
    if (const auto found = files.find(key); found != files.end()) {
      reached.push_back(found->second);
      files.erase(found);
    }
  };
  const auto reach = [&](std::string_view text) {
    reachFile(scenesByName, ToLower(text));
    for (const std::string& chainStep : Split(text, '|')) {
      const std::string step = Trim(chainStep);
      reachFile(loadable, step);
      // A data asset's method in a binding: `ui/formats/number.Format`.
      if (const size_t dot = step.rfind('.'); dot != std::string::npos) reachFile(loadable, step.substr(0, dot));
    }
  };
  for (const std::string& text : loadedTexts) reach(text);

  std::set<std::string> seen;
  for (size_t next = 0; next < reached.size(); ++next) {
    const std::string file = reached[next];
    if (!seen.insert(file).second || IsOutsideTheGame(file)) continue;
    const bool isDataAsset = file.ends_with(".asset.yaml");
    const Json composed = isDataAsset                     ? composer.ComposeDataAsset(file)
                          : file.ends_with(".scene.yaml") ? composer.ComposeScene(file)
                                                          : composer.ComposeTemplate(file);
    // With the templates that it uses expanded, so that what they name counts too.
    if (isDataAsset) {
      ForEachText(composed, reach);
      continue;
    }
    for (const JsonMember& member : composed.Members()) {
      if (member.key == "objects") {
        ForEachTextOfObjects(member.value, reach);
      } else {
        ForEachText(member.value, reach);
      }
    }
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
