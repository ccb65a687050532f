#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/core/ref.h"
#include "engine/base/data/json.h"
#include "engine/scene/scene_object.h"

namespace tarvil::inline engine {

class Archive;
class Type;

/// Something loaded from a file and shared through `Ref`: a picture, a model, or a class of plain settings whose
/// reflected fields come from a `.asset.yaml` file. A scene file gives it by path.
class Asset : public Object {
 public:
  /// Unless set otherwise, the file's name without folder and extension.
  String name;
  /// Absent for one made in code or written in place.
  String path;
};

/// A tree of objects that belongs to no scene. It can be read as it is, and `Instantiate` makes live copies.
class Template : public Asset {
 public:
  Handle<SceneObject> Root() const { return root.get(); }

  std::shared_ptr<SceneObject> root;
};

/// What a loader is asked for.
struct AssetRequest {
  std::string Bytes() const;
  Json Document() const;

  const Archive& archive;
  /// With its extension: "bundles/gun/rifles/svk.glb".
  const std::string& entry;
  /// What followed a '#' in the path: a part of the file, such as one mesh of a model.
  std::string_view part;
  /// The same archive, for an asset that reads its bytes when they are first needed.
  std::shared_ptr<const Archive> shared;
};

/// Define one, as a constant in the asset's source file, to have files with that extension load as that class.
/// An extension may have several loaders. Loading throws for a file that cannot be read, and must need no window.
struct AssetLoader {
  using Function = Ref<Asset> (*)(const AssetRequest& request);

  AssetLoader(std::string_view extension, const Type& type, Function load);

  std::string_view extension;
  const Type& type;
  Function load;
};

/// Marks a text field that holds a term, so that the packer checks it: `type.Mark("term", IsTerm{})`.
struct IsTerm {
  /// What the code puts in front of the field's text: "Common/".
  std::string_view prefix;
};

/// A scene, given in a scene file by its name, which the packer checks.
struct SceneReference {
  const String& ScenePath() const { return scenePath; }
  /// The path without folder and extension.
  String SceneName() const;

  String scenePath;
};

}  // namespace tarvil::inline engine
