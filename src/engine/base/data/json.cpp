/*
 * Implements the `Json` tree and the reading side of `JsonNode`, a view of one token on a
 * `JsonTape`. Both offer the same kind and `As...` calls, so the one `Writer` template can print
 * either, compact or indented. Strict getters throw through `ThrowExpected`, the `...Or` getters
 * fall back, and the editing calls turn a null into the container they need. `JsonNode::ToJson`
 * leads from the tape to a tree that owns its data.
 */
#include "engine/base/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/core/errors.h"
#include "engine/base/data/json_tape.h"

namespace tarvil::inline engine {
namespace {

using Kind = Json::Kind;

[[noreturn]] void ThrowExpected(Json::Kind expected, Json::Kind found) {
  throw FormatError(fmt::format("expected {}, found {}", Describe(expected), Describe(found)));
}

// Formats the float with the fewest digits that identify it and reads those as a double. A direct
// cast of 0.3f would give about 0.30000001192; going through "0.3" gives the double nearest to
// 0.3.
double WidenByDecimalForm(float number) {
  const std::string digits = fmt::to_string(number);
  double widened = number;
  std::from_chars(digits.data(), digits.data() + digits.size(), widened);
  return widened;
}

// A `Json` does not record whether its text needs escaping, so false sends it through the scan in
// `WriteText`. A node knows this from parsing, and a member's value answers for its key too.
bool IsPlainText(const Json&) { return false; }
bool IsPlainText(const JsonNode& node) { return node.IsPlainText(); }
bool HasPlainKey(const Json&) { return false; }
bool HasPlainKey(const JsonNode& node) { return node.HasPlainKey(); }

/// Writes a `Json`, or a value of a read text, in one form for both.
class Writer {
 public:
  explicit Writer(bool indented, size_t expected = 0) : indented(indented) { out.reserve(expected); }

  // Callable only on a temporary, because it moves the buffer out and leaves the writer spent.
  template <class Value>
  std::string Run(const Value& json) && {
    Write(json);
    return std::move(out);
  }

 private:
  template <class Value>
  void Write(const Value& json) {
    switch (json.GetKind()) {
      case Json::Kind::Null:
        out += "null";
        return;
      case Json::Kind::Bool:
        out += json.AsBool() ? std::string_view("true") : std::string_view("false");
        return;
      case Json::Kind::Integer: {
        const fmt::format_int digits(json.AsInteger());
        out.append(digits.data(), digits.size());
        return;
      }
      case Json::Kind::Fraction:
        return WriteFraction(json.AsNumber());
      case Json::Kind::Text:
        return WriteText(json.AsText(), IsPlainText(json));
      case Json::Kind::Array: {
        bool isFirst = true;
        out += '[';
        ++depth;
        ForEachItem(json, [&](const Value& item) {
          Separate(isFirst);
          Write(item);
        });
        return Finish(isFirst, ']');
      }
      case Json::Kind::Object: {
        bool isFirst = true;
        out += '{';
        ++depth;
        ForEachMember(json, [&](std::string_view key, const Value& value) {
          Separate(isFirst);
          WriteText(key, HasPlainKey(value));
          out += indented ? ": " : ":";
          Write(value);
        });
        return Finish(isFirst, '}');
      }
    }
  }

  // Clears the flag at the first item, so a flag still set after the loop means the container was
  // empty. `Finish` relies on that to print `[]` and `{}` without a line break, even when
  // indented.
  void Separate(bool& isFirst) {
    if (!std::exchange(isFirst, false)) out += ',';
    BreakLine();
  }

  void Finish(bool isEmpty, char close) {
    // Lowered before the line break, so that the closing bracket lines up with the line that
    // opened it.
    --depth;
    if (!isEmpty) BreakLine();
    out += close;
  }

  void BreakLine() {
    if (indented) out.append("\n").append(2 * depth, ' ');
  }

  void WriteFraction(double number) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(number)) {
      out += "null";
      return;
    }
    const size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", number);
    // Keeps a fraction a fraction when it is read back: 2.0 is formatted as "2", which would parse
    // as an integer, so it becomes "2.0". Only the part from `start` is searched, as earlier
    // output may hold a point or an "e".
    if (std::string_view(out).substr(start).find_first_of(".e") == std::string_view::npos) out += ".0";
  }

