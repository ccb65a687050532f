/*
 * Carries references between objects through composition and turns them into ids. MarkReferences
 * stamps a reference with the file and node it was written on, so it keeps its meaning inside
 * another tree. ResolveReferences then looks up the marks of one file and leaves those of other
 * files alone. ToJson has to come last, because it removes the "@@" escape that keeps a text from
 * being read as a reference.
 */
#include "pack/node.h"

#include <cstdio>

#include "engine/reflect/json_mapping.h"

namespace tarvil::pack {
namespace {

// A reference goes from "@Name" through "@{file,node}Name" to "@#id".

void ForEachText(Json& value, const auto& visit) {
  if (value.IsText()) visit(value);
  if (value.IsArray()) {
    for (Json& item : value.EditItems()) ForEachText(item, visit);
  }
  if (value.IsObject()) {
    for (JsonMember& member : value.EditMembers()) ForEachText(member.value, visit);
  }
}

/// Replaces every reference in a text, from after its '@' to the end of its path, by `rewrite` of it.
void RewriteReferences(Json& json, const auto& rewrite) {
  std::string text = json.AsText();
  if (text.find('@') == std::string::npos) return;
  for (size_t at = 0; (at = text.find('@', at)) != std::string::npos; ++at) {
    // An '@' inside a word, as in "a@b", is plain text, and so are both halves of "@@": one is
    // followed by an '@', the other preceded by one.
    const bool startsWord = at == 0 || std::string_view(" (|").find(text[at - 1]) != std::string_view::npos;
    if (!startsWord || text[at + 1] == '@') continue;
    // In "@Door.open" the search stops at 5, so 5 - 0 - 1 gives the 4 characters of "Door". A mark
    // such as "{3,7}" has none of the stop characters, so a later pass reads it back whole.
    const size_t length = std::min(text.find_first_of(":.|() ", at), text.size()) - at - 1;
    text.replace(at + 1, length, rewrite(text.substr(at + 1, length)));
  }
  // Carried over the assignment so that later errors still find their line.
  const uint32_t origin = json.origin;
  json = text;
  json.origin = origin;
}

// Matches from the last name upwards: for "Car/Door" the chain must end in Car and Door, next to
// each other. A chain that runs out before the path does is no match.
bool EndsInPath(const std::vector<Node*>& chain, std::string_view path) {
  for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
    const size_t slash = path.rfind('/');
    if ((*node)->settings.Get("name").TextOr("") != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
  }
  return false;
}

// `depth` counts the nodes on the chain, with the starting node, which cannot match itself. Only a
// second match at the same depth is a tie; a nearer one found later replaces both and clears it.
struct Nearest {
  void Search(std::vector<Node*>& chain, std::string_view path) {
    if (node && chain.size() > depth) return;
    if (chain.size() > 1 && EndsInPath(chain, path)) {
      isTied = node && chain.size() == depth;
      node = chain.back();
      depth = chain.size();
      return;
    }
    for (Node& child : chain.back()->children) {
      chain.push_back(&child);
      Search(chain, path);
      chain.pop_back();
    }
  }

  Node* node = nullptr;
  size_t depth = 0;
  bool isTied = false;
};

/// Fills `chain` with the nodes from `from` down to the one with that id.
bool ChainTo(Node& from, int id, std::vector<Node*>& chain) {
  chain.push_back(&from);
  if (from.id == id || std::ranges::any_of(from.children, [&](Node& child) { return ChainTo(child, id, chain); })) {
    return true;
  }
  chain.pop_back();
  return false;
}

int Resolve(const Json& at, Node& fileRoot, int holder, std::string_view path) {
  // A bare "@" means the node that holds it.
  if (path.empty()) return holder;
  std::vector<Node*> chain;
  ChainTo(fileRoot, holder, chain);
  // Widens the search step by step: below the holder, then the holder itself, then the same for
  // each parent up to the file's root. A tie at one step throws before any wider search.
  for (; !chain.empty(); chain.pop_back()) {
    if (const Node* found = chain.back()->FindBelow(at, path)) return found->id;
    if (EndsInPath(chain, path)) return chain.back()->id;
  }
  throw DocumentError(at, fmt::format("this file has no object named {}", path));
}

void ResolveIn(Node& node, Node& fileRoot, int file) {
  const auto resolveText = [&](Json& text) {
    RewriteReferences(text, [&](const std::string& reference) {
      int writtenIn = 0, holder = 0, used = 0;
      // %n is not counted in the result, so 2 means that both numbers were read. For "{3,7}Door",
      // `used` is 5 and "Door" is left. A reference that is already "#id" fails the scan and
      // stays.
      if (std::sscanf(reference.c_str(), "{%d,%d}%n", &writtenIn, &holder, &used) != 2 || writtenIn != file) {
        return reference;
      }
      return fmt::format("#{}", Resolve(text, fileRoot, holder, reference.substr(used)));
    });
  };
  for (JsonMember& component : node.components) ForEachText(component.value, resolveText);
  for (Node& child : node.children) ResolveIn(child, fileRoot, file);
}

void Unescape(Json& text) {
  if (text.AsText().starts_with("@@")) text = text.AsText().substr(1);
}

}  // namespace

Node* Node::FindById(int wanted) {
  std::vector<Node*> chain;
  return ChainTo(*this, wanted, chain) ? chain.back() : nullptr;
}

Node* Node::FindBelow(const Json& at, std::string_view path) {
  std::vector<Node*> chain{this};
  Nearest nearest;
  nearest.Search(chain, path);
  if (nearest.isTied) throw DocumentError(at, fmt::format("several objects are named {0}; write Parent/{0}", path));
  return nearest.node;
}

bool Node::RemoveDescendant(int wanted) {
  return children.remove_if([&](const Node& child) { return child.id == wanted; }) > 0 ||
         std::ranges::any_of(children, [&](Node& child) { return child.RemoveDescendant(wanted); });
}

Json Node::ToJson() const {
  Json json = settings;
  json["id"] = id;
  for (const JsonMember& component : components) ForEachText(json["components"].Add(Json::Object{component}), Unescape);
  for (const Node& child : children) json["children"].Add(child.ToJson());
  return json;
}

void MarkReferences(Json& value, int file, int node) {
  ForEachText(value, [&](Json& text) {
    RewriteReferences(text, [&](const std::string& reference) {
      const bool isMarked = reference.starts_with('{') || reference.starts_with('#');
      return isMarked ? reference : fmt::format("{{{},{}}}{}", file, node, reference);
    });
  });
}

void ResolveReferences(Node& fileRoot, int file) { ResolveIn(fileRoot, fileRoot, file); }

}  // namespace tarvil::pack
