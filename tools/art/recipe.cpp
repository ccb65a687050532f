/*
 * Reads YAML recipes into trees of Data and resolves names, sums and copies only when a value is
 * asked for. A Value pairs a piece of the tree with a chain of scopes; adding variables makes a
 * new Value with a further scope and leaves the old one as it was. RecipeFiles parses a file,
 * gathers its definitions and those of its includes into one scope, and returns the root Value
 * with it. Scopes further in share the random source, so the order of reading decides which
 * numbers are drawn, unless Seeded starts a new source.
 */
#include "art/recipe.h"

#include <yaml-cpp/yaml.h>

#include "art/expression.h"
#include "engine/base/math/color.h"

namespace tarvil::art {

// For a map, `keys[i]` names `items[i]`; a list fills just `items`, and a scalar just `text`.
// `place` is the file and line that errors report.
struct Value::Data {
  YAML::NodeType::value kind = YAML::NodeType::Scalar;
  std::string place;
  std::string text;
  std::vector<std::string> keys;
  std::vector<std::shared_ptr<const Data>> items;
};

// Names are sought from here outwards through `outer`. Each new scope must be given a `dice`, as
// Random looks no further than the innermost one.
struct Value::Scope {
  std::shared_ptr<const Scope> outer;
  std::shared_ptr<Dice> dice;
  std::map<std::string, Value, std::less<>> variables;
  /// Unlike variables, these are read with the variables of the place that uses them.
  std::map<std::string, std::shared_ptr<const Data>, std::less<>> definitions;
};

namespace {

constexpr int kDeepestAlias = 32;

std::shared_ptr<const Value::Data> Convert(const YAML::Node& node, const std::string& file) {
  auto data = std::make_shared<Value::Data>();
  data->kind = node.Type();
  // The parser counts lines from zero.
  data->place = fmt::format("{}:{}", file, node.Mark().line + 1);
  if (node.IsScalar()) data->text = node.Scalar();
  for (const auto& item : node) {
    if (node.IsMap()) data->keys.push_back(item.first.Scalar());
    data->items.push_back(Convert(node.IsMap() ? item.second : YAML::Node(item), file));
  }
  return data;
}

// True for `$wood` but not for `$wood*2`, which has to be evaluated instead of followed.
bool IsAlias(std::string_view text) {
  return text.starts_with('$') && LeadingName(text.substr(1)).size() + 1 == text.size();
}

}  // namespace

Value::Value(std::shared_ptr<const Data> data, std::shared_ptr<const Scope> scope)
    : data(std::move(data)), scope(std::move(scope)) {}

bool Value::IsList() const { return data->kind == YAML::NodeType::Sequence; }
bool Value::IsMap() const { return data->kind == YAML::NodeType::Map; }

// The child sees this piece's variables until an alias leads elsewhere. Up to 32 aliases are
// followed in a row, so two names that refer to each other end in an error and not in an endless
// loop.
Value Value::Child(const std::shared_ptr<const Data>& child) const {
  Value value(child, scope);
  for (int depth = 0; IsAlias(value.data->text); ++depth) {
    if (depth == kDeepestAlias) value.Fail("this definition refers to itself");
    value = value.Lookup(std::string_view(value.data->text).substr(1));
  }
  return value;
}

// Finds nothing in a list or a scalar, since they have no keys; that is no error here.
std::optional<Value> Value::Find(std::string_view key) const {
  const auto found = std::ranges::find(data->keys, key);
  if (found == data->keys.end()) return std::nullopt;
  return Child(data->items[found - data->keys.begin()]);
}

Value Value::operator[](std::string_view key) const {
  if (auto found = Find(key)) return *found;
  Fail(fmt::format("'{}' is missing", key));
}

Value Value::operator[](std::size_t index) const {
  if (!IsList() || index >= data->items.size()) Fail(fmt::format("expected a list of {} or more", index + 1));
  return Child(data->items[index]);
}

std::vector<Value> Value::Items() const {
  if (!IsList()) return {*this};
  std::vector<Value> items;
  for (const auto& item : data->items) items.push_back(Child(item));
  return items;
}

std::vector<Value> Value::Items(std::string_view key) const {
  const auto found = Find(key);
  return found ? found->Items() : std::vector<Value>();
}

std::vector<std::pair<std::string, Value>> Value::Entries() const {
  if (!IsMap()) Fail("expected a map");
  std::vector<std::pair<std::string, Value>> entries;
  for (std::size_t i = 0; i < data->keys.size(); ++i) entries.emplace_back(data->keys[i], Child(data->items[i]));
  return entries;
}

void Value::AllowOnly(std::string_view keys) const {
  if (!IsMap()) Fail("expected a map");
  // The spaces around each key demand a whole word, so `at` is not accepted merely because
  // `pattern` is allowed.
  const std::string allowed = fmt::format(" {} ", keys);
  for (const auto& key : data->keys) {
    if (allowed.find(" " + key + " ") == std::string::npos) Fail(fmt::format("unknown key '{}'", key));
  }
}

std::string Value::Text() const {
  if (data->kind != YAML::NodeType::Scalar) Fail("expected a text");
  std::string text;
  std::string_view rest = data->text;
  for (auto mark = rest.find('$'); mark != rest.npos; mark = rest.find('$')) {
    const auto name = LeadingName(rest.substr(mark + 1));
    // The variable's text is expanded in turn, with the names that it sees itself. With `kind` set
    // to `oak`, `$kind door` becomes `oak door`.
    text.append(rest.substr(0, mark)).append(Variable(name).Text());
    rest.remove_prefix(mark + 1 + name.size());
  }
  return text.append(rest);
}

float Value::Number() const { return Evaluate(data->text, *this); }

std::vector<float> Value::Numbers(std::size_t atLeast) const {
  std::vector<float> numbers;
  for (const auto& item : Items()) numbers.push_back(item.Number());
  if (numbers.size() < atLeast) Fail(fmt::format("expected {} numbers", atLeast));
  return numbers;
}

Vector2 Value::Pair() const {
  const auto numbers = Numbers(2);
  return {numbers[0], numbers[1]};
}

Vector3 Value::Triple() const {
  // The number is evaluated once, so `1~2` gives all three the same random value.
  if (!IsList()) return Vector3(Number());
  const auto numbers = Numbers(3);
  return {numbers[0], numbers[1], numbers[2]};
}

Vector3 Value::Rgb() const {
  const std::string text = Text();
  const auto star = text.find('*');
  // Names are already replaced at this point, so `$paint*0.5` works when `paint` holds a colour.
  // Without a star, substr takes the whole text.
  const auto color = Color::Parse(text.substr(0, star));
  if (!color) Fail(fmt::format("'{}' is not a colour", text));
  return Vector3(color->r, color->g, color->b) * (star == text.npos ? 1 : Evaluate(text.substr(star + 1), *this));
}

float Value::Number(std::string_view key, float fallback) const {
  const auto found = Find(key);
  return found ? found->Number() : fallback;
}

Vector3 Value::Triple(std::string_view key, Vector3 fallback) const {
  const auto found = Find(key);
  return found ? found->Triple() : fallback;
}

Vector3 Value::Rgb(std::string_view key, Vector3 fallback) const {
  const auto found = Find(key);
  return found ? found->Rgb() : fallback;
}

Value Value::Variable(std::string_view name) const {
  const Value found = Lookup(name);
  // Child follows the result further if it is itself just another `$name`.
  return found.Child(found.data);
}

// The innermost scope wins, and within one scope a variable hides a definition of the same name. A
// variable brings the scope in which it was set; a definition takes the caller's, so a shared
// definition that mentions `$length` gets the length of whoever uses it.
Value Value::Lookup(std::string_view name) const {
  for (const Scope* level = scope.get(); level; level = level->outer.get()) {
    if (const auto found = level->variables.find(name); found != level->variables.end()) return found->second;
    if (const auto found = level->definitions.find(name); found != level->definitions.end()) {
      return {found->second, scope};
    }
  }
  Fail(fmt::format("'{}' is not defined", name));
}

// Keeps this piece's place, so that errors about the number still point to a line in the recipe.
Value Value::Literal(float number) const {
  return {std::make_shared<Data>(Data{.place = data->place, .text = fmt::format("{}", number)}), scope};
}

Value Value::WithVariable(std::string name, Value value) const {
  return {data, std::make_shared<Scope>(Scope{scope, scope->dice, {{std::move(name), std::move(value)}}})};
}

Value Value::With(const Value& variables) const {
  auto inner = std::make_shared<Scope>(Scope{scope, scope->dice});
  // The entries are read in the scope of `variables`, not in the new one, so they cannot see each
  // other. With `$i` at 3, `=$i*2` is stored as 6; an entry with neither `=` nor `~` stays as
  // written and is evaluated at each use.
  for (auto& [name, value] : variables.Entries()) {
    // A random number is drawn once, so that every use of the variable agrees; `=` asks for the same of any sum.
    const std::string& text = value.data->text;
    if (text.starts_with('='))
      value = Literal(Evaluate(text.substr(1), value));
    else if (text.find('~') != text.npos)
      value = Literal(value.Number());
    inner->variables.emplace(name, value);
  }
  return {data, inner};
}

Value Value::WithOwn(std::string_view key) const {
  const auto variables = Find(key);
  if (!variables) return *this;
  // `with` may hold a map directly or the bare name of one.
  return With(variables->IsMap() ? *variables : Variable(variables->Text()));
}

// Two items in `each` and a `repeat` of 3 give six copies: `$index` is 0 or 1, and `$i` runs from
// 0 to 2 for each item.
std::vector<Value> Value::Copies() const {
  std::vector<Value> variants;
  for (const auto& item : Items("each")) {
    // An item that is a map adds its entries as variables; any other item becomes `$it`.
    const Value variant = item.IsMap() ? With(item) : WithVariable("it", item);
    variants.push_back(variant.WithVariable("index", Literal(variants.size())));
  }
  // This asks for the key and not for an empty result, so an empty `each` list gives no copies at
  // all.
  if (!Find("each")) variants.push_back(*this);

  std::vector<Value> copies;
  for (const auto& variant : variants) {
    const auto repeat = variant.Find("repeat");
    // Read from the variant, so the count can depend on the item. Fractions are cut off, and zero
    // or less gives no copies.
    const int turns = repeat ? static_cast<int>(repeat->Number()) : 1;
    for (int turn = 0; turn < turns; ++turn) {
      // `with` is read anew for every turn, after `$i` is set, so its random numbers differ
      // between copies and `if` below can use them.
      const Value copy = (repeat ? variant.WithVariable("i", Literal(turn)) : variant).WithOwn("with");
      if (copy.Number("if", 1) != 0) copies.push_back(copy);
    }
  }
  return copies;
}

// Names stay visible through the outer scope, but the numbers drawn no longer depend on how many
// were drawn elsewhere.
Value Value::Seeded(uint32_t seed) const {
  return {data, std::make_shared<Scope>(Scope{scope, std::make_shared<Dice>(seed)})};
}

Dice& Value::Random() const { return *scope->dice; }

void Value::Fail(std::string_view message) const { throw RecipeError(fmt::format("{}: {}", data->place, message)); }

Value RecipeFiles::Open(const Path& path) {
  const Value recipe = Parse(path);
  // Each opened recipe starts with a new source of the default seed, so opening a file again gives
  // the same numbers.
  auto scope = std::make_shared<Value::Scope>(Value::Scope{.dice = std::make_shared<Dice>()});
  std::set<std::string> included;
  Define(recipe, *scope, included);
  return {recipe.data, scope};
}

Value RecipeFiles::Open(const Value& reference) { return Open(Locate(reference)); }

std::string RecipeFiles::Read(const Path& path) {
  // Noted before the attempt, so a file that cannot be read is listed as used as well.
  used.insert(root / path);
  if (auto bytes = ReadFile(root / path)) return *bytes;
  throw RecipeError(fmt::format("{}: cannot be read", (root / path).string()));
}

Path RecipeFiles::Locate(const Value& reference) const {
  const Path path = reference.Text();
  // Checked here so that the error names the line with the reference; Read knows only the path.
  if (!exists(root / path)) reference.Fail(fmt::format("there is no file '{}'", path.string()));
  return path;
}

Value RecipeFiles::Parse(const Path& path) {
  const std::string file = (root / path).string();
  try {
    // This empty scope serves for finding `include` and `define`; Open then pairs the data with
    // the full one.
    return {Convert(YAML::Load(Read(path)), file), std::make_shared<Value::Scope>()};
  } catch (const YAML::Exception& error) {
    throw RecipeError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

void RecipeFiles::Define(const Value& recipe, Value::Scope& scope, std::set<std::string>& included) {
  for (const auto& reference : recipe.Items("include")) {
    // A name already in the set is skipped, which ends circles of includes. Includes come before
    // the recipe's own entries, so that its definitions replace theirs.
    if (included.insert(reference.Text()).second) Define(Parse(Locate(reference)), scope, included);
  }
  if (const auto definitions = recipe.Find("define")) {
    const Value::Data& map = *definitions->data;
    // Stores the bare data without a scope, which leaves it to Lookup to supply the scope of the
    // place of use.
    for (std::size_t i = 0; i < map.keys.size(); ++i) scope.definitions[map.keys[i]] = map.items[i];
  }
}

}  // namespace tarvil::art
