#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/json_mapping.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace tarvil::inline engine {

/// Reads packed scenes, templates and data assets, whose sources docs/scenes.md describes. Anything that does not fit
/// is a `DocumentError`. The packer runs this same reader over every file, so a mistake fails the build.
///
/// A type with a form of its own (`TypeBuilder::ReadWith`) gets here through `SceneReader::From`.
class SceneReader : public JsonReader {
 public:
  static SceneReader& From(JsonReader& reader);

  /// The roots of the document's trees, detached, so that no hook has run.
  std::vector<std::shared_ptr<SceneObject>> ReadObjects(const Json& document);

  /// Resolves "@Object.Member", "@Object:Component.Member(constant)" or "asset/path.Member" to a member that can take
  /// `argument` (null for none), or the constant. `at` is the value that holds the text, for errors.
  SignalBinding ReadBinding(const Json& at, std::string_view text, const Type* argument);

 protected:
  bool ReadSpecial(Instance target, const Json& json) override;
  void OnMemberRead(const Member& member, const Json& json) override;

 private:
  struct PendingComponent {
    Handle<Component> component;
    const Json* values;
  };

  void ReadNode(const Json& node, SceneObject& object, std::vector<PendingComponent>& pending);
  bool ReadHandle(Instance target, const Json& json);
  bool ReadRef(Instance target, const Json& json);
  Handle<Object> FindTarget(const Json& at, std::string_view text, const Type& assetType) const;
  bool TryBind(SignalBinding& binding, std::string_view name, const Type* argument,
               const std::optional<Json>& constant);

  std::unordered_map<int64_t, Handle<SceneObject>> objectsById;
};

}  // namespace tarvil::inline engine
