#pragma once

#include <string>

#include "engine/base/core/errors.h"
#include "engine/base/data/json.h"
#include "engine/base/data/json_tape.h"
#include "engine/reflect/type_of.h"

namespace tarvil::inline engine {

/// Something is wrong with one value of a document; `origin` is that value's.
struct DocumentError : FormatError {
  DocumentError(const Json& at, const std::string& message) : FormatError(message), origin(at.origin) {}

  uint32_t origin;
};

/// Fills reflected values from JSON: objects by the names of stored members, enumerations by name or number.
/// A missing key and null both leave a member as it is. On its own the reader is strict and throws `DocumentError`;
/// derived readers add forms, or forgive.
class JsonReader {
 public:
  virtual ~JsonReader() = default;

  void Read(Instance target, const Json& json);
  /// The same from a value of a text that has been read. Its lists and maps are read where they lie, when the reader
  /// allows it (see `LooksAtScalarsOnly`); any other value is built as a `Json` first, and read by the same rules.
  void Read(Instance target, const JsonNode& json);
  template <class T>
  void ReadInto(T& target, const Json& json) {
    Read(ViewOf(target), json);
  }
  template <class T>
  T Read(const Json& json) {
    T value{};
    ReadInto(value, json);
    return value;
  }

  /// The ordinary form of a class, whatever form of its own it has.
  void ReadMembers(Instance object, const Json& json);

 protected:
  /// The first say on every value but null; true when it has been read.
  virtual bool ReadSpecial(Instance /*target*/, const Json& /*json*/) { return false; }
  /// The value has no form that `type` reads. When this returns, the target stays as it was.
  virtual void OnMismatch(const Type& type, const Json& json);
  virtual void OnUnknownKey(const Type& type, const JsonMember& entry);
  virtual void OnMemberRead(const Member& /*member*/, const Json& /*json*/) {}
  /// Whether `ReadSpecial` passes over every list and map, and `OnMemberRead` does nothing: then a text's lists and
  /// maps need not be built to be read.
  virtual bool LooksAtScalarsOnly() const { return false; }
  /// A single value of a read text, read where it lies, exactly as `ReadSpecial` and the rules after it would read it
  /// built; false leaves it to them. What it reads must fit, since it leaves no mismatch to report.
  virtual bool ReadInPlace(Instance /*target*/, const JsonNode& /*json*/) { return false; }

  /// Reads in any form that fits; false, with the target unchanged, when none does.
  bool TryRead(Instance target, const Json& json);

 private:
  bool TryRead(Instance target, const JsonNode& json);
  // The rules of the kinds that hold other values, for a `Json` and for a value of a read text alike.
  template <class Node>
  bool TryReadHolder(Instance target, const Node& json);
  template <class Node>
  void ReadMembersOf(Instance object, const Node& json);
  template <class Node>
  bool ReadRef(Instance target, const Node& json);
  template <class Node>
  bool ReadOptional(Instance target, const Node& json);
  template <class Node>
  bool ReadList(Instance target, const Node& json);
  template <class Node>
  bool ReadMap(Instance target, const Node& json);
};

/// Every stored member in order, absent values as null, enumerations as numbers.
Json ToJson(Instance value);

template <class T>
Json ToJson(const T& value) {
  return ToJson(ViewOf(value));
}

}  // namespace tarvil::inline engine
