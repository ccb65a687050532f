#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/data/files.h"
#include "engine/reflect/type.h"

namespace tarvil::pack {

/// Where a player meets the components: placed by a scene or template that the game reaches, or made by the game's
/// code. A component that is neither is built for nothing, unless it is listed as left out of play, with the reason.
///
/// A scene is the game's unless it is a bench (`*Bench`), a test scene (`*Test`, `shop_tools/test_scenes/`) or a
/// gallery
/// (`gallery/`). Its templates count as they are expanded into it; a template that is loaded whole at run time
/// counts once a game scene, data asset or template that the game reaches, or the game's code, names its path; a
/// bundle's templates all count, as the game loads them by the bundle's name and theirs.
/// The game's code is every source but those of the benches (a file whose name has `bench`), the test scenes and the
/// galleries, in folders of the same names. It makes a component where a source outside the component's own files
/// (those that register it, and their namesakes of the other extension) names it as the class of a call that makes
/// one: `AddComponent<T>`, `CreateNewSceneObject<T>` and the service makers. Code in its own files that makes it counts
/// once another source names it, or once a component registered beside it is met. Comments and texts in the code are
/// read as blank. A class counts as met when a class derived from it is.
class Wiring {
 public:
  Wiring(const std::vector<const Type*>& components, const std::vector<Path>& assetRoots, const Path& codeFolder);

  /// "file:line: what is wrong" for each component that is met nowhere and not listed, for each listed one that is
  /// met after all, and for each line of the list that names no such component. The list has a line for each:
  /// `Name: why it stays out of play`, with the name that scenes give it; a line that begins with `#` is a comment.
  std::vector<std::string> Faults(const Path& leftOutList) const;

  /// Where each met component is met first: a scene's or template's asset name, or a source file below the code's
  /// folder.
  const std::map<const Type*, std::string>& Met() const { return met; }

 private:
  void ReadCode(const Path& codeFolder);
  void ReadScenes(const std::vector<Path>& assetRoots);
  void MeetThroughOthers();
  void MeetBases();
  void Meet(const Type& type, const std::string& where);

  std::vector<const Type*> components;
  std::map<const Type*, std::string> met;
  std::set<std::string> codeTexts;
  /// Those that only their own files make, with the components registered beside them.
  struct MadeByNeighbours {
    const Type* type;
    std::string file;
    std::set<std::string> neighbours;
  };
  std::vector<MadeByNeighbours> madeByNeighbours;
};

/// Every described class that is a component, the root `Component` aside.
std::vector<const Type*> RegisteredComponents();

}  // namespace tarvil::pack
