#include <limits>

#include <boost/json/basic_parser_impl.hpp>

#include "engine/base/core/errors.h"
#include "engine/base/data/json.h"
#include "engine/base/data/json_tape.h"

namespace tarvil::inline engine {
namespace {

using boost::json::error_code;
using boost::json::string_view;

/// What every handler here shares: no limits on sizes, as the depth is what is limited, and no use for the notices of
/// the document's ends, of a number's parts or of comments.
struct BaseHandler {
  static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();
  static constexpr size_t max_object_size = kNoLimit;
  static constexpr size_t max_array_size = kNoLimit;
  static constexpr size_t max_key_size = kNoLimit;
  static constexpr size_t max_string_size = kNoLimit;

  bool on_document_begin(error_code&) { return true; }
  bool on_document_end(error_code&) { return true; }
  bool on_number_part(string_view, error_code&) { return true; }
  bool on_comment_part(string_view, error_code&) { return true; }
  bool on_comment(string_view, error_code&) { return true; }
};

/// Builds a `Json` from the parser's notices. Finished values wait on a stack until their container closes, so each
/// container is allocated once.
struct Builder : BaseHandler {
  bool on_object_end(size_t count, error_code&) {
    Json::Object members;
    members.reserve(count);
    for (size_t left = count; left > 0; --left) {
      members.push_back({std::move(keys[keys.size() - left]), std::move(values[values.size() - left])});
    }
    keys.resize(keys.size() - count);
    values.resize(values.size() - count);
    return Push(std::move(members));
  }
  bool on_array_end(size_t count, error_code&) {
    const auto first = values.end() - static_cast<std::ptrdiff_t>(count);
    Json::Array items(std::make_move_iterator(first), std::make_move_iterator(values.end()));
    values.erase(first, values.end());
    return Push(std::move(items));
  }
  bool on_key_part(string_view part, size_t, error_code&) { return Gather(part); }
  bool on_key(string_view rest, size_t, error_code&) {
    keys.push_back(TakeText(rest));
    return true;
  }
  bool on_string_part(string_view part, size_t, error_code&) { return Gather(part); }
  bool on_string(string_view rest, size_t, error_code&) { return Push(TakeText(rest)); }
  bool on_int64(int64_t number, string_view, error_code&) { return Push(number); }
  bool on_uint64(uint64_t number, string_view, error_code&) { return Push(static_cast<double>(number)); }
  bool on_double(double number, string_view, error_code&) { return Push(number); }
  bool on_bool(bool flag, error_code&) { return Push(flag); }
  bool on_null(error_code&) { return Push(nullptr); }

  bool on_object_begin(error_code&) { return true; }
  bool on_array_begin(error_code&) { return true; }

  bool Push(auto&& value) {
    values.emplace_back(std::forward<decltype(value)>(value));
    return true;
  }
  bool Gather(string_view part) {
    text.append(part.data(), part.size());
    return true;
  }
  std::string TakeText(string_view rest) {
    Gather(rest);
    return std::exchange(text, {});
  }

  std::vector<Json> values;
  std::vector<std::string> keys;
  std::string text;
};

/// Follows the parser's notices without keeping anything but the kind of the whole and one member's text.
struct Outliner : BaseHandler {
  bool on_object_begin(error_code&) { return Open(Json::Kind::Object); }
  bool on_array_begin(error_code&) { return Open(Json::Kind::Array); }
  bool on_object_end(size_t, error_code&) { return Close(); }
  bool on_array_end(size_t, error_code&) { return Close(); }
  bool on_key_part(string_view part, size_t, error_code&) {
    if (depth == 1) key.append(part.data(), part.size());
    return true;
  }
  bool on_key(string_view rest, size_t, error_code&) {
    if (depth != 1) return true;
    key.append(rest.data(), rest.size());
    isWanted = !isFound && key == wanted;
    key.clear();
    return true;
  }
  bool on_string_part(string_view part, size_t, error_code&) {
    if (depth == 1 && isWanted) member->append(part.data(), part.size());
    return true;
  }
  bool on_string(string_view rest, size_t, error_code&) {
    if (depth == 1 && isWanted) {
      member->append(rest.data(), rest.size());
      isFound = true;
    }
    return Scalar(Json::Kind::Text);
  }
  bool on_int64(int64_t, string_view, error_code&) { return Scalar(Json::Kind::Integer); }
  bool on_uint64(uint64_t, string_view, error_code&) { return Scalar(Json::Kind::Fraction); }
  bool on_double(double, string_view, error_code&) { return Scalar(Json::Kind::Fraction); }
  bool on_bool(bool, error_code&) { return Scalar(Json::Kind::Bool); }
  bool on_null(error_code&) { return Scalar(Json::Kind::Null); }

  bool Open(Json::Kind kind) {
    Scalar(kind);
    ++depth;
    return true;
  }
  bool Close() {
    --depth;
    return true;
  }
  /// A value begins: the whole, or a member of it, which answers for the wanted key only when it is a text.
  bool Scalar(Json::Kind kind) {
    if (depth == 0) whole = kind;
    if (depth == 1 && isWanted && !isFound) member->clear();
    if (depth == 1) isWanted = false;
    return true;
  }

