/*
 * Writes the YAML to a temporary folder, composes it together with the asset folders, reads the
 * objects and adds them to the current world, where they can be looked up by name.
 */
#include "scene_support/scene_source.h"

#include "engine/assets/scene_reader.h"
#include "engine/scene/world.h"
#include "pack/composer.h"
#include "support/temp_folder.h"

namespace tarvil {

Handle<Scene> LoadSceneSource(const std::string& yaml, const std::string& name) {
  const TempFolder folder;
  const std::string file = "written_in_a_test.scene.yaml";
  ReplaceFile(folder / file, yaml);
  const Path build = ProgramFolder().parent_path();
  pack::SourceTree sources({folder.GetPath(), build / "../../assets", build / "art", build / "imported"});
  const auto roots = SceneReader().ReadObjects(pack::Composer(sources).ComposeScene(file));

  const Handle<Scene> scene = World::Current().AddScene(name);
  // The roots must be in the scene before FinishLoading, which would otherwise finish an empty
  // one.
  for (const auto& root : roots) root->MoveToScene(scene);
  World::Current().FinishLoading(scene);
  return scene;
}

Handle<SceneObject> ObjectNamed(std::string_view name) {
  for (const Handle<SceneObject>& root : World::Current().AllRoots()) {
    if (const auto found = root->FindInTree(name)) return found;
  }
  // Throwing instead of returning null lets callers such as ComponentOn dereference the result
  // unchecked.
  ThrowNull(fmt::format("There is no object named {}.", name));
}

}  // namespace tarvil
