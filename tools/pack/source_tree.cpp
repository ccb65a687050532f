/*
 * Finds the source files below several roots and reads YAML into Json values that remember where
 * they were written. Each converted value gets a number from AddOrigin, which Locate turns back
 * into a file and line for error messages. Documents are converted on first use and then kept, so
 * references to them stay valid.
 */
#include "pack/source_tree.h"

#include <charconv>

#include <yaml-cpp/yaml.h>

#include "engine/reflect/json_mapping.h"

namespace tarvil::pack {
namespace {

bool IsSource(const Path& file) {
  constexpr std::string_view kNotPacked[] = {".model.yaml", ".picture.yaml", ".sound.yaml",
                                             ".part.yaml",  ".svg",          ".md"};
  const std::string name = file.filename().string();
  return !name.starts_with('.') && std::ranges::none_of(kNotPacked, [&](auto end) { return name.ends_with(end); });
}

template <class Number>
std::optional<Number> WholeTextAs(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Empty text already fails with an error, so back() is not reached. The digit at the end turns
  // away "inf", "nan" and "1."; "12px" fails because the number stops early.
  const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isdigit(text.back());
  return isNumber ? std::optional(number) : std::nullopt;
}

class YamlConverter {
 public:
  YamlConverter(SourceTree& tree, const std::string& name) : tree(tree), name(name) {}

  Json Convert(const YAML::Node& node, int line) {
    Json json;
    if (node.IsScalar()) json = ConvertScalar(node);
    if (node.IsSequence()) json = ConvertList(node);
    if (node.IsMap()) json = ConvertMap(node);
    // Set last, because the assignments above replace the whole value. A YAML null is none of the
    // three kinds and stays null, but still gets an origin.
    json.origin = tree.AddOrigin(name, line);
    return json;
  }

 private:
  static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

  Json ConvertScalar(const YAML::Node& node) const {
    const std::string& text = node.Scalar();
    // Comes before the quote test, so quoted paths count too. In "rooms/hall.scene.yaml",
    // "./door.glb" becomes "rooms/door.glb".
    if (text.starts_with("./")) return (Path(name).parent_path() / text).lexically_normal().generic_string();
    // yaml-cpp tags quoted scalars with "!", so a quoted "12" stays text.
    const bool isQuoted = node.Tag() == "!";
    if (isQuoted) return text;
    if (text == "true" || text == "false") return text == "true";
    // Integers go first, so 3 does not become a double. An integer too large for 64 bits fails
    // here and is read as a double.
    if (const auto integer = WholeTextAs<int64_t>(text)) return *integer;
    if (const auto number = WholeTextAs<double>(text)) return *number;
    return text;
  }

  Json ConvertList(const YAML::Node& node) {
    Json::Array items;
    for (const YAML::Node& item : node) items.push_back(Convert(item, LineOf(item)));
    return items;
  }

  Json ConvertMap(const YAML::Node& node) {
    Json map = Json::Object();
    for (const auto& entry : node) {
      // The value takes the line of its key, even when its block begins further down. Converting
      // before the duplicate check gives the error that line.
      Json value = Convert(entry.second, LineOf(entry.first));
      if (map.Has(entry.first.Scalar())) throw DocumentError(value, entry.first.Scalar() + " is given twice");
      map[entry.first.Scalar()] = std::move(value);
    }
    return map;
  }

  SourceTree& tree;
  const std::string& name;
};

}  // namespace

SourceTree::SourceTree(const std::vector<Path>& roots) {
  for (const Path& root : roots) {
    if (!std::filesystem::is_directory(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      // emplace keeps what is there, so the earlier root wins when two have a file of the same
      // name.
      files.emplace(entry.path().lexically_relative(root).generic_string(), entry.path());
    }
  }
}

std::string SourceTree::Bytes(const std::string& name) const {
  auto bytes = ReadFile(files.at(name));
  if (!bytes) throw FormatError("the file cannot be read");
  return std::move(*bytes);
}

const Json& SourceTree::Document(const std::string& name) {
  if (const auto found = documents.find(name); found != documents.end()) return found->second;
  try {
    // The right side is evaluated first, so a file that fails leaves no entry behind.
    return documents[name] = YamlConverter(*this, name).Convert(YAML::Load(Bytes(name)), 1);
  } catch (const YAML::Exception& error) {
    Json at;
    at.origin = AddOrigin(name, error.mark.line + 1);
    throw DocumentError(at, error.msg);
  }
}

Json SourceTree::StartOf(const std::string& name) {
  Json start;
  start.origin = AddOrigin(name, 1);
  return start;
}

uint32_t SourceTree::AddOrigin(const std::string& name, int line) {
  origins.push_back({&files.at(name), line});
  // The size after the push is the number, so the first origin is 1 and 0 stays free for
  // "unknown".
  return static_cast<uint32_t>(origins.size());
}

std::string SourceTree::Locate(uint32_t origin) const {
  if (origin == 0 || origin > origins.size()) return "";
  return fmt::format("{}:{}", origins[origin - 1].file->string(), origins[origin - 1].line);
}

}  // namespace tarvil::pack