  std::string_view wanted;
  std::string* member = nullptr;
  std::string key;
  Json::Kind whole = Json::Kind::Null;
  int depth = 0;
  bool isWanted = false;
  bool isFound = false;
};

boost::json::parse_options Options() {
  boost::json::parse_options options;
  options.max_depth = Json::kMaxDepth;
  return options;
}

void ThrowUnlessRead(size_t used, std::string_view text, error_code error) {
  if (!error && used < text.size()) error = boost::json::error::extra_data;
  if (error) throw FormatError(fmt::format("Invalid JSON at byte {}: {}", used, error.message()));
}

}  // namespace

/// Writes the parser's notices down as tokens. A container's token is written when it opens and told where it ends
/// when it closes; a text gathers its parts in the tape's texts.
struct JsonTape::Recorder : BaseHandler {
  bool on_object_begin(error_code&) { return Open(Json::Kind::Object); }
  bool on_array_begin(error_code&) { return Open(Json::Kind::Array); }
  bool on_object_end(size_t, error_code&) { return Close(); }
  bool on_array_end(size_t, error_code&) { return Close(); }
  bool on_key_part(string_view part, size_t, error_code&) { return Gather(part); }
  bool on_key(string_view rest, size_t, error_code&) { return Text(rest); }
  bool on_string_part(string_view part, size_t, error_code&) { return Gather(part); }
  bool on_string(string_view rest, size_t, error_code&) { return Text(rest); }
  bool on_int64(int64_t number, string_view, error_code&) {
    Add(Json::Kind::Integer).integer = number;
    return true;
  }
  // As `Json::Parse` does, a whole number beyond the signed range is kept as a fraction.
  bool on_uint64(uint64_t number, string_view, error_code&) { return Fraction(static_cast<double>(number)); }
  bool on_double(double number, string_view, error_code&) { return Fraction(number); }
  bool on_bool(bool flag, error_code&) {
    Add(Json::Kind::Bool).flag = flag;
    return true;
  }
  bool on_null(error_code&) {
    Add(Json::Kind::Null);
    return true;
  }

  JsonNode::Token& Add(Json::Kind kind) {
    JsonNode::Token& token = tape->tokens.emplace_back();
    token.kind = kind;
    token.end = static_cast<uint32_t>(tape->tokens.size());
    return token;
  }
  bool Open(Json::Kind kind) {
    open.push_back(static_cast<uint32_t>(tape->tokens.size()));
    Add(kind);
    return true;
  }
  bool Close() {
    tape->tokens[open.back()].end = static_cast<uint32_t>(tape->tokens.size());
    open.pop_back();
    return true;
  }
  bool Fraction(double number) {
    Add(Json::Kind::Fraction).fraction = number;
    return true;
  }
  bool Gather(string_view part) {
    if (!isGathering) textStart = tape->texts.size();
    isGathering = true;
    tape->texts.append(part.data(), part.size());
    return true;
  }
  bool Text(string_view rest) {
    JsonNode::Token& token = Add(Json::Kind::Text);
    // A text in one piece that lies in the source has no escapes: the parser gives a decoded one from its own buffer.
    const std::string_view source = tape->source;
    const bool isPlain = !isGathering && rest.data() >= source.data() && rest.data() <= source.data() + source.size();
    if (isPlain) {
      token.text = {static_cast<uint32_t>(rest.data() - source.data()), static_cast<uint32_t>(rest.size())};
    } else {
      Gather(rest);
      token.text = {static_cast<uint32_t>(textStart), static_cast<uint32_t>(tape->texts.size() - textStart)};
    }
    token.isPlain = isPlain;
    isGathering = false;
    return true;
  }

  JsonTape* tape = nullptr;
  /// The containers that are open, innermost last.
  std::vector<uint32_t> open;
  size_t textStart = 0;
  bool isGathering = false;
};

JsonTape::JsonTape() : tokens(1) {}

JsonNode JsonTape::Read(std::string_view text) {
  // Each thread keeps its parser, and each tape its tokens and texts.
  thread_local boost::json::basic_parser<Recorder> parser(Options());
  parser.reset();
  Recorder& recorder = parser.handler();
  recorder.tape = this;
  recorder.open.clear();
  recorder.isGathering = false;
  tokens.resize(1);
  texts.clear();
  source = text;

  // Token indices and text offsets are 32 bits wide.
  if (text.size() >= std::numeric_limits<uint32_t>::max()) throw FormatError("JSON text too long");

  error_code error;
  const size_t used = parser.write_some(false, text.data(), text.size(), error);
  ThrowUnlessRead(used, text, error);
  return {*this, 1};
}

Json::Kind Json::Outline(std::string_view text, std::string_view key, std::string& member) {
  thread_local boost::json::basic_parser<Outliner> parser(Options());
  parser.reset();
  Outliner& outline = parser.handler();
  outline = {.wanted = key, .member = &member};
  member.clear();
  error_code error;
  const size_t used = parser.write_some(false, text.data(), text.size(), error);
  ThrowUnlessRead(used, text, error);
  if (!outline.isFound) member.clear();
  return outline.whole;
}

Json Json::Parse(std::string_view text) {
  // Each thread keeps its parser, so that its stacks and the builder's keep their memory from frame to frame.
  thread_local boost::json::basic_parser<Builder> parser(Options());
  parser.reset();
  Builder& built = parser.handler();
  built.values.clear();
  built.keys.clear();
  built.text.clear();

  error_code error;
  const size_t used = parser.write_some(false, text.data(), text.size(), error);
  ThrowUnlessRead(used, text, error);
  Json result = std::move(built.values.back());
  built.values.clear();
  return result;
}

}  // namespace tarvil::inline engine
