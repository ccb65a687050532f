#include "engine/base/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/core/errors.h"

namespace tarvil::inline engine {
namespace {

[[noreturn]] void ThrowExpected(Json::Kind expected, const Json& found) {
  throw FormatError(fmt::format("expected {}, found {}", Describe(expected), Describe(found.GetKind())));
}

double WidenByDecimalForm(float number) {
  const std::string digits = fmt::to_string(number);
  double widened = number;
  std::from_chars(digits.data(), digits.data() + digits.size(), widened);
  return widened;
}

class Writer {
 public:
  explicit Writer(bool indented) : indented(indented) {}

  std::string Run(const Json& json) && {
    Write(json);
    return std::move(out);
  }

 private:
  void Write(const Json& json) {
    switch (json.GetKind()) {
      case Json::Kind::Null:
        out += "null";
        return;
      case Json::Kind::Bool:
        out += json.AsBool() ? "true" : "false";
        return;
      case Json::Kind::Integer:
        out += fmt::format_int(json.AsInteger()).c_str();
        return;
      case Json::Kind::Fraction:
        return WriteFraction(json.AsNumber());
      case Json::Kind::Text:
        return WriteText(json.AsText());
      case Json::Kind::Array:
        return WriteAll('[', json.Items(), ']');
      case Json::Kind::Object:
        return WriteAll('{', json.Members(), '}');
    }
  }

  void Write(const JsonMember& member) {
    WriteText(member.key);
    out += indented ? ": " : ":";
    Write(member.value);
  }

  void WriteAll(char open, const auto& elements, char close) {
    out += open;
    ++depth;
    for (const auto& element : elements) {
      if (&element != elements.data()) out += ',';
      BreakLine();
      Write(element);
    }
    --depth;
    if (!elements.empty()) BreakLine();
    out += close;
  }

  void BreakLine() {
    if (indented) out.append("\n").append(2 * depth, ' ');
  }

  void WriteFraction(double number) {
    if (!std::isfinite(number)) return Write(Json());
    const std::string digits = fmt::to_string(number);
    out += digits;
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
  }

  void WriteText(std::string_view text) {
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    out += '"';
    for (const char character : text) {
      if (const size_t escape = kEscaped.find(character); escape != std::string_view::npos) {
        out.append("\\").push_back(kEscapes[escape]);
      } else if (static_cast<unsigned char>(character) < ' ') {
        out += fmt::format("\\u{:04x}", static_cast<int>(character));
      } else {
        out += character;
      }
    }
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

Json::Json(Kind kind, int64_t number) : value(number) {
  if (kind == Kind::Bool) value = number != 0;
}

Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  origin = other.origin;
  return *this;
}

std::string Json::Dump() const { return Writer(false).Run(*this); }
std::string Json::DumpIndented() const { return Writer(true).Run(*this); }

bool Json::AsBool() const {
  if (!IsBool()) ThrowExpected(Kind::Bool, *this);
  return std::get<bool>(value);
}

int64_t Json::AsInteger() const {
  if (!IsInteger()) ThrowExpected(Kind::Integer, *this);
  return std::get<int64_t>(value);
}

double Json::AsNumber() const {
  if (!IsNumber()) ThrowExpected(Kind::Fraction, *this);
  return IsInteger() ? static_cast<double>(AsInteger()) : std::get<double>(value);
}

const std::string& Json::AsText() const {
  if (!IsText()) ThrowExpected(Kind::Text, *this);
  return std::get<std::string>(value);
}

bool Json::BoolOr(bool fallback) const { return IsBool() ? AsBool() : fallback; }
int64_t Json::IntegerOr(int64_t fallback) const { return IsInteger() ? AsInteger() : fallback; }
double Json::NumberOr(double fallback) const { return IsNumber() ? AsNumber() : fallback; }
std::string Json::TextOr(std::string_view fallback) const { return IsText() ? AsText() : std::string(fallback); }

const Json::Array& Json::Items() const {
  static const Array none;
  return IsArray() ? std::get<Array>(value) : none;
}

const Json::Object& Json::Members() const {
  static const Object none;
  return IsObject() ? std::get<Object>(value) : none;
}

Json::Array& Json::EditItems() {
  if (IsNull()) value = Array();
  if (!IsArray()) ThrowExpected(Kind::Array, *this);
  return std::get<Array>(value);
}

Json::Object& Json::EditMembers() {
  if (IsNull()) value = Object();
  if (!IsObject()) ThrowExpected(Kind::Object, *this);
  return std::get<Object>(value);
}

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

Json& Json::operator[](std::string_view key) {
  if (Json* member = Find(key)) return *member;
  return EditMembers().emplace_back(std::string(key)).value;
}

bool Json::Remove(std::string_view key) {
  return IsObject() && std::erase_if(EditMembers(), [&](const JsonMember& member) { return member.key == key; }) > 0;
}

Json& Json::Add(Json item) { return EditItems().emplace_back(std::move(item)); }

bool Json::operator==(const Json& other) const { return value == other.value; }

std::string_view Describe(Json::Kind kind) {
  constexpr std::string_view kWords[] = {"nothing", "true or false", "a whole number", "a number",
                                         "a text",  "a list",        "a map"};
  return kWords[static_cast<size_t>(kind)];
}

}  // namespace tarvil::inline engine
