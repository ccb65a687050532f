#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data/json.h"

namespace tarvil::inline engine {

class JsonTape;

/// A value of a text that a `JsonTape` has read, where it lies. It stays valid until the tape reads the next text, and
/// while that text is there.
/// Its accessors answer as those of `Json` do.
class JsonNode {
 public:
  /// One value as the tape keeps it.
  struct Token {
    Json::Kind kind = Json::Kind::Null;
    /// The token after this value and all that it holds.
    uint32_t end = 0;
    /// A text, or a key, that was written with no escapes, so it is read from the source as it stands, and written
    /// out so again.
    bool isPlain = false;
    union {
      bool flag;
      int64_t integer;
      double fraction;
      /// Of a text, or an object's key, in the source when it is plain, in the tape's texts otherwise.
      struct {
        uint32_t offset;
        uint32_t size;
      } text;
    };
  };

  Json::Kind GetKind() const { return At().kind; }
  bool IsNull() const { return GetKind() == Json::Kind::Null; }
  bool IsText() const { return GetKind() == Json::Kind::Text; }
  bool IsArray() const { return GetKind() == Json::Kind::Array; }
  bool IsObject() const { return GetKind() == Json::Kind::Object; }
  bool IsContainer() const { return IsArray() || IsObject(); }

  // These throw `FormatError` for a value of another kind.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  std::string_view AsText() const;

  /// The first member of that name, or null when there is none (also when this is no object).
  JsonNode Get(std::string_view key) const;

  /// Calls `visit(item)` for each item of an array, in order; nothing for another kind.
  template <class Visit>
  void ForEachItem(Visit&& visit) const {
    if (!IsArray()) return;
    for (uint32_t at = index + 1; at < At().end; at = TokenAt(at).end) visit(JsonNode(*tape, at));
  }
  /// Calls `visit(key, value)` for each member of an object, in order; nothing for another kind.
  template <class Visit>
  void ForEachMember(Visit&& visit) const {
    if (!IsObject()) return;
    for (uint32_t at = index + 1; at < At().end; at = TokenAt(at + 1).end) {
      visit(JsonNode(*tape, at).AsText(), JsonNode(*tape, at + 1));
    }
  }

  /// Whether this is a text that needs no escapes to be written.
  bool IsPlainText() const { return IsText() && At().isPlain; }
  /// For a member's value: whether its key needs no escapes to be written.
  bool HasPlainKey() const { return index > 0 && TokenAt(index - 1).isPlain; }

  /// The value built as a `Json`; a number, flag or null costs nothing more.
  Json ToJson() const;
  /// What `ToJson().Dump()` gives, written straight from the text's values.
  std::string Dump() const;

 private:
  friend class JsonTape;

  JsonNode(const JsonTape& tape, uint32_t index) : tape(&tape), index(index) {}
  const Token& At() const { return TokenAt(index); }
  const Token& TokenAt(uint32_t at) const;

  const JsonTape* tape;
  uint32_t index;
};

/// Reads JSON texts into a flat list of their values, in the order they are written, so that a text can be read
/// through without building a `Json`. Its memory is kept from one text to the next: once it has grown, reading a text
/// allocates nothing.
class JsonTape {
 public:
  JsonTape();

  /// The whole of the text. Throws what `Json::Parse` throws, for the same texts.
  JsonNode Read(std::string_view text);

 private:
  friend class JsonNode;
  struct Recorder;

  /// The first is a null, which stands for every member that is not there.
  std::vector<JsonNode::Token> tokens;
  /// The texts and keys, one after the other, unescaped.
  std::string texts;
  /// The text last read, which its plain texts are read from.
  std::string_view source;
};

inline const JsonNode::Token& JsonNode::TokenAt(uint32_t at) const { return tape->tokens[at]; }

/// `visit(item)` for each item of an array, of a `Json` and of a read text alike.
template <class Visit>
void ForEachItem(const Json& json, Visit&& visit) {
  for (const Json& item : json.Items()) visit(item);
}
template <class Visit>
void ForEachItem(const JsonNode& json, Visit&& visit) {
  json.ForEachItem(visit);
}
/// `visit(key, value)` for each member of an object, of a `Json` and of a read text alike.
template <class Visit>
void ForEachMember(const Json& json, Visit&& visit) {
  for (const JsonMember& member : json.Members()) visit(std::string_view(member.key), member.value);
}
template <class Visit>
void ForEachMember(const JsonNode& json, Visit&& visit) {
  json.ForEachMember(visit);
}

}  // namespace tarvil::inline engine
