#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/noise.h"
#include "engine/base/data/files.h"
#include "engine/base/math/math.h"

namespace tarvil::art {

/// A fault in a recipe. The message starts with the file and line.
struct RecipeError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A piece of a recipe together with the variables that it sees. Every reader throws `RecipeError` on a mismatch.
class Value {
 public:
  struct Data;
  struct Scope;

  Value(std::shared_ptr<const Data> data, std::shared_ptr<const Scope> scope);

  bool IsList() const;
  bool IsMap() const;

  std::optional<Value> Find(std::string_view key) const;
  Value operator[](std::string_view key) const;
  Value operator[](std::size_t index) const;
  /// The items of a list; anything else is a list of itself.
  std::vector<Value> Items() const;
  /// The items under `key`, or none.
  std::vector<Value> Items(std::string_view key) const;
  std::vector<std::pair<std::string, Value>> Entries() const;
  /// Fails on a key that is not one of the space-separated `keys`.
  void AllowOnly(std::string_view keys) const;

  /// With every `$name` replaced.
  std::string Text() const;
  /// Evaluates `+ - * / % < >`, brackets, `$name`, `sin`, `cos`, `floor`, and `a~b` for a random number between the
  /// two.
  float Number() const;
  std::vector<float> Numbers(std::size_t atLeast) const;
  Vector2 Pair() const;
  /// Three numbers, or one for all three.
  Vector3 Triple() const;
  /// "#RRGGBB", which may be followed by `*factor`.
  Vector3 Rgb() const;

  float Number(std::string_view key, float fallback) const;
  Vector3 Triple(std::string_view key, Vector3 fallback) const;
  Vector3 Rgb(std::string_view key, Vector3 fallback) const;
  bool Flag(std::string_view key) const { return Number(key, 0) != 0; }

  Value Variable(std::string_view name) const;
  /// This piece with the entries of the map `variables` as further variables.
  Value With(const Value& variables) const;
  /// This piece with the entries of the map that its `key` holds or names, if any, as further variables.
  Value WithOwn(std::string_view key) const;
  /// One copy for each item of `each` (`$index`) and each of `repeat`'s turns (`$i`), less those whose `if` is zero.
  std::vector<Value> Copies() const;
  /// This piece with a random source of its own.
  Value Seeded(uint32_t seed) const;
  Dice& Random() const;

  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend class RecipeFiles;

  Value Lookup(std::string_view name) const;
  /// Follows the child if it is just `$name`.
  Value Child(const std::shared_ptr<const Data>& child) const;
  Value WithVariable(std::string name, Value value) const;
  Value Literal(float number) const;

  std::shared_ptr<const Data> data;
  std::shared_ptr<const Scope> scope;
};

/// Opens recipes under one root, and remembers every file that was read.
class RecipeFiles {
 public:
  explicit RecipeFiles(Path root) : root(std::move(root)) {}

  /// The recipe, seeing the `define` entries of itself and of all that it includes.
  Value Open(const Path& path);
  /// The recipe that `reference` names.
  Value Open(const Value& reference);
  std::string Read(const Path& path);
  const std::set<Path>& Used() const { return used; }

 private:
  Value Parse(const Path& path);
  void Define(const Value& recipe, Value::Scope& scope, std::set<std::string>& included);
  Path Locate(const Value& reference) const;

  Path root;
  std::set<Path> used;
};

}  // namespace tarvil::art
