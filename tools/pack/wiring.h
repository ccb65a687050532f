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
/// The game reaches what its code hands to the loader (from the first scene on), and from there what the documents
/// that it reaches name: a scene by its name (in any case) or path, a template or data asset by its path, a data
/// asset also by a binding's step `path.Method`. An object's own name names nothing. The code hands over a text that
/// stands in the brackets of a load
/// (`SceneLoader::Load`, `SetSceneFocus`, `LoadTemplate`, `LoadAsset` and the like), or that a name standing there is
/// given where it is declared or set (`name = "..."`, `name{"..."}`), in the loading source, its namesake or a header
/// that it includes. A text anywhere else, a log line's, reaches nothing. A listed bundle's objects all count, as the
/// game loads them by the bundle's name and theirs; a bundle that the plan does not list is never packed. Benches
/// (`*Bench`), test scenes (`*Test`, `shop_tools/test_scenes/`) and galleries (`gallery/`) never count.
///
/// The game's code is every source but those of the benches (a file whose name has `bench`), the galleries and the
/// test scenes (`shop_tools/test_scenes/`, `battle/tools/`, `content/tools/`). It makes a component where a source
/// outside the component's own files (those that register it or define its class, and their namesakes of the other
/// extension) names it as the class of a call that makes one: `AddComponent<T>`, `CreateNewSceneObject<T>` and the
/// service makers. Where its own files make it, the code is that of a class: of another component, which must be met;
/// of itself or of a class that is no component, which runs once another source names it or that class. A function of
/// no class stands for the classes in that source that call it, and where none does, for the component itself.
/// Naming is any use of the class's name, a declaration ahead (`class T;`) aside. Comments, texts and `#if 0` blocks
/// are read as blank. A class counts as met when a class derived from it is.
///
/// A static reading: a component made in a function that nothing calls counts all the same.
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
  /// What the game's code hands to the loader: scenes' names and assets' paths.
  std::set<std::string> loadedTexts;
  /// Those that only their own files make, in the code of another component.
  struct MadeByOther {
    const Type* type;
    std::string file;
    std::string maker;
  };
  std::vector<MadeByOther> madeByOthers;
};

/// Every described class that is a component, the root `Component` aside.
std::vector<const Type*> RegisteredComponents();

}  // namespace tarvil::pack
