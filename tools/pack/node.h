#pragma once

#include <list>
#include <string_view>

#include "engine/base/data/json.h"

namespace tarvil::pack {

/// One object of a scene or template while it is being put together.
struct Node {
  /// This node or one below it.
  Node* FindById(int wanted);
  /// The nearest node below this one whose path ends in `path`. Throws `DocumentError` when two are equally near.
  Node* FindBelow(const Json& at, std::string_view path);
  bool RemoveDescendant(int wanted);
  Json ToJson() const;

  int id = 0;
  /// Where the children of a user of this template go; 0 for the node itself.
  int slot = 0;
  /// The name, the active flag, the transform and so on.
  Json settings = Json::Object();
  /// Class names with their fields.
  Json::Object components;
  std::list<Node> children;
};

/// Marks each "@Name" in `value` as written on that node of that file. Those marked before keep their mark, so an
/// argument still means what its caller meant once it is inside a template.
void MarkReferences(Json& value, int file, int node);

/// Turns the references written in that file, whose tree this is, into ids. Throws `DocumentError`.
void ResolveReferences(Node& fileRoot, int file);

}  // namespace tarvil::pack