  void WriteText(std::string_view text, bool isPlain) {
    if (isPlain) {
      out.push_back('"');
      out.append(text);
      out.push_back('"');
      return;
    }
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    // Paired with `kEscaped` by position: a newline is at index 4 there, and index 4 here is `n`.
    // The two must change together.
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    out += '"';
    // Runs of characters that stand as they are go in one append.
    size_t plain = 0;
    for (size_t at = 0; at < text.size(); ++at) {
      const char character = text[at];
      // The cast keeps bytes of 0x80 and above, as in UTF-8, from counting as negative and so as
      // control characters; they are written unchanged.
      const bool isControl = static_cast<unsigned char>(character) < ' ';
      if (!isControl && character != '"' && character != '\\') continue;
      // For `a`, newline, `b`, this appends "a" at index 1 and sets `plain` to 2; the append after
      // the loop adds the "b".
      out.append(text.substr(plain, at - plain));
      plain = at + 1;
      if (const size_t escape = kEscaped.find(character); escape != std::string_view::npos) {
        out.append("\\").push_back(kEscapes[escape]);
      } else {
        out += fmt::format("\\u{:04x}", static_cast<int>(character));
      }
    }
    out.append(text.substr(plain));
    out += '"';
  }

  const bool indented;
  size_t depth = 0;
  std::string out;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float number) : value(WidenByDecimalForm(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(const String& text) : Json(text.IsNull() ? Json() : Json(text.str())) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(std::initializer_list<JsonMember> members) : value(Object(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The header's bool and integer templates both end here. A flag arrives as a number and is stored
// again as a bool, since the variant's alternative decides the kind.
Json::Json(Kind kind, int64_t number) : value(number) {
  if (kind == Kind::Bool) value = number != 0;
}

// Taking the argument by value makes `json = json.Get("a")` work: the member is copied before the
// tree that holds it is freed.
Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  origin = other.origin;
  return *this;
}

std::string Json::Dump() const { return Writer(false).Run(*this); }
std::string Json::DumpIndented() const { return Writer(true).Run(*this); }

bool Json::AsBool() const {
  if (!IsBool()) ThrowExpected(Kind::Bool, GetKind());
  return std::get<bool>(value);
}

int64_t Json::AsInteger() const {
  if (!IsInteger()) ThrowExpected(Kind::Integer, GetKind());
  return std::get<int64_t>(value);
}

// Accepts integers as well; beyond 2^53 the conversion may round.
double Json::AsNumber() const {
  if (!IsNumber()) ThrowExpected(Kind::Fraction, GetKind());
  return IsInteger() ? static_cast<double>(AsInteger()) : std::get<double>(value);
}

const std::string& Json::AsText() const {
  if (!IsText()) ThrowExpected(Kind::Text, GetKind());
  return std::get<std::string>(value);
}

bool Json::BoolOr(bool fallback) const { return IsBool() ? AsBool() : fallback; }
// A fraction gets the fallback even when it is whole, such as 2.0.
int64_t Json::IntegerOr(int64_t fallback) const { return IsInteger() ? AsInteger() : fallback; }
double Json::NumberOr(double fallback) const { return IsNumber() ? AsNumber() : fallback; }
std::string Json::TextOr(std::string_view fallback) const { return IsText() ? AsText() : std::string(fallback); }

const Json::Array& Json::Items() const {
  // The result is a reference, so the empty array has to outlive the call.
  static const Array none;
  return IsArray() ? std::get<Array>(value) : none;
}

const Json::Object& Json::Members() const {
  static const Object none;
  return IsObject() ? std::get<Object>(value) : none;
}

Json::Array& Json::EditItems() {
  if (IsNull()) value = Array();
  if (!IsArray()) ThrowExpected(Kind::Array, GetKind());
  return std::get<Array>(value);
}

Json::Object& Json::EditMembers() {
  if (IsNull()) value = Object();
  if (!IsObject()) ThrowExpected(Kind::Object, GetKind());
  return std::get<Object>(value);
}

// A linear search in which the first of several equal keys wins. Any value but an object has no
// members here, so the answer is null rather than an exception.
const Json* Json::Find(std::string_view key) const {
  for (const JsonMember& member : Members()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::Get(std::string_view key) const {
  static const Json null;
  const Json* member = Find(key);
  return member ? *member : null;
}

// On a null, the search finds nothing and `EditMembers` then makes the object; on any other kind
// but an object it throws. Adding a member may move the others, so a reference from an earlier
// call must not be kept across it.
Json& Json::operator[](std::string_view key) {
  if (Json* member = Find(key)) return *member;
  return EditMembers().emplace_back(std::string(key)).value;
}

bool Json::Remove(std::string_view key) {
  // The kind is tested first because `EditMembers` would turn a null into an object. Every member
  // with the key goes, duplicates included.
  return IsObject() && std::erase_if(EditMembers(), [&](const JsonMember& member) { return member.key == key; }) > 0;
}

Json& Json::Add(Json item) { return EditItems().emplace_back(std::move(item)); }

// `origin` is left out. Kinds must match, so 1 and 1.0 differ, and objects are equal only with
// their members in the same order.
bool Json::operator==(const Json& other) const { return value == other.value; }

bool JsonNode::AsBool() const {
  if (GetKind() != Kind::Bool) ThrowExpected(Kind::Bool, GetKind());
  return At().flag;
}

int64_t JsonNode::AsInteger() const {
  if (GetKind() != Kind::Integer) ThrowExpected(Kind::Integer, GetKind());
  return At().integer;
}

double JsonNode::AsNumber() const {
  if (GetKind() == Kind::Integer) return static_cast<double>(At().integer);
  if (GetKind() != Kind::Fraction) ThrowExpected(Kind::Fraction, GetKind());
  return At().fraction;
}

std::string_view JsonNode::AsText() const {
  if (!IsText()) ThrowExpected(Kind::Text, GetKind());
  // The offset counts from the source for a plain text and from the tape's decoded texts
  // otherwise. The next `Read` on the tape clears those texts, so the view must not be used after
  // it.
  return (At().isPlain ? tape->source : std::string_view(tape->texts)).substr(At().text.offset, At().text.size);
}

JsonNode JsonNode::Get(std::string_view key) const {
  // Index 0 is the tape's placeholder token, as the value read starts at 1; here it marks "not
  // found yet". Testing it keeps the first of duplicate keys, as `Json::Find` does.
  JsonNode found(*tape, 0);
  ForEachMember([&](std::string_view name, const JsonNode& value) {
    if (found.index == 0 && name == key) found = value;
  });
  return found;
}

// Copies keys and texts, so the result does not depend on the tape. The recursion is bounded
// because the parser refuses nesting deeper than `kMaxDepth`.
Json JsonNode::ToJson() const {
  switch (GetKind()) {
    case Kind::Null:
      return nullptr;
    case Kind::Bool:
      return At().flag;
    case Kind::Integer:
      return At().integer;
    case Kind::Fraction:
      return At().fraction;
    case Kind::Text:
      return AsText();
    case Kind::Array: {
      Json::Array items;
      ForEachItem([&](const JsonNode& item) { items.push_back(item.ToJson()); });
      return items;
    }
    case Kind::Object: {
      Json::Object members;
      ForEachMember(
          [&](std::string_view key, const JsonNode& value) { members.push_back({std::string(key), value.ToJson()}); });
      return members;
    }
  }
  return nullptr;
}

// The compact form of a read text's value is seldom longer than the text.
std::string JsonNode::Dump() const { return Writer(false, tape->source.size()).Run(*this); }

std::string_view Describe(Json::Kind kind) {
  // Indexed by `Kind`, so the words follow the order of the enum, as the alternatives of the
  // variant in `Json` must too.
  constexpr std::string_view kWords[] = {"nothing", "true or false", "a whole number", "a number",
                                         "a text",  "a list",        "a map"};
  return kWords[static_cast<size_t>(kind)];
}

}  // namespace tarvil::inline engine
